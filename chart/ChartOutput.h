#pragma once
// A control's chart out of the control and back: metafiles, the clipboard, printing, and the
// serialized chart files. Results are BOOL-like: false without a message, except the prints,
// which tell every print that cannot start or fails.

#include "SerializedChartFile.h"

#include <functional>
#include <QString>
#include <QStringList>

class CGraphHolder;
class QWidget;

namespace zent {

class ChartView;

// What the control does after a chart file has replaced the model.
struct ChartFileLoaded {
    std::function<void()> rebuildGraph;
    // The captions of the open property pages there was not enough memory to refresh.
    std::function<QStringList()> refreshOpenPages;
    // Tells the containers that the memory ran out after the file was loaded (the Error event).
    std::function<void(const QString& text)> tellOutOfMemory;
};

class ChartOutput {
public:
    ChartOutput(QWidget& widget, CGraphHolder& holder, const ChartView& view, ChartFileLoaded loaded);

    bool SavePageMeta(int type, const QString& fileName);
    bool CopyToClipboard();
    void PrintPage();
    void PrinterSetup();
    bool LoadFromFile(const QString& path);
    bool SaveToFile(const QString& path);

private:
    // The page on the engine's printer with the model's print settings; false when it failed.
    bool PrintWithSettings();

    QWidget& widget_;
    CGraphHolder& holder_;
    const ChartView& view_;
    ChartFileLoaded loaded_;
};

} // namespace zent
