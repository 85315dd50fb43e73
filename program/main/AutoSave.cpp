/*
 * Saves the report log to its temporary file and tells the user about failed saves. The one shared
 * state is g_logTold: a told failure sets it, and a save that works or ResetAutoSaveReports clears
 * it. As a result only the first failure of a series shows a message, and LogFailureToldAtStart
 * silences even that one. SaveLogAtEnd ignores the flag and always tells, then keeps offering
 * "Save to File" until the log is saved elsewhere or the user declines.
 */
#include "AutoSave.h"

#include "FrmReport.h"
#include "MessageBox.h"
#include "RLogClass.h"
#include "TempLogFile.h"

#include <QFileInfo>

namespace {

bool g_logTold = false;

QString FailureText(RLogClass& log, const QString& path) {
    // An empty path means no temporary file could be made at all, so the message names the
    // temporary folder that was tried.
    if (path.isEmpty())
        return QStringLiteral("The output log could not be saved: no file could be made in the temporary "
                              "folder %1.")
            .arg(TempFolderTried());
    // The temp saves may have failed on a file of their own; only when they name none is the log's
    // path reported.
    QString failed = log.Form().TempSaves().FailedFile();
    if (failed.isEmpty())
        failed = path;
    const QFileInfo file(failed);
    return QStringLiteral("The output log could not be saved: %1 could not be written in the folder %2.")
        .arg(file.fileName(), file.absolutePath());
}

} // namespace

QString StillNotSavedQuestion() {
    return QStringLiteral("The output log is still not saved. Save it to another file with \"Save to File\" "
                          "before the program ends? No ends the program without it.");
}

void ResetAutoSaveReports() {
    g_logTold = false;
}

void LogFailureToldAtStart() {
    g_logTold = true;
}

bool SaveLogToTempFile(RLogClass& log, const QString& path, QWidget* owner, bool whole) {
    if (!path.isEmpty() && log.SaveTempFile(path, whole)) {
        // A save that works ends the series, so the next failure is told again.
        g_logTold = false;
        return true;
    }
    if (!g_logTold) {
        g_logTold = true;
        msgbox::MsgBox(FailureText(log, path) +
                           QStringLiteral(" The log stays in the report window; the next save tries again."),
                       msgbox::vbExclamation | msgbox::vbOKOnly, QStringLiteral("Output Log"), owner);
    }
    return false;
}

bool SaveLogAtEnd(RLogClass& log, const QString& path, QWidget* owner) {
    if (!path.isEmpty() && log.SaveTempFile(path, true))
        return true;
    // Whether an earlier save of the file exists decides what the user is told will survive to the
    // next start.
    const QString kept = path.isEmpty() || !QFileInfo(path).isFile()
                             ? QStringLiteral("Nothing of it is kept for the next start.")
                             : QStringLiteral("The next start shows it as it was last saved.");
    QString question = FailureText(log, path) + QLatin1Char(' ') + kept +
                       QStringLiteral("\n\nSave the log to another file with \"Save to File\" before the "
                                      "program ends?");
    // The program ends only when the log is saved or the user lets it go.
    while (msgbox::MsgBox(question, msgbox::vbExclamation | msgbox::vbYesNo, QStringLiteral("Output Log"),
                          owner) == msgbox::vbYes) {
        // cmdFile_Click is true only when a file was written; a cancelled dialog or a failed write
        // asks again.
        if (log.Form().cmdFile_Click())
            break;
        question = StillNotSavedQuestion();
    }
    // Still false after a save elsewhere, because the temporary log file itself was not written.
    return false;
}
