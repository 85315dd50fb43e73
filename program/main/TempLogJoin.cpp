#include "TempLogJoin.h"

#include "AtomicFile.h"
#include "ReportLogText.h"
#include "RtfWriter.h"
#include "SizeText.h"
#include "TempLogFile.h"
#include "TempLogLock.h"
#include "TempLogRecord.h"
#include "TempLogSaves.h"

#include <optional>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool Exists(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool IsPlainFile(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
}

void RemovePlainFile(const QString& path) {
    if (IsPlainFile(path))
        QFile::remove(path);
}

// The tail follows its log's file; a rename never goes over a file that is there.
void MoveTail(const QString& from, const QString& to) {
    const QString tail = TempLogSaves::TailName(from);
    if (IsPlainFile(tail) && !Exists(TempLogSaves::TailName(to)))
        QDir().rename(tail, TempLogSaves::TailName(to));
}

QByteArray Heading(const QString& log) {
    ReportLogText heading;
    heading.Append(QStringLiteral("[The log of a copy of the program that has ended, from %1:]\r\n").arg(log),
                   {});
    return heading.RtfBody();
}

} // namespace

TempLogJoin::TempLogJoin(const QString& path, const ReportLogText& log) : path_(path), log_(log) {}

TempLogJoin::~TempLogJoin() = default;

QString TempLogJoin::TakenName(const QString& log) {
    return log + QStringLiteral(".joining");
}

// A log that is not joined is the user's from now on: it stays where it is, and it leaves the
// record, so no later start looks at it or says it again.
void TempLogJoin::leave(const QString& log, const QString& file, const QString& why, TempLogLock& lock) {
    notes_ << QStringLiteral("The output log %1, left by a copy of the program that has ended, %2. It stays "
                             "where it is, unchanged, and later starts leave it alone.")
                  .arg(file, why);
    ForgetTempLog(log);
    lock.Release(true);
}

bool TempLogJoin::Run() {
    QByteArray body = log_.RtfBody();
    qsizetype size = log_.RtfFileSize();
    bool appended = false;
    for (const QString& ended : RecordedTempLogs()) {
        if (ended != path_ && IsTempLogName(ended))
            appended |= take(ended, body, size);
    }
    if (appended && !files::WriteFileAtomically(path_, richtext::RtfFile(body, ReportLogText::Font()),
                                                LogPermissions(path_))) {
        notes_ << QStringLiteral(
                      "The logs that copies of the program left when they ended could not be joined "
                      "to this log: %1 could not be written. The next start tries again.")
                      .arg(path_);
        for (Taken& t : taken_)
            t.lock->Release(true);
        taken_.clear();
        return false;
    }
    if (appended) {
        TempLogStep("joined");
        RemovePlainFile(TempLogSaves::TailName(path_)); // what it added is in the file now
    }
    finish();
    return appended;
}

// Takes the ended log, unless its copy is running or it is not to be joined; true when its lines
// were added to `body`, which makes a file of `size`.
bool TempLogJoin::take(const QString& ended, QByteArray& body, qsizetype& size) {
    auto lock = std::make_unique<TempLogLock>();
    if (!lock->Take(ended))
        return false; // its copy is running
    const QString taken = TakenName(ended);
    const bool resumed = !Exists(ended) && IsPlainFile(taken);
    if (!resumed && !IsOwnTempLog(ended)) {
        // Gone (its copy was killed before it made the file, say), or no longer a file of ours.
        ForgetTempLog(ended);
        lock->Release(true);
        return false;
    }
    if (resumed) {
        MoveTail(ended, taken); // the start before was ended between the two renames
    } else if (QFileInfo(ended).size() == 0 && !Exists(TempLogSaves::TailName(ended))) {
        RemoveTempLog(ended); // a copy that ended before its first save left nothing
        lock->Release(true);
        return false;
    }
    const QString file = resumed ? taken : ended;
    const qint64 fileSize = QFileInfo(file).size();
    QByteArray piece;
    // A file past the limit holds a body past it.
    if (fileSize <= ReportLogText::kMaxRtfBytes) {
        TempLogSaves saves;
        const std::optional<ReportLogText> text = saves.Load(file);
        const QString tailNote = TempLogSaves::TailNote(saves.LastTail(), file);
        if (!tailNote.isEmpty())
            notes_ << tailNote;
        if (!text) {
            leave(ended, file, QStringLiteral("could not be read"), *lock);
            return false;
        }
        piece = Heading(ended) + text->RtfBody();
    }
    if (resumed && !piece.isEmpty() && body.contains(piece)) {
        taken_.push_back({ended, std::move(lock)});
        return false;
    }
    if (piece.isEmpty() || size + piece.size() > ReportLogText::kMaxRtfBytes) {
        leave(ended, file,
              QStringLiteral("is %1, too large to join to this log within the log's limit of %2 MB")
                  .arg(SizeText(fileSize))
                  .arg(ReportLogText::kMaxRtfMegabytes),
              *lock);
        return false;
    }
    if (!resumed) {
        if (!QDir().rename(ended, taken)) {
            lock->Release(true);
            return false;
        }
        TempLogStep("log taken");
        MoveTail(ended, taken);
        TempLogStep("tail taken");
    }
    body += piece;
    size += piece.size();
    taken_.push_back({ended, std::move(lock)});
    return true;
}

void TempLogJoin::finish() {
    for (Taken& t : taken_) {
        const QString taken = TakenName(t.log);
        RemovePlainFile(TempLogSaves::TailName(taken));
        RemovePlainFile(taken);
        TempLogStep("taken removed");
        ForgetTempLog(t.log);
        t.lock->Release(true);
        notes_ << QStringLiteral(
                      "The output log %1, left by a copy of the program that has ended, is joined to "
                      "the end of this log.")
                      .arg(t.log);
    }
    taken_.clear();
}
