/*
 * Implements ArchiveDatabase on its own SQLite connection. Open names the file and sets the busy
 * wait. PrepareTables either creates the two tables in a file with no schema or checks an existing
 * file's tables and run numbering. AddModelRun and AddDataSet then insert rows; the curves are
 * linked by the ID that AddModelRun reads back into currentRunId_. Every failing step goes through
 * Fail, which stores a failure kind and the engine's message and returns false, so callers can
 * chain steps with && and read LastFailure and LastError once at the end.
 */
#include "ArchiveDatabase.h"

#include "ArchiveRun.h"
#include "PointChunk.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>
#include <QVariant>

#include <limits>

namespace {

// The tables and the columns the archive writes; a file of ours may hold more.
struct ArchiveTable {
    const char* name;
    // Only these columns are demanded of an existing file; it passes the check whatever else it
    // holds.
    std::vector<const char*> columns;
    // Run only when the file holds no schema object at all.
    const char* create;
};

// ModelRun comes first because DataSets refers to ModelRun(ID). Tables are created and checked in
// this order, so a file lacking both reports ModelRun.
const ArchiveTable kTables[] = {
    {"ModelRun",
     {"ID", "Model", "Parameters", "Comment", "Date_Time", "DataSetType"},
     "CREATE TABLE ModelRun (ID INTEGER PRIMARY KEY AUTOINCREMENT, Model TEXT, Parameters TEXT, "
     "Comment TEXT, Date_Time TEXT, DataSetType INTEGER)"},
    {"DataSets",
     {"ID", "Legend", "Comment", "PointCount", "DataSet"},
     "CREATE TABLE DataSets (ID INTEGER NOT NULL REFERENCES ModelRun(ID), Legend TEXT, Comment TEXT, "
     "PointCount INTEGER, DataSet BLOB)"},
};

// Shared by NumbersItsRuns, when the schema shows ID is no row number, and by AddModelRun, when an
// inserted row comes back without a usable ID.
const char* const kRunsNotNumbered = "its table ModelRun does not number its runs: its column ID is not an "
                                     "INTEGER PRIMARY KEY, so curves could not be linked to their run";

// SQLite's primary result codes.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

ArchiveFailure FailureOf(const QSqlError& error) {
    bool isNumber = false;
    // The SQLite driver reports an extended result code as text, and its low eight bits are the
    // primary code. For example, 261 is 5 + 256, which masks to 5 and counts as Busy.
    const int code = error.nativeErrorCode().toInt(&isNumber) & 0xFF;
    // A code that is empty or not numeric tells no kind, so it counts as a plain write failure.
    if (!isNumber) {
        return ArchiveFailure::Write;
    }
    switch (code) {
    case kSqliteBusy:
    case kSqliteLocked:
        return ArchiveFailure::Busy;
    case kSqliteReadOnly:
        return ArchiveFailure::ReadOnly;
    case kSqliteCorrupt:
        return ArchiveFailure::Damaged;
    case kSqliteNotADatabase:
        return ArchiveFailure::NotADatabase;
    default:
        return ArchiveFailure::Write;
    }
}

// The engine's own words; the driver only adds which of its calls failed.
QString Words(const QSqlError& error) {
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

// Reads the std::string as UTF-8.
QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// Each object gets a connection name no other shares, so several archives can be open at once in
// Qt's named-connection registry. If the driver is unavailable the object is still made, but db_
// is invalid and Open reports it.
ArchiveDatabase::ArchiveDatabase()
    : connection_(QStringLiteral("tarvek-archive-") + QUuid::createUuid().toString(QUuid::WithoutBraces)),
      db_(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_)) {}

ArchiveDatabase::~ArchiveDatabase() {
    db_.close();
    // The connection can go only once no handle of it is left.
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection_);
}

bool ArchiveDatabase::Fail(ArchiveFailure failure, const QString& message) {
    failure_ = failure;
    lastError_ = message;
    return false;
}

bool ArchiveDatabase::Fail(const QSqlError& error) {
    return Fail(FailureOf(error), Words(error));
}

bool ArchiveDatabase::Open(const QString& path) {
    // The wildcard test catches a dialog filter pattern passed on as a path. Both cases give "no
    // file was chosen", and FailureMessage recognises them by the same test.
    if (path.isEmpty() || path.contains(QLatin1Char('*'))) {
        return Fail(ArchiveFailure::Open, QStringLiteral("no file was chosen"));
    }
    if (!db_.isValid()) {
        return Fail(ArchiveFailure::Open, QStringLiteral("The SQLite driver is not available"));
    }
    db_.setDatabaseName(path);
    // SQLite retries a locked file for up to 2000 ms before a statement fails with a busy code,
    // which FailureOf reports as Busy.
    db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    if (!db_.open()) {
        return Fail(ArchiveFailure::Open, Words(db_.lastError()));
    }
    // A reopened object must not keep the run ID of a file it had open before.
    currentRunId_ = -1;
    return true;
}

bool ArchiveDatabase::HasColumns(const char* table, const std::vector<const char*>& columns) {
    QSqlQuery query(db_);
    // Each row describes one column: value 1 is its name, 2 its declared type, and 5 its place in
    // the primary key (0 when not in it).
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(QLatin1String(table)))) {
        return Fail(query.lastError());
    }
    QStringList found;
    while (query.next()) {
        found << query.value(1).toString();
    }
    // table_info yields no row for a table that does not exist, so an empty list means the table
    // is missing.
    if (found.isEmpty()) {
        return Fail(ArchiveFailure::NotAnArchive,
                    QStringLiteral("it has no table %1").arg(QLatin1String(table)));
    }
    for (const char* column : columns) {
        // Case-insensitive, as SQLite treats column names.
        if (!found.contains(QLatin1String(column), Qt::CaseInsensitive)) {
            return Fail(ArchiveFailure::NotAnArchive, QStringLiteral("its table %1 has no column %2")
                                                          .arg(QLatin1String(table), QLatin1String(column)));
        }
    }
    return true;
}

