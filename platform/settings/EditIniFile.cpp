#include "EditIniFile.h"

#include "AtomicFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QStringList>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <thread>

namespace settings {

namespace {

// A writer holds the lock for milliseconds; one that holds it this long has hung.
constexpr int kStaleLockMs = 15000;
// A writer that waited this long takes a place in the queue of waiting writers.
constexpr int kPatientMs = 50;
// How often a writer in the queue shows it still waits, and how long a place may go without that
// before the others pass it by: a copy stopped in a debugger or killed but not yet reaped while it
// waits holds nobody up for longer.
constexpr int kTurnBeatMs = 20;
constexpr int kTurnExpiryMs = 250;

std::function<void(bool)>& LockWaitObserver() {
    static std::function<void(bool)> observer;
    return observer;
}

// Tells the observer for as long as a wait lasts.
class WaitNotice {
public:
    WaitNotice() {
        if (LockWaitObserver())
            LockWaitObserver()(true);
    }
    ~WaitNotice() {
        if (LockWaitObserver())
            LockWaitObserver()(false);
    }
    WaitNotice(const WaitNotice&) = delete;
    WaitNotice& operator=(const WaitNotice&) = delete;
};

// A process that has ended, whether or not its parent has collected it yet: it holds no file open
// and will never move on.
bool ProcessHasEnded(qint64 pid) {
    if (pid <= 0 || (::kill(pid_t(pid), 0) != 0 && errno == ESRCH))
        return true;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // "pid (name) state ...": the name may hold anything, the state follows its last ')'.
    const QByteArray line = stat.read(1024);
    const qsizetype close = line.lastIndexOf(')');
    const char state = close >= 0 && close + 2 < line.size() ? line.at(close + 2) : '?';
    return state == 'Z' || state == 'X';
}

// A waiting writer's place in the queue: an empty file beside the lock whose name holds the
// moment it began to wait and its process ("Brindel.ini.lock.turn-1718000000123-4242"), and whose
// time of change says the writer still waits. The one that began first goes first among those
// still waiting; a place not renewed for a moment is passed by, and one of an ended process or
// far older than any wait is cleared by whoever looks (its owner puts it back if it comes back).
class WaitTurn {
public:
    WaitTurn(const QString& lockPath, qint64 startedMs) : lockPath_(lockPath) {
        name_ = Prefix(lockPath) + QStringLiteral("%1-%2")
                                       .arg(startedMs, 13, 10, QLatin1Char('0'))
                                       .arg(QCoreApplication::applicationPid());
        made_ = Make();
        beat_.start();
    }
    ~WaitTurn() {
        if (made_)
            QFile::remove(Folder(lockPath_).filePath(name_));
    }
    WaitTurn(const WaitTurn&) = delete;
    WaitTurn& operator=(const WaitTurn&) = delete;

    // Shows the writer still waits.
    void Beat() {
        if (!made_ || beat_.elapsed() < kTurnBeatMs)
            return;
        const QByteArray path = QFile::encodeName(Folder(lockPath_).filePath(name_));
        if (::utimensat(AT_FDCWD, path.constData(), nullptr, 0) != 0 && errno == ENOENT)
            made_ = Make();
        beat_.restart();
    }
    // No place of a writer still waiting comes before this one.
    bool IsFirst() const {
        const QStringList places = Places(lockPath_);
        return !made_ || places.isEmpty() || places.front() == name_;
    }
    // A writer still waiting has a place in the queue.
    static bool AnyWaiting(const QString& lockPath) { return !Places(lockPath).isEmpty(); }

private:
    static QString Prefix(const QString& lockPath) {
        return QFileInfo(lockPath).fileName() + QStringLiteral(".turn-");
    }
    static QDir Folder(const QString& lockPath) { return QFileInfo(lockPath).absoluteDir(); }

    bool Make() const {
        QFile file(Folder(lockPath_).filePath(name_));
        return file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    }

    // The places of writers still waiting, first first (the zero-padded moments sort as text).
    static QStringList Places(const QString& lockPath) {
        const QDir folder = Folder(lockPath);
        const QString prefix = Prefix(lockPath);
        static const QRegularExpression placeName(QStringLiteral("^(\\d{13})-(\\d{1,10})$"));
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        QStringList places;
        for (const QFileInfo& place :
             folder.entryInfoList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System)) {
            const QRegularExpressionMatch parts = placeName.match(place.fileName().mid(prefix.size()));
            if (!parts.hasMatch())
                continue; // not a place: not ours to judge
            const qint64 silentMs = now - place.lastModified().toMSecsSinceEpoch();
            if (ProcessHasEnded(parts.captured(2).toLongLong()) || silentMs > 2 * kIniLockWaitMs) {
                QFile::remove(place.absoluteFilePath());
            } else if (silentMs <= kTurnExpiryMs) {
                places << place.fileName();
            }
        }
        std::sort(places.begin(), places.end());
        return places;
    }

