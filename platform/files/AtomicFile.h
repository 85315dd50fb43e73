#pragma once
// Every write of a user's file goes through here: the new contents go to a copy beside the target,
// which replaces the target only when every byte reached the disk. A failed write (full disk, file
// size limit, read-only folder) leaves the previous file byte for byte and no copy behind.
//
// QSaveFile alone is not enough: its write() only fills a buffer, and commit() renames the
// temporary file even when the final flush or the sync to the disk failed, so a full disk would
// leave an empty file. Nor does it sync the folder after the rename, without which a power cut
// may bring back the previous file, or none, after the write was reported done. And its temporary
// name (the target's, a dot and six letters) is one a user's backup may have ("notes.txt.backup"):
// a save killed midway could not be told from the user's file. So QSaveFile writes a copy whose
// name carries a mark no user chooses ("Brindel.ini.tarvek-save-k3Jx9Q"), and that copy replaces
// the target.

#include <functional>
#include <optional>
#include <QByteArray>
#include <QSaveFile>
#include <QString>

namespace files {

class AtomicFile {
public:
    // `permissions`: what a new file gets instead of the umask's default (a file that exists keeps
    // its own unless they are given).
    explicit AtomicFile(const QString& path, std::optional<QFileDevice::Permissions> permissions = {});
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    // Without a successful Commit() the copy is removed and the target stays.
    ~AtomicFile() = default;

    // False when the copy cannot be created (missing or read-only folder), or the target is there
    // but may not be written.
    bool Open();
    // False once any write has failed; later writes are ignored.
    bool Write(const char* data, qint64 size);
    bool Write(const QByteArray& bytes) { return Write(bytes.constData(), bytes.size()); }
    // Flushes everything written and syncs it to the disk, then replaces the target and syncs its
    // folder. False leaves the target as it was, except when only the folder's sync failed: the
    // new contents are then in place but may not survive a power cut.
    bool Commit();

    QString ErrorString() const { return error_.isEmpty() ? file_.errorString() : error_; }

private:
    bool Fail(const QString& error);

    QString target_; // the path, or the file its symbolic links lead to
    QSaveFile file_; // writes the marked copy
    std::optional<QFileDevice::Permissions> permissions_;
    QString error_;
    bool failed_ = false;
};

// Writes the whole of `bytes` as the file at `path`, or nothing.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes,
                         std::optional<QFileDevice::Permissions> permissions = {});

// Whether `name` is a copy a save of the file named `targetName` made: the target's name, the
// save's mark and six letters or digits, possibly with the six letters QSaveFile adds while it
// writes the copy. A name without the mark is never one.
bool IsSaveCopyOf(const QString& name, const QString& targetName);

// A save killed before its copy replaced the target leaves the copy beside it. Removes those of
// `path` older than `olderThanSeconds` (a save still running has just made its own); a file
// without the save's mark is never touched, whatever its name or age. Only for files whose
// writers all hold a lock while they save.
void RemoveInterruptedSaves(const QString& path, int olderThanSeconds = 60);

// Called with the copy's path once it holds every byte, just before it replaces the target: a
// test stops or kills the process there. Nothing to remove it.
void SetBeforeReplaceForTest(std::function<void(const QString& copy)> hook);

} // namespace files
