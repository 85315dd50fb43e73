/*
 * Moves a control's chart out to metafiles, the clipboard and the printer, and to and from chart
 * files. The metafile and clipboard calls use the view's page. Printing uses the holder's page and
 * the model's print settings. Loading passes the control's ChartFileLoaded callbacks to
 * chart::LoadFromFile as hooks. Out-of-memory page captions are reported only after the load
 * succeeds.
 */
#include "ChartOutput.h"

#include "ChartView.h"
#include "ControlPersistence.h"
#include "GraphHolder.h"
#include "ZENTModuleState.h"

#include "MessageBox.h"
#include "PdfFile.h"

#include <QFile>
#include <QPrinter>
#include <QWidget>

namespace zent {

ChartOutput::ChartOutput(QWidget& widget, CGraphHolder& holder, const ChartView& view, ChartFileLoaded loaded)
    : widget_(widget), holder_(holder), view_(view), loaded_(std::move(loaded)) {}

bool ChartOutput::SavePageMeta(int type, const QString& fileName) {
    BindEngine();
    const QByteArray name = QFile::encodeName(fileName);
    // An empty file name reaches the engine as a null pointer rather than an empty string.
    return EngineSavePageMetafile(view_.Page(), type, name.isEmpty() ? nullptr : name.constData()) != 0;
}

bool ChartOutput::CopyToClipboard() {
    const EngineHandle page = view_.Page();
    // With no page, or a page that is not ready, the engine is never asked to copy.
    return page != 0 && EngineIsPageReady(page) != 0 && EngineCopyPageToClipboard(page) != 0;
}

// A PDF file printer asks for its file first; a cancelled question prints nothing and tells
// nothing.
void ChartOutput::PrintPage() {
    BindEngine();
    QPrinter* printer = EngineGetPrinter();
    if (!printer) {
        msgbox::MsgBox(QStringLiteral("The graph cannot be printed: there is no printer."),
                       msgbox::vbExclamation | msgbox::vbOKOnly, QString(), &widget_);
        return;
    }
    QString file;
    // The file is asked for only when the printer has no output file set yet.
    if (printing::IsPdfFilePrinter(*printer) && printer->outputFileName().isEmpty()) {
        file = QString::fromStdString(EngineAskPrintFile(&widget_));
        if (file.isEmpty())
            return;
        printer->setOutputFileName(file);
    }
    const bool printed = PrintWithSettings();
    // The file asked for is cleared after the print, so the next PDF print asks again.
    if (!file.isEmpty())
        printer->setOutputFileName(QString());
    if (!printed)
        msgbox::MsgBox(QStringLiteral("The graph could not be printed") +
                           (file.isEmpty() ? QString() : QStringLiteral(" to ") + file) + QLatin1Char('.'),
                       msgbox::vbExclamation | msgbox::vbOKOnly, QString(), &widget_);
}

bool ChartOutput::PrintWithSettings() {
    const chart::CChartModel& m = holder_.Model();
    EngineSetPrintOptions(m.PrintGraphBackground, m.PrintPlotBackground, m.PrintBorder,
                          m.PrintMaintainAspectRatio, m.PrintStyle, m.PrintLeft, m.PrintTop);
    // Styles 0 to 2 print at the engine's own placement; any other style prints into the model's
    // left, top, right and bottom margins.
    if (m.PrintStyle >= 0 && m.PrintStyle <= 2) {
        return EnginePrintPage(holder_.Page) != 0;
    }
    return EnginePrintPageAt(holder_.Page, m.PrintLeft, m.PrintTop, m.PrintRight, m.PrintBottom) != 0;
}

void ChartOutput::PrinterSetup() {
    EnginePrinterSetup(nullptr);
}

// The file is loaded once the model holds it: pages the memory left cannot show then are told as
// such, never as a file that was not loaded.
bool ChartOutput::LoadFromFile(const QString& path) {
    chart::ControlExtent extent;
    QStringList notShown;
    // The refresh hook records the captions of pages it could not refresh in notShown, by
    // reference, while chart::LoadFromFile runs.
    const chart::ChartFileHooks hooks{loaded_.rebuildGraph, [&] {
                                          if (loaded_.refreshOpenPages) {
                                              notShown = loaded_.refreshOpenPages();
                                          }
                                      }};
    if (!chart::LoadFromFile(holder_.Model(), path, hooks, &extent)) {
        return false;
    }
    // This is reached only after a successful load, so the text can say the file was loaded.
    if (!notShown.isEmpty() && loaded_.tellOutOfMemory) {
        loaded_.tellOutOfMemory(
            QStringLiteral("The chart file %1 was loaded, but there is not enough memory to "
                           "show it on the open property pages: %2.")
                .arg(path, notShown.join(QStringLiteral(", "))));
    }
    return true;
}

bool ChartOutput::SaveToFile(const QString& path) {
    // The widget's current extent is saved with the chart.
    return chart::SaveToFile(holder_.Model(), ExtentOf(widget_), path);
}

} // namespace zent