    QString lockPath_;
    QString name_;
    bool made_ = false;
    QElapsedTimer beat_;
};

// The process a lock file of this machine names on its first line once its writer got that far
// (Qt writes process, program and machine, one a line); 0 when it names none yet, -1 when the
// holder runs on another machine, where its process cannot be looked at.
qint64 HolderOf(const QString& lockPath) {
    QFile file(lockPath);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    bool isNumber = false;
    const qint64 pid = file.readLine(32).trimmed().toLongLong(&isNumber);
    if (!isNumber || pid <= 0)
        return 0;
    file.readLine(256);
    const QString host = QString::fromUtf8(file.readLine(256).trimmed());
    return host.isEmpty() || host == QSysInfo::machineHostName() ? pid : -1;
}

// A lock Qt cannot prove stale before its stale time, though its holder has gone: one a writer
// killed between making the file and writing its process into it left empty (once it is older
// than a moment: a writer may be making it), or one whose holder has ended but was not collected
// yet (Qt takes such a process for a running one). Removed only when no process holds the file
// open, as Qt's own removal of a stale lock requires: a stopped live holder keeps its lock.
bool RemoveLockOfAnEndedHolder(QLockFile& lock, const QString& lockPath) {
    const QFileInfo info(lockPath);
    if (!info.exists())
        return false;
    const qint64 holder = HolderOf(lockPath);
    const bool ended = holder == 0
                           ? info.lastModified().msecsTo(QDateTime::currentDateTime()) >= kUnownedLockMomentMs
                           : holder > 0 && ProcessHasEnded(holder);
    if (!ended)
        return false;
    // The same guard Qt's own removal of a stale lock takes, so two removers never race.
    QLockFile guard(lockPath + QStringLiteral(".rmlock"));
    return guard.tryLock(0) && HolderOf(lockPath) == holder && lock.removeStaleLockFile();
}

bool DiskIsFull(const QString& folder) {
    struct statvfs disk {};
    return ::statvfs(QFile::encodeName(folder).constData(), &disk) == 0 &&
           (disk.f_bavail == 0 || disk.f_favail == 0);
}

// The reason of a failed attempt to take the lock.
QString WhyNoLock(QLockFile::LockError error, const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    switch (error) {
    case QLockFile::LockFailedError:
        return QStringLiteral("another program kept %1 locked").arg(path);
    case QLockFile::PermissionError:
        return QStringLiteral("the folder %1 is read-only").arg(folder);
    case QLockFile::NoError:
    case QLockFile::UnknownError:
        break;
    }
    if (DiskIsFull(folder))
        return QStringLiteral("the disk that holds the folder %1 is full").arg(folder);
    return QStringLiteral("no lock file could be made beside %1").arg(path);
}

bool TakeLock(QLockFile& lock, const QString& path, QString& failure) {
    const QString lockPath = path + QStringLiteral(".lock");
    lock.setStaleLockTime(kStaleLockMs);
    const QDeadlineTimer deadline(kIniLockWaitMs);
    const qint64 startedMs = QDateTime::currentMSecsSinceEpoch();
    QElapsedTimer waited;
    waited.start();
    std::optional<WaitNotice> notice;
    std::optional<WaitTurn> turn;
    // QLockFile's own wait starts at 100 ms and doubles: writers that take turns quickly would
    // starve the one that sleeps.
    int pauseMs = 1;
    for (;;) {
        if (turn)
            turn->Beat();
        // At the end of its wait a writer tries whoever waits: it fails only on the lock itself.
        const bool last = deadline.hasExpired();
        const bool mayTry = last || (turn ? turn->IsFirst() : !WaitTurn::AnyWaiting(lockPath));
        if (mayTry) {
            if (lock.tryLock(0))
                return true;
            if (lock.error() != QLockFile::LockFailedError) {
                failure = WhyNoLock(lock.error(), path);
                return false;
            }
            if (RemoveLockOfAnEndedHolder(lock, lockPath))
                continue;
            if (last) {
                failure = WhyNoLock(QLockFile::LockFailedError, path);
                return false;
            }
        }
        if (!notice)
            notice.emplace();
        if (!turn && waited.elapsed() >= kPatientMs)
            turn.emplace(lockPath, startedMs);
        // The first in the queue watches closely: the lock is its own the moment it is free.
        const bool next = turn && mayTry;
        std::this_thread::sleep_for(std::chrono::milliseconds(next ? 1 : pauseMs));
        pauseMs = std::min(pauseMs * 2, 16);
    }
}

} // namespace

void SetLockWaitObserver(std::function<void(bool waiting)> observer) {
    LockWaitObserver() = std::move(observer);
}

std::optional<IniDocument> ReadIniFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return IniDocument();
    }
    QFile file(path);
    // Not a plain file (a pipe would block the reader, a folder never reads).
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return IniDocument::Parse(bytes);
}

bool EditIniFile(const QString& path, const std::function<bool(IniDocument&)>& edit,
                 const std::function<void(const IniDocument&)>& written, QString* failure) {
    QString why;
    const bool done = [&] {
        const QString folder = QFileInfo(path).absolutePath();
        if (!QDir().mkpath(folder)) {
            why = QStringLiteral("the folder %1 could not be made").arg(folder);
            return false;
        }
        QLockFile lock(path + QStringLiteral(".lock"));
        if (!TakeLock(lock, path, why))
            return false;
        std::optional<IniDocument> doc = ReadIniFile(path);
        if (!doc) {
            why = QStringLiteral("%1 could not be read").arg(path);
            return false;
        }
        // Under the lock no writer of this file is between its temporary file and its rename.
        files::RemoveInterruptedSaves(path);
        if (!edit(*doc))
            return true;
        files::AtomicFile file(path);
        if (!(file.Open() && file.Write(doc->Serialize()) && file.Commit())) {
            why = QFileInfo(folder).isWritable()
                      ? QStringLiteral("%1 could not be written (%2)").arg(path, file.ErrorString())
                      : QStringLiteral("the folder %1 is read-only").arg(folder);
            return false;
        }
        if (written)
            written(*doc);
        return true;
    }();
    if (!done && failure)
        *failure = why;
    return done;
}

} // namespace settings
