#pragma once
// The temporary file that keeps the report log between calculations and, when the user asks for
// it at the end, between runs. Its name is stored in the settings, where anyone may edit it, and
// its folder is shared with other programs and other settings stores; so the program reuses,
// overwrites, renames or deletes only a file it made itself and recorded (TempLogRecord).

#include <functional>
#include <QFileDevice>
#include <QString>

class TempLogLock;

// The temporary folder the program tries, named as the user knows it even when it does not exist.
QString TempFolderTried();

// Makes a new, empty log file with a unique name in the temporary folder and returns its full
// path, "" when none could be made. The log is taken by `lock` and recorded before its file is
// made, so no other copy's start takes it for the log of a copy that has ended.
QString GetTempLogName(TempLogLock& lock);

// Whether the path is named as GetTempLogName names logs, right in the temporary folder; the file
// itself is not looked at.
bool IsTempLogName(const QString& path);

// Whether the path is named as a log and is a regular file of this user (not a link).
bool IsUsersTempLogFile(const QString& path);

// Whether the path names a temporary log of this program: named so, a regular file of this user
// (not a link), and recorded.
bool IsOwnTempLog(const QString& path);

// Removes the file, and the tail of its last saves, when it is a temporary log of this program,
// and takes it out of the record; anything else stays. A file that is already gone is not an
// error.
void RemoveTempLog(const QString& path);

// What every file of a log is made with: the log's own permissions, the owner's only when the log
// is not there.
QFileDevice::Permissions LogPermissions(const QString& logPath);

// Keeps a file of a log that cannot be used as it stands out of the program's way: renamed beside
// itself with `why` added, never over another file, so no later save writes over it and no start
// reads it again. The new name, or "" when it could not be renamed (it then stays where it is).
QString SetAside(const QString& path, const QString& why);

// Tests end a copy of the program at a named step of its handling of the logs' files, as a kill
// there would. The steps are named where they are taken.
void SetTempLogStepWatcher(std::function<void(const char* step)> watcher);
void TempLogStep(const char* step);
