/*
 * Creates, recognises and removes the program's temporary log files. GetTempLogName picks a random
 * name in the temporary folder, takes a lock on it through TempLogLock, records it, and creates
 * the file exclusively. The later checks accept a file only if its name has that form, it lies in
 * that same folder, and it is a plain file of the current user; removal also needs the record.
 * SetAside renames a file out of the way, and TempLogStep reports named steps to a watcher that
 * can be installed.
 */
#include "TempLogFile.h"

#include "TempLogLock.h"
#include "TempLogRecord.h"

#include <cerrno>
#include <fcntl.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <unistd.h>

namespace {

const char* const kPrefix = "tarvek-log-";
const char* const kSuffix = ".rtf";
constexpr int kUniqueLetters = 6;

std::function<void(const char*)>& StepWatcher() {
    // A function-local static, built on first use, holds the watcher.
    static std::function<void(const char*)> watcher;
    return watcher;
}

// Small letters and digits: the record's keys do not tell letter cases apart.
QString UniqueLetters() {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString letters;
    for (int i = 0; i < kUniqueLetters; ++i)
        letters += QLatin1Char(kLetters[QRandomGenerator::system()->bounded(int(sizeof kLetters) - 1)]);
    return letters;
}

bool Occupied(const QString& path) {
    const QFileInfo info(path);
    // A dangling symbolic link does not exist for QFileInfo but still takes the name.
    return info.exists() || info.isSymLink();
}

} // namespace

QString TempFolderTried() {
    const QString folder = qEnvironmentVariable("TMPDIR");
    return folder.isEmpty() ? QStringLiteral("/tmp") : QDir::cleanPath(folder);
}

QString GetTempLogName(TempLogLock& lock) {
    // A temporary folder that does not exist reads as "", which must not become the root folder.
    const QString folder = QDir::tempPath();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return {};
    const QString base = QFileInfo(folder).absoluteFilePath() + QLatin1Char('/') + QLatin1String(kPrefix);
    // Up to 100 names; one taken by a file, a lock file, the record or another lock is skipped.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString path = base + UniqueLetters() + QLatin1String(kSuffix);
        if (Occupied(path) || Occupied(path + QStringLiteral(".lock")) || IsRecordedTempLog(path) ||
            !lock.Take(path))
            continue;
        RecordTempLog(path);
        // O_EXCL fails when the name already exists, a link included, and 0600 limits the file to
        // its owner.
        const int fd =
            ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            TempLogStep("made");
            return path;
        }
        // The record and lock are undone on failure; only EEXIST, a file that appeared meanwhile,
        // is worth another name, and any other error ends the search.
        const int error = errno;
        ForgetTempLog(path);
        lock.Release(true);
        if (error != EEXIST)
            return {};
    }
    return {};
}

bool IsTempLogName(const QString& path) {
    static const QRegularExpression name(QStringLiteral("^%1[A-Za-z0-9]{%2}%3$")
                                             .arg(QRegularExpression::escape(QLatin1String(kPrefix)))
                                             .arg(kUniqueLetters)
                                             .arg(QRegularExpression::escape(QLatin1String(kSuffix))));
    const QFileInfo info(path.trimmed());
    // Accepts only an absolute path whose name is the prefix, six letters or digits and the
    // suffix.
    if (path.trimmed().isEmpty() || info.isRelative() || !name.match(info.fileName()).hasMatch())
        return false;
    // Both folders are made canonical, so links in either path resolve before they are compared.
    const QString folder = QDir(info.absolutePath()).canonicalPath();
    return !folder.isEmpty() && folder == QDir(QDir::tempPath()).canonicalPath();
}

bool IsUsersTempLogFile(const QString& path) {
    const QFileInfo info(path.trimmed());
    // A symbolic link is refused even when its name fits.
    return IsTempLogName(path) && !info.isSymLink() && info.isFile() &&
           info.ownerId() == static_cast<uint>(getuid());
}

bool IsOwnTempLog(const QString& path) {
    return IsUsersTempLogFile(path) && IsRecordedTempLog(path.trimmed());
}

void RemoveTempLog(const QString& path) {
    if (!IsOwnTempLog(path))
        return;
    QFile::remove(path.trimmed());
    // What the last saves added, beside it.
    const QString tail = path.trimmed() + QStringLiteral(".tail");
    if (QFileInfo(tail).isFile() && !QFileInfo(tail).isSymLink())
        QFile::remove(tail);
    ForgetTempLog(path.trimmed());
}

QFileDevice::Permissions LogPermissions(const QString& logPath) {
    const QFileInfo log(logPath);
    if (log.isFile())
        return log.permissions();
    // Owner read and write when the log is not a file yet.
    return QFileDevice::ReadOwner | QFileDevice::WriteOwner;
}

QString SetAside(const QString& path, const QString& why) {
    // Tries path.why, then path.why-2 up to path.why-999; gives up with an empty string as soon as
    // the file itself is gone.
    for (int n = 1; n < 1000; ++n) {
        const QString name =
            path + QLatin1Char('.') + why + (n == 1 ? QString() : QLatin1Char('-') + QString::number(n));
        // The rename itself refuses a name that is taken.
        if (!QFileInfo::exists(name) && !QFileInfo(name).isSymLink() && QDir().rename(path, name))
            return name;
        if (!QFileInfo::exists(path))
            return {};
    }
    return {};
}

void SetTempLogStepWatcher(std::function<void(const char*)> watcher) {
    StepWatcher() = std::move(watcher);
}

void TempLogStep(const char* step) {
    // Does nothing while no watcher is set.
    if (StepWatcher())
        StepWatcher()(step);
}
