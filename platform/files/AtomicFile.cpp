#include "AtomicFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace files {

namespace {

// What no user puts in a file's name, so that a copy left by a killed save is known as ours.
const QLatin1String kSaveMark(".tarvek-save-");
constexpr int kCopyLetters = 6;

std::function<void(const QString&)>& BeforeReplace() {
    static std::function<void(const QString&)> hook;
    return hook;
}

// The file a write of `path` replaces: where its symbolic links lead, as QSaveFile would follow
// them, so the link stays a link.
QString TargetOf(const QString& path) {
    QFileInfo file(path);
    for (int depth = 0; depth < 128 && file.isSymLink(); ++depth) {
        file.setFile(file.symLinkTarget());
    }
    return file.isSymLink() ? path : file.filePath();
}

QString CopyName(const QString& target) {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString name = target + kSaveMark;
    for (int i = 0; i < kCopyLetters; ++i) {
        name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    }
    return name;
}

// A rename is durable only once the folder that holds the name is on the disk too.
bool SyncFolderOf(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        // A folder we may write into but not read (a drop folder) cannot be synced by us.
        return errno == EACCES;
    }
    // Some file systems cannot sync a folder at all; they say so with EINVAL.
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}

} // namespace

AtomicFile::AtomicFile(const QString& path, std::optional<QFileDevice::Permissions> permissions)
    : target_(TargetOf(path)), file_(CopyName(target_)), permissions_(permissions) {}

bool AtomicFile::Fail(const QString& error) {
    error_ = error;
    failed_ = true;
    return false;
}

// The permissions go on the copy before any byte does, so no other user can open it while it is
// written; a file that exists passes its own on.
bool AtomicFile::Open() {
    const QFileInfo existing(target_);
    if (existing.isDir()) {
        return Fail(QStringLiteral("%1 is a folder").arg(target_));
    }
    if (existing.exists() && !existing.isWritable()) {
        return Fail(QStringLiteral("%1 may not be written").arg(target_));
    }
    std::optional<QFileDevice::Permissions> permissions = permissions_;
    if (!permissions && existing.exists()) {
        permissions = existing.permissions();
    }
    failed_ = !file_.open(QIODevice::WriteOnly) || (permissions && !file_.setPermissions(*permissions));
    if (failed_ && file_.isOpen()) {
        file_.cancelWriting();
        file_.commit();
    }
    return !failed_;
}

bool AtomicFile::Write(const char* data, qint64 size) {
    if (failed_ || !file_.isOpen()) {
        failed_ = true;
        return false;
    }
    qint64 done = 0;
    while (done < size) {
        const qint64 n = file_.write(data + done, size - done);
        if (n <= 0) {
            failed_ = true;
            return false;
        }
        done += n;
    }
    return true;
}

bool AtomicFile::Commit() {
    // QSaveFile syncs before it renames but ignores a failed sync: the bytes may never reach the disk.
    if (failed_ || !file_.isOpen() || !file_.flush() || file_.error() != QFileDevice::NoError ||
        ::fsync(file_.handle()) != 0) {
        file_.cancelWriting();
        if (file_.isOpen()) {
            file_.commit(); // with writing cancelled this only removes the temporary file
        }
        return false;
    }
    const QString copy = file_.fileName();
    if (!file_.commit()) {
        return false;
    }
    if (BeforeReplace()) {
        BeforeReplace()(copy);
    }
    if (std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(target_).constData()) != 0) {
        const int why = errno;
        QFile::remove(copy);
        return Fail(QString::fromLocal8Bit(std::strerror(why)));
    }
    return SyncFolderOf(target_);
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes,
                         std::optional<QFileDevice::Permissions> permissions) {
    AtomicFile file(path, permissions);
    return file.Open() && file.Write(bytes) && file.Commit();
}

bool IsSaveCopyOf(const QString& name, const QString& targetName) {
    // QSaveFile writes the copy under the copy's name, a dot and six random letters.
    static const QString tail = QRegularExpression::escape(kSaveMark) +
                                QStringLiteral("[A-Za-z0-9]{%1}(\\.[A-Za-z]{6})?").arg(kCopyLetters);
    const QRegularExpression copy(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(targetName) + tail));
    return copy.match(name).hasMatch();
}

void RemoveInterruptedSaves(const QString& path, int olderThanSeconds) {
    const QFileInfo target(TargetOf(path));
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-olderThanSeconds);
    const QFileInfoList entries = QDir(target.absolutePath())
                                      .entryInfoList({target.fileName() + kSaveMark + QLatin1Char('*')},
                                                     QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        if (!entry.isSymLink() && IsSaveCopyOf(entry.fileName(), target.fileName()) &&
            entry.lastModified().toUTC() < before) {
            QFile::remove(entry.absoluteFilePath());
        }
    }
}

void SetBeforeReplaceForTest(std::function<void(const QString& copy)> hook) {
    BeforeReplace() = std::move(hook);
}

} // namespace files
