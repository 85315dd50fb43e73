// Tarvek: the main window prepares everything in its load handler and keeps what lasts in its
// unload handler; the entry point only starts the windowing and shows that window.

#include "FrmPrintOut.h"
#include "GraphFormRegistration.h"
#include "MainForm.h"
#include "MessageBox.h"
#include "ProgramState.h"
#include "ReportLog.h"

#include <PaintThreads.h>

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Before any window paints, while the memory is there.
    memory::KeepPaintThreads();
    QApplication::setApplicationName(QStringLiteral("Tarvek"));
    msgbox::SetProgramTitle(program::Title());
    int result = 0;
    {
        MainForm form;
        form.Form_Load();
        form.show();
        // The graph windows create the chart control by ProgID: it must lead to the one shipped
        // here. The window shows first: another copy may hold the class store locked.
        PrepareChartControlWhileRunning(QCoreApplication::applicationDirPath(), &form);
        result = QApplication::exec();
    }
    FrmPrintOut::Destroy();
    DestroyReportLog();
    return result;
}
