#include "TempLogRecord.h"

#include "ProgramState.h"
#include "SettingsStore.h"

#include <QFileInfo>

// One key per log: its file name, holding its full path (a key cannot hold a path). The names
// the program makes differ in more than letter case, which the store's keys do not tell apart.

namespace {

const char* const kSection = "Output Logs";

QString Section() {
    return QString::fromLatin1(kSection);
}

QString KeyOf(const QString& path) {
    return QFileInfo(path).fileName();
}

} // namespace

bool RecordTempLog(const QString& path) {
    return settings::SaveSetting(program::Title(), Section(), KeyOf(path), path);
}

void ForgetTempLog(const QString& path) {
    if (IsRecordedTempLog(path))
        settings::DeleteSetting(program::Title(), Section(), KeyOf(path));
}

bool IsRecordedTempLog(const QString& path) {
    return !path.isEmpty() && settings::GetSetting(program::Title(), Section(), KeyOf(path)) == path;
}

QStringList RecordedTempLogs() {
    QStringList logs;
    for (const auto& [key, path] : settings::GetSection(program::Title(), Section())) {
        if (key == KeyOf(path))
            logs.append(path);
    }
    logs.sort();
    return logs;
}
