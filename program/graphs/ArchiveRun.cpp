/*
 * Builds the rows of an archive run and writes them. Curves evaluates each archived model at every
 * point of a distance grid, and MakeArchiveRun adds the parameters text, comment and time.
 * WriteArchiveRun opens an ArchiveDatabase and chains, in order, the transaction start, table
 * preparation, the run row, one curve row per curve and the commit. When a step fails,
 * FailureMessage turns the recorded failure kind into the window's text, consulting the file
 * system where SQLite's words would be vague. CanNeverTakeARun then decides whether the next try
 * needs another file.
 */
#include "ArchiveRun.h"

#include "ArchiveDatabase.h"
#include "ArchiveParameters.h"
#include "ArchiveTransaction.h"
#include "DistanceGrid.h"
#include "ModCalculations.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

struct ArchivedModel {
    ModelIndex model;
    const char* lossLegend;
    const char* fieldLegend;
};

// Loss legends end in a blank and field-strength legends in " - ", so appending the trimmed area
// gives "ITU 529 Urban" and "ITU 529 - Urban".
const ArchivedModel kArchivedModels[] = {
    {ModelP529, "ITU 529 ", "ITU 529 - "},
    {ModelHataDavidson, "Davidson ", "Davidson - "},
    {ModelCost231, "Cost 231 ", "Cost 231 - "},
};

std::optional<std::vector<ArchiveCurve>> Curves(const GraphInputs& in, bool fieldStrength) {
    // No inputs means a frequency or height is not a number, and then all curves are withheld, not
    // just one model's.
    auto n = ModelInputsOf(in);
    if (!n) {
        return std::nullopt;
    }
    const DistanceGrid grid = MakeDistanceGrid(1.0, in.maxDistanceKm);
    std::vector<ArchiveCurve> curves;
    for (const auto& model : kArchivedModels) {
        ArchiveCurve curve;
        curve.legend = (fieldStrength ? model.fieldLegend : model.lossLegend) + TrimBlanks(in.area);
        const ModelProcedure procedure =
            ProcedureOf(model.model, fieldStrength ? ModelResult::FieldStrength : ModelResult::PathLoss);
        // The same inputs serve every model and point. Only the distance changes, and it is set
        // before each evaluation, so one model's last distance never carries into the next.
        for (int k = 0; k < grid.count; ++k) {
            n->d__km = grid.At(k);
            curve.distKm.push_back(n->d__km);
            curve.value.push_back(procedure(*n));
        }
        curves.push_back(std::move(curve));
    }
    return curves;
}

} // namespace

std::optional<std::vector<ArchiveCurve>> LossArchiveCurves(const GraphInputs& inputs) {
    return Curves(inputs, false);
}

std::optional<std::vector<ArchiveCurve>> FieldStrengthArchiveCurves(const GraphInputs& inputs) {
    return Curves(inputs, true);
}

std::optional<ArchiveRun> MakeArchiveRun(const GraphInputs& inputs, bool fieldStrength,
                                         const std::string& comment, const QDateTime& when,
                                         double powerWatts) {
    auto curves = Curves(inputs, fieldStrength);
    if (!curves) {
        return std::nullopt;
    }
    ArchiveRun run;
    run.parameters = ArchiveParameters(inputs, powerWatts);
    run.comment = comment;
    run.when = when;
    run.curves = std::move(*curves);
    return run;
}

namespace {

// Whether this process may make files in the folder, with the rights a write there meets.
bool MayWriteIn(const QString& folder) {
    // AT_EACCESS checks with the effective user and group, the IDs that file creation is judged
    // by; plain access would use the real ones.
    return ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK, AT_EACCESS) == 0;
}

// Why the file would not open as a database, as far as the file system tells; else the engine's
// words.
QString WhyNotOpened(const QString& path, const QString& engineWords) {
    const QFileInfo file(path);
    const QString folder = file.absolutePath();
    const QFileInfo folderInfo(folder);
    // A missing file is one SQLite had to create. The folder is tested for existence, kind and
    // write right in that order, and the engine's words stay only when none of these explains the
    // failure.
    if (!file.exists()) {
        QString why = engineWords;
        if (!folderInfo.exists())
            why = QStringLiteral("the folder %1 does not exist").arg(folder);
        else if (!folderInfo.isDir())
            why = QStringLiteral("%1 is not a folder").arg(folder);
        else if (!MayWriteIn(folder))
            why = QStringLiteral("the folder %1 is read-only").arg(folder);
        return QStringLiteral("%1 cannot be made: %2").arg(path, why);
    }
    if (file.isDir())
        return QStringLiteral("%1 is a folder").arg(path);
    // The file exists but would not open. Opening it read-only shows whether the system refuses
    // it, and that errno text is clearer than SQLite's. The descriptor is closed at once because
    // it serves only the test.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return QStringLiteral("%1 cannot be opened: %2")
            .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    ::close(fd);
    return QStringLiteral("%1 cannot be opened: %2").arg(path, engineWords);
}

