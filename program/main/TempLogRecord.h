#pragma once
// The record of the temporary logs this program made for one settings store: what shows that a
// file in the shared temporary folder is a log of the program's own. That folder also holds the
// logs of other users' settings stores and the user's own files named like the logs (a copy of a
// log kept as a backup, say); only a log in this record is opened, joined, set aside or removed.
// The record is kept in the settings store beside the program's keys, so each store has its own.

#include <QString>
#include <QStringList>

// Records a log before its file is made: a copy killed in between leaves a name the next start
// can show is its own. False when the settings could not be written.
bool RecordTempLog(const QString& path);

// Takes the log out of the record, once its file is gone or is no longer the program's to handle.
void ForgetTempLog(const QString& path);

bool IsRecordedTempLog(const QString& path);

// Every log of the record, in the order of their names.
QStringList RecordedTempLogs();
