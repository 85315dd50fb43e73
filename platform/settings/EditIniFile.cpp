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
#include <QSet>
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

// A holder of this machine that is stopped (a signal, a debugger) never lets go by itself: the
// user must be told it is the cause, or they will look for it at the disk.
QString StoppedHolder(const QString& lockPath) {
    const qint64 holder = HolderOf(lockPath);
    if (holder <= 0)
        return {};
    QFile stat(QStringLiteral("/proc/%1/stat").arg(holder));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.read(1024);
    const qsizetype open = line.indexOf('(');
    const qsizetype close = line.lastIndexOf(')');
    const char state = close >= 0 && close + 2 < line.size() ? line.at(close + 2) : '?';
    if (open < 0 || close < open || (state != 'T' && state != 't'))
        return {};
    return QStringLiteral("%1 (process %2) is stopped")
        .arg(QString::fromLocal8Bit(line.mid(open + 1, close - open - 1)))
        .arg(holder);
}

// The reason of a failed attempt to take the lock.
QString WhyNoLock(QLockFile::LockError error, const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    switch (error) {
    case QLockFile::LockFailedError: {
        const QString stopped = StoppedHolder(path + QStringLiteral(".lock"));
        return QStringLiteral("another program kept %1 locked").arg(path) +
               (stopped.isEmpty() ? QString() : QStringLiteral(": ") + stopped);
    }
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

// One writer's wait for the lock, one try at a time: a blocking write pauses between the tries, a
// program's event loop runs between them.
class LockTaker {
public:
    enum class Result { Taken, Waiting, Failed };

    LockTaker(QLockFile& lock, const QString& path, int waitMs, bool showWait)
        : lock_(lock), path_(path), lockPath_(path + QStringLiteral(".lock")), deadline_(waitMs),
          startedMs_(QDateTime::currentMSecsSinceEpoch()), showWait_(showWait) {
        lock_.setStaleLockTime(kStaleLockMs);
        waited_.start();
    }

    Result Try() {
        if (turn_)
            turn_->Beat();
        // At the end of its wait a writer tries whoever waits: it fails only on the lock itself.
        const bool last = deadline_.hasExpired();
        const bool mayTry = last || (turn_ ? turn_->IsFirst() : !WaitTurn::AnyWaiting(lockPath_));
        if (mayTry) {
            if (lock_.tryLock(0))
                return End(Result::Taken);
            if (lock_.error() != QLockFile::LockFailedError)
                return Fail(WhyNoLock(lock_.error(), path_));
            if (RemoveLockOfAnEndedHolder(lock_, lockPath_))
                return Try();
            if (last)
                return Fail(WhyNoLock(QLockFile::LockFailedError, path_));
        }
        if (!notice_ && showWait_)
            notice_.emplace();
        if (!turn_ && waited_.elapsed() >= kPatientMs)
            turn_.emplace(lockPath_, startedMs_);
        // The first in the queue watches closely: the lock is its own the moment it is free.
        pauseMs_ = turn_ && mayTry ? 1 : nextPauseMs_;
        nextPauseMs_ = std::min(nextPauseMs_ * 2, 16);
        return Result::Waiting;
    }
    // How long to pause before the next try.
    int PauseMs() const { return pauseMs_; }
    const QString& Failure() const { return failure_; }

private:
    Result End(Result result) {
        turn_.reset();
        notice_.reset();
        return result;
    }
    Result Fail(const QString& why) {
        failure_ = why;
        return End(Result::Failed);
    }

    QLockFile& lock_;
    QString path_;
    QString lockPath_;
    QDeadlineTimer deadline_;
    qint64 startedMs_;
    bool showWait_;
    QElapsedTimer waited_;
    std::optional<WaitNotice> notice_;
    std::optional<WaitTurn> turn_;
    // QLockFile's own wait starts at 100 ms and doubles: writers that take turns quickly would
    // starve the one that sleeps.
    int pauseMs_ = 1;
    int nextPauseMs_ = 1;
    QString failure_;
};

bool TakeLock(QLockFile& lock, const QString& path, QString& failure) {
    LockTaker taker(lock, path, kIniLockWaitMs, true);
    for (;;) {
        switch (taker.Try()) {
        case LockTaker::Result::Taken:
            return true;
        case LockTaker::Result::Failed:
            failure = taker.Failure();
            return false;
        case LockTaker::Result::Waiting:
            std::this_thread::sleep_for(std::chrono::milliseconds(taker.PauseMs()));
            break;
        }
    }
}

bool MakeFolderOf(const QString& path, QString& failure) {
    const QString folder = QFileInfo(path).absolutePath();
    if (QDir().mkpath(folder))
        return true;
    failure = QStringLiteral("the folder %1 could not be made").arg(folder);
    return false;
}

// The files whose lock an IniLockWait of this process holds: their edits take it no second time.
QSet<QString>& HeldHere() {
    static QSet<QString> held;
    return held;
}

QString HeldName(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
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
        if (!MakeFolderOf(path, why))
            return false;
        QLockFile lock(path + QStringLiteral(".lock"));
        if (!HeldHere().contains(HeldName(path)) && !TakeLock(lock, path, why))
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
            const QString folder = QFileInfo(path).absolutePath();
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

struct IniLockWait::Impl {
    Impl(const QString& path, int waitMs, bool showWait)
        : path(path), lock(path + QStringLiteral(".lock")), waitMs(waitMs), showWait(showWait) {}

    QString path;
    QLockFile lock;
    int waitMs;
    bool showWait;
    std::optional<LockTaker> taker;
    State state = State::Waiting;
    QString failure;
};

IniLockWait::IniLockWait(const QString& path, int waitMs, bool showWait)
    : impl_(std::make_unique<Impl>(path, waitMs, showWait)) {}

IniLockWait::~IniLockWait() {
    if (impl_->state == State::Held)
        HeldHere().remove(HeldName(impl_->path));
}

IniLockWait::State IniLockWait::Try() {
    Impl& d = *impl_;
    if (d.state != State::Waiting)
        return d.state;
    if (!d.taker) {
        if (HeldHere().contains(HeldName(d.path))) {
            d.failure = QStringLiteral("%1 is being changed by this program already").arg(d.path);
            return d.state = State::Failed;
        }
        if (!MakeFolderOf(d.path, d.failure))
            return d.state = State::Failed;
        d.taker.emplace(d.lock, d.path, d.waitMs, d.showWait);
    }
    switch (d.taker->Try()) {
    case LockTaker::Result::Taken:
        HeldHere().insert(HeldName(d.path));
        d.state = State::Held;
        break;
    case LockTaker::Result::Failed:
        d.failure = d.taker->Failure();
        d.state = State::Failed;
        break;
    case LockTaker::Result::Waiting:
        return State::Waiting;
    }
    d.taker.reset();
    return d.state;
}

IniLockWait::State IniLockWait::Finish() {
    while (Try() == State::Waiting)
        std::this_thread::sleep_for(std::chrono::milliseconds(impl_->taker->PauseMs()));
    return impl_->state;
}

const QString& IniLockWait::Failure() const {
    return impl_->failure;
}

} // namespace settings