QString FailureMessage(const ArchiveDatabase& archive, const QString& path) {
    const QString refused = QString::fromLatin1(kArchiveRefusedMessage) + QStringLiteral(": ");
    const QString why = archive.LastError();
    switch (archive.LastFailure()) {
    case ArchiveFailure::Open:
        // No file at all: a cancelled or wildcard choice.
        if (path.isEmpty() || path.contains(QLatin1Char('*')))
            return refused + why + QLatin1Char('.');
        return refused + WhyNotOpened(path, why) + QLatin1Char('.');
    case ArchiveFailure::NotADatabase:
        return refused + QStringLiteral("%1 is not a database.").arg(path);
    case ArchiveFailure::Damaged:
        return refused + QStringLiteral("%1 is damaged (%2).").arg(path, why);
    // The ReadOnly, Busy and NotAnArchive texts do not start with kArchiveRefusedMessage.
    case ArchiveFailure::ReadOnly: {
        // SQLite says "readonly database" also when only the folder refuses the journal it needs.
        const QString folder = QFileInfo(path).absolutePath();
        if (!MayWriteIn(folder)) {
            return QStringLiteral("The run was not stored in %1: the folder %2 is read-only.")
                .arg(path, folder);
        }
        return QStringLiteral("The run was not stored: %1 is read-only.").arg(path);
    }
    case ArchiveFailure::Busy:
        return QStringLiteral("The run was not stored: another program is using %1. Try again in a moment.")
            .arg(path);
    case ArchiveFailure::NotAnArchive:
        return QStringLiteral("The run was not stored: %1 is not an archive (%2).").arg(path, why);
    case ArchiveFailure::None:
    case ArchiveFailure::Write:
        break;
    }
    // None and Write end here, with the engine's words after the path.
    return QStringLiteral("The run was not stored in %1: %2").arg(path, why);
}

// A file that no later action could write into without the user changing it or its folder first.
// A busy file, a full disk or a failed write may pass.
bool CanNeverTakeARun(ArchiveFailure failure) {
    switch (failure) {
    case ArchiveFailure::Open:
    case ArchiveFailure::NotADatabase:
    case ArchiveFailure::Damaged:
    case ArchiveFailure::NotAnArchive:
    case ArchiveFailure::ReadOnly:
        return true;
    case ArchiveFailure::None:
    case ArchiveFailure::Busy:
    case ArchiveFailure::Write:
        break;
    }
    return false;
}

} // namespace

ArchiveResult WriteArchiveRun(const QString& path, const ArchiveRun& run) {
    ArchiveResult result;
    ArchiveDatabase archive;
    bool written = archive.Open(path);
    if (written) {
        // The transaction exists only inside this block, so its scope has ended before the message
        // is composed.
        ArchiveTransaction transaction(archive.Database());
        // Fail always returns false, so a transaction that did not start records its error and
        // stops the chain. && then skips every later step, and the first failure stays the one
        // reported.
        written = (transaction.Started() || archive.Fail(transaction.Error())) && archive.PrepareTables() &&
                  archive.AddModelRun(run.model, run.parameters, run.comment, run.when, run.dataSetType);
        for (const auto& curve : run.curves) {
            // Each curve is tied to the run just added through CurrentRunID, and its point count
            // is the number of distances; AddDataSet refuses a curve with fewer values. dims is
            // run.dataSetType and z is empty, so a type of 3 would fail AddDataSet's length test.
            written = written && archive.AddDataSet(archive.CurrentRunID(), curve.legend, run.comment,
                                                    static_cast<int>(curve.distKm.size()), run.dataSetType,
                                                    curve.distKm, curve.value, {});
        }
        // Commit is reached only when every row went in; otherwise nothing is committed.
        written = written && (transaction.Commit() || archive.Fail(transaction.Error()));
    }
    if (!written) {
        result.message = FailureMessage(archive, path);
        // On this path ok stays false and runId stays -1.
        result.otherFileNeeded = CanNeverTakeARun(archive.LastFailure());
        return result;
    }
    result.ok = true;
    // The ID the database gave the run row, as AddModelRun read it back.
    result.runId = archive.CurrentRunID();
    return result;
}