bool ArchiveDatabase::PrepareTables() {
    QSqlQuery count(db_);
    // sqlite_master also lists indexes, views and triggers, so a file holding any of them counts
    // as not empty and is checked rather than extended.
    if (!count.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) || !count.next()) {
        return Fail(count.lastError());
    }
    const bool empty = count.value(0).toInt() == 0;
    count.finish();
    for (const ArchiveTable& table : kTables) {
        if (!empty) {
            // The first missing table or column stops the check, and nothing is created in a file
            // that already has a schema.
            if (!HasColumns(table.name, table.columns)) {
                return false;
            }
            continue;
        }
        QSqlQuery create(db_);
        if (!create.exec(QString::fromLatin1(table.create))) {
            return Fail(create.lastError());
        }
    }
    // Tables just made from kTables skip the numbering check, since their statement makes ID an
    // INTEGER PRIMARY KEY.
    return empty || NumbersItsRuns();
}

bool ArchiveDatabase::NumbersItsRuns() {
    QSqlQuery query(db_);
    if (!query.exec(QStringLiteral("PRAGMA table_info(ModelRun)"))) {
        return Fail(query.lastError());
    }
    int keyColumns = 0;
    bool idIsRowNumber = false;
    while (query.next()) {
        // A composite key never makes ID a row number, so idIsRowNumber counts only when exactly
        // one column is in the key.
        if (query.value(5).toInt() > 0) {
            ++keyColumns;
            idIsRowNumber =
                query.value(1).toString().compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0 &&
                query.value(2).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
        }
    }
    if (keyColumns == 1 && idIsRowNumber) {
        return true;
    }
    return Fail(ArchiveFailure::NotAnArchive, QString::fromLatin1(kRunsNotNumbered));
}

bool ArchiveDatabase::AddModelRun(const std::string& model, const std::string& parameters,
                                  const std::string& comment, const QDateTime& when, int dataSetType) {
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("INSERT INTO ModelRun (Model, Parameters, Comment, Date_Time, DataSetType) "
                                 "VALUES (?, ?, ?, ?, ?)"));
    query.addBindValue(Text(model));
    query.addBindValue(Text(parameters));
    query.addBindValue(Text(comment));
    // Stored as zero-padded text down to the second, so the strings sort in time order.
    query.addBindValue(when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    query.addBindValue(dataSetType);
    if (!query.exec()) {
        return Fail(query.lastError());
    }
    // The ID the row was given, as stored: only a row number the database assigns links the curves
    // to this run and no other.
    QSqlQuery stored(db_);
    // lastInsertId is the rowid, and reading ID by it shows what was actually stored. With ID as a
    // rowid alias both are the same number; with a plain ID column the value is NULL.
    stored.prepare(QStringLiteral("SELECT ID FROM ModelRun WHERE rowid = ?"));
    stored.addBindValue(query.lastInsertId());
    if (!stored.exec() || !stored.next()) {
        return Fail(stored.lastError());
    }
    bool isNumber = false;
    const qlonglong id = stored.value(0).toLongLong(&isNumber);
    // Only a non-null integer from 0 to the int maximum can serve as the int run ID that
    // AddDataSet takes.
    if (stored.value(0).isNull() || !isNumber || id < 0 || id > std::numeric_limits<int>::max()) {
        return Fail(ArchiveFailure::NotAnArchive, QString::fromLatin1(kRunsNotNumbered));
    }
    currentRunId_ = static_cast<int>(id);
    return true;
}

bool ArchiveDatabase::AddDataSet(int runId, const std::string& legend, const std::string& comment,
                                 int pointCount, int dims, const std::vector<double>& x,
                                 const std::vector<double>& y, const std::vector<double>& z) {
    // A negative count is clamped to 0 here only so the size comparisons cannot wrap; the next
    // test still refuses it.
    const auto needed = static_cast<std::size_t>(pointCount < 0 ? 0 : pointCount);
    if (pointCount < 0 || ((dims == 2 || dims == 3) && (x.size() < needed || y.size() < needed)) ||
        (dims == 3 && z.size() < needed)) {
        return Fail(ArchiveFailure::Write, QStringLiteral("the curve holds fewer points than its count"));
    }
    // Starts as a null BLOB, which is what a curve whose dims is neither 2 nor 3 stores in
    // DataSet.
    QVariant chunk(QMetaType::fromType<QByteArray>());
    if (dims == 2 || dims == 3) {
        const ByteChunk bytes = dims == 2 ? PackPoints2(pointCount, x.data(), y.data())
                                          : PackPoints3(pointCount, x.data(), y.data(), z.data());
        // Copies the packed bytes into a QByteArray so they bind as a BLOB.
        chunk = QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    }
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("INSERT INTO DataSets (ID, Legend, Comment, PointCount, DataSet) "
                                 "VALUES (?, ?, ?, ?, ?)"));
    // runId is not checked here; WriteArchiveRun passes CurrentRunID after a successful
    // AddModelRun.
    query.addBindValue(runId);
    query.addBindValue(Text(legend));
    query.addBindValue(Text(comment));
    query.addBindValue(pointCount);
    query.addBindValue(chunk);
    if (!query.exec()) {
        return Fail(query.lastError());
    }
    return true;
}
