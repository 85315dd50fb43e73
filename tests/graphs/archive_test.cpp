// The archive: a new file gets its tables, a run and its curves are one transaction, and the
// points are stored as little-endian doubles.

#include "ArchiveDatabase.h"
#include "ArchiveParameters.h"
#include "ArchiveRun.h"
#include "ModCalculations.h"
#include "PointChunk.h"
#include "WriteFaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QUuid>
#include <QVariant>

#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <future>
#include <optional>
#include <thread>

namespace {

// Tests the run archive written by WriteArchiveRun. Each test writes into a SQLite file in its own
// temporary folder, then reads it back through a separate connection to check the ModelRun row,
// its DataSets curve rows and the points blob. Two parameterised suites feed foreign files and
// write faults, and each case must be refused with an exact message and the file left byte for
// byte. Other tests hold the write lock from a second connection or thread to check waiting and
// the busy time-out. The last tests check the curves, the parameter text and the chunk layout
// without a file, and Urban450 and LossRun supply the inputs most tests share.
GraphInputs Urban450() {
    GraphInputs in;
    in.freq = "450.0";
    in.hb = "30.0";
    in.hm = "1.5";
    return in;
}

// The timestamp is fixed so that Date_Time can be compared as exact text, and the 1000 W power
// shows up as "Power:1.kW" in the parameter text. value_or keeps the test running with an empty
// run after a failed EXPECT.
ArchiveRun LossRun(const std::string& comment = "first run") {
    const auto run =
        MakeArchiveRun(Urban450(), false, comment, QDateTime(QDate(2026, 12, 7), QTime(23, 5, 9)), 1000);
    EXPECT_TRUE(run.has_value());
    return run.value_or(ArchiveRun{});
}

// A connection of the test's own for reading back.
class Reader {
public:
    // The handle is scoped so that no QSqlDatabase copy is left when the destructor removes the
    // connection. The name "reader" is fixed, so each test holds one Reader at a time and drops it
    // before the archive writes again.
    explicit Reader(const QString& path) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "reader");
            db.setDatabaseName(path);
            EXPECT_TRUE(db.open());
        }
    }
    ~Reader() { QSqlDatabase::removeDatabase("reader"); }

    // Each row holds every column of the result in order. A failing statement is reported but
    // still returns an empty vector, so callers that index rows[0] rely on the statement
    // succeeding.
    std::vector<std::vector<QVariant>> Rows(const QString& sql) {
        std::vector<std::vector<QVariant>> rows;
        QSqlQuery query(QSqlDatabase::database("reader"));
        EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
        while (query.next()) {
            std::vector<QVariant> row;
            for (int i = 0; i < query.record().count(); ++i) {
                row.push_back(query.value(i));
            }
            rows.push_back(row);
        }
        return rows;
    }

    // The result is -1 when the query gave no row, which keeps a failed count apart from a table
    // that exists but is empty.
    int Count(const QString& table) {
        const auto rows = Rows("SELECT COUNT(*) FROM " + table);
        return rows.empty() ? -1 : rows[0][0].toInt();
    }
};

// Each test gets a fresh QTemporaryDir, so runs.db starts absent and the folder listings checked
// later see only what the test made.
class Archive : public ::testing::Test {
protected:
    QString Path() const { return dir.filePath("runs.db"); }
    QTemporaryDir dir;
};

TEST_F(Archive, NewFileHoldsTheRunAndItsThreeCurves) {
    // A missing file is created with its tables, and this one call stores the run row and all
    // three curve rows.
    const ArchiveResult result = WriteArchiveRun(Path(), LossRun());
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    Reader reader(Path());
    const auto runs =
        reader.Rows("SELECT ID, Model, Parameters, Comment, Date_Time, DataSetType FROM ModelRun");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0][0].toInt(), result.runId);
    EXPECT_EQ(runs[0][1].toString(), "Okumura-Hata");
    EXPECT_EQ(runs[0][2].toString(),
              "hb:30.0,hm:1.5,frq:450.0,Urban,Small/Medium,Power:1.kW e.r.p.,50%T,50%L");
    EXPECT_EQ(runs[0][3].toString(), "first run");
    EXPECT_EQ(runs[0][4].toString(), "2026-12-07 23:05:09");
    EXPECT_EQ(runs[0][5].toInt(), 2);

    const auto curves =
        reader.Rows("SELECT ID, Legend, Comment, PointCount, DataSet FROM DataSets ORDER BY rowid");
    ASSERT_EQ(curves.size(), 3u);
    const char* legends[] = {"ITU 529 Urban", "Davidson Urban", "Cost 231 Urban"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(curves[i][0].toInt(), result.runId);
        EXPECT_EQ(curves[i][1].toString().toStdString(), legends[i]);
        EXPECT_EQ(curves[i][2].toString(), "first run");
        // 991 points per curve. With 16 bytes per point (an 8-byte distance followed by an 8-byte
        // value) plus one trailing byte, the blob is 991 * 16 + 1 = 15857 bytes.
        EXPECT_EQ(curves[i][3].toInt(), 991);
        EXPECT_EQ(curves[i][4].toByteArray().size(), 991 * 16 + 1);
    }
    const QByteArray blob = curves[0][4].toByteArray();
    const ByteChunk chunk(blob.begin(), blob.end());
    // 1.0 km, little-endian: the exponent bytes come last.
    EXPECT_EQ(ByteChunk(chunk.begin(), chunk.begin() + 8), (ByteChunk{0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
    // Offset 8 is the first point's value, the ITU 529 loss at 1.0 km, so the stored double must
    // equal a direct call with the same inputs.
    EXPECT_EQ(ChunkValue(chunk, 8),
              P529Loss({450, 1.0, 30, 1.5, AreaType::Urban, CitySize::SmallMedium, 50, 50}));
    // The last point starts at 990 * 16 = 15840, and its distance is 100.0 km. 991 points from 1
    // km fits a step of 0.1 km.
    EXPECT_EQ(ChunkValue(chunk, 990 * 16), 100.0);
    EXPECT_EQ(chunk.back(), 0);
}

TEST_F(Archive, SecondActionAppends) {
    const ArchiveResult first = WriteArchiveRun(Path(), LossRun("one"));
    const ArchiveResult second = WriteArchiveRun(Path(), LossRun("two"));
    ASSERT_TRUE(first.ok && second.ok);
    EXPECT_NE(first.runId, second.runId);
    Reader reader(Path());
    EXPECT_EQ(reader.Count("ModelRun"), 2);
    EXPECT_EQ(reader.Rows("SELECT COUNT(*) FROM DataSets WHERE ID = " + QString::number(second.runId))[0][0]
                  .toInt(),
              3);
}

TEST_F(Archive, FailureOnTheLastCurveLeavesNoRow) {
    {
        ArchiveDatabase archive;
        // The archive is opened in its own scope so that its connection is closed before
        // WriteArchiveRun opens the file again.
        ASSERT_TRUE(archive.Open(Path()) && archive.PrepareTables());
        QSqlQuery trigger(archive.Database());
        // The trigger aborts only the third curve, "Cost 231 Urban", after the run row and two
        // curves are already inserted. Zero rows in both tables afterwards shows that the whole
        // write was rolled back.
        ASSERT_TRUE(
            trigger.exec("CREATE TRIGGER refuse BEFORE INSERT ON DataSets WHEN NEW.Legend LIKE 'Cost%' "
                         "BEGIN SELECT RAISE(ABORT, 'curve refused'); END"));
    }
    const ArchiveResult result = WriteArchiveRun(Path(), LossRun());
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.contains("curve refused")) << result.message.toStdString();
    Reader reader(Path());
    EXPECT_EQ(reader.Count("ModelRun"), 0);
    EXPECT_EQ(reader.Count("DataSets"), 0);
}

// Files that are not archives: refused with a message that says why, and left byte for byte.
constexpr const char* kRunsNotNumbered =
    "The run was not stored: %1 is not an archive (its table ModelRun does not number its runs: its "
    "column ID is not an INTEGER PRIMARY KEY, so curves could not be linked to their run).";

// One foreign file: the SQL another program would have run on it, and the exact refusal expected,
// with %1 replaced by the file path.
struct ForeignFile {
    const char* name;
    std::vector<const char*> statements; // what another program made of the file
    const char* message;                 // %1 the file
    // This gives gtest a readable name for each case in failure output.
    friend void PrintTo(const ForeignFile& f, std::ostream* os) { *os << f.name; }
};

// In SQLite only a column declared exactly INTEGER PRIMARY KEY, without DESC, aliases the rowid.
// The LONG and DESC cases therefore keep IDs that the database does not assign, and they are
// refused like the plain INTEGER one.
const ForeignFile kForeignFiles[] = {
    {"ModelRunOfAnotherShape",
     {"CREATE TABLE ModelRun (ID INTEGER PRIMARY KEY, Name TEXT)"},
     "The run was not stored: %1 is not an archive (its table ModelRun has no column Model)."},
    {"DataSetsWithoutPointCount",
     {"CREATE TABLE ModelRun (ID INTEGER PRIMARY KEY, Model, Parameters, Comment, Date_Time, DataSetType)",
      "CREATE TABLE DataSets (ID, Legend, Comment, DataSet)"},
     "The run was not stored: %1 is not an archive (its table DataSets has no column PointCount)."},
    {"ModelRunWithoutDataSets",
     {"CREATE TABLE ModelRun (ID INTEGER PRIMARY KEY, Model, Parameters, Comment, Date_Time, DataSetType)"},
     "The run was not stored: %1 is not an archive (it has no table DataSets)."},
    {"AnotherProgramsTables",
     {"CREATE TABLE Customers (Name TEXT)", "INSERT INTO Customers VALUES ('kept')"},
     "The run was not stored: %1 is not an archive (it has no table ModelRun)."},
    {"NotADatabase", {}, "Cannot Open Access Database: %1 is not a database."},
    // Run IDs the database does not assign: curve rows would point at no run, or at another one.
    {"ModelRunWithAPlainID",
     {"CREATE TABLE ModelRun (ID INTEGER, Model, Parameters, Comment, Date_Time, DataSetType)",
      "CREATE TABLE DataSets (ID, Legend, Comment, PointCount, DataSet)"},
     kRunsNotNumbered},
    {"ModelRunWithAnIDOfAnotherType",
     {"CREATE TABLE ModelRun (ID LONG PRIMARY KEY, Model, Parameters, Comment, Date_Time, DataSetType)",
      "CREATE TABLE DataSets (ID, Legend, Comment, PointCount, DataSet)"},
     kRunsNotNumbered},
    {"ModelRunWithADescendingID", // not the row number, though spelled like it
     {"CREATE TABLE ModelRun (ID INTEGER PRIMARY KEY DESC, Model, Parameters, Comment, Date_Time, "
      "DataSetType)",
      "CREATE TABLE DataSets (ID, Legend, Comment, PointCount, DataSet)"},
     kRunsNotNumbered},
};

class ArchiveForeignFile : public Archive, public ::testing::WithParamInterface<ForeignFile> {};

TEST_P(ArchiveForeignFile, IsRefusedAndLeftAsItWas) {
    // An entry with no statements stands for a file of 2000 'x' bytes, which SQLite cannot read as
    // a database.
    if (GetParam().statements.empty()) {
        ASSERT_TRUE(testsupport::WriteBytes(Path(), QByteArray(2000, 'x')));
    } else {
        // The maker is scoped to the else branch, so its connection is gone before the archive
        // opens the file.
        Reader maker(Path());
        for (const char* statement : GetParam().statements) {
            maker.Rows(statement);
        }
    }
    const QByteArray before = testsupport::FileBytes(Path());
    const ArchiveResult result = WriteArchiveRun(Path(), LossRun());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message.toStdString(),
              QString::fromLatin1(GetParam().message).replace("%1", Path()).toStdString());
    // Equal bytes show that nothing was written. The folder listing then shows that no journal or
    // other side file was left next to runs.db.
    EXPECT_EQ(testsupport::FileBytes(Path()), before);
    EXPECT_EQ(testsupport::FolderEntries(dir.path()), QStringList{"runs.db"});
}

INSTANTIATE_TEST_SUITE_P(Files, ArchiveForeignFile, ::testing::ValuesIn(kForeignFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// Files the archive takes: tables are added only where there is none; an archive of the user's
// own making may hold more than the archive writes.
TEST_F(Archive, NewEmptyOrOwnArchiveFilesTakeTheRun) {
    // Each case removes runs.db first. zeroBytes makes an empty file, and statements are run
    // through a Reader before the archive write.
    const struct {
        const char* name;
        std::vector<const char*> statements;
        bool zeroBytes;
    } cases[] = {
        {"no file yet", {}, false},
        {"a file of no bytes", {}, true},
        {"a database without tables", {"PRAGMA user_version = 7"}, false},
        {"the user's own archive",
         {"CREATE TABLE ModelRun (ID INTEGER PRIMARY KEY AUTOINCREMENT, Model, Parameters, Comment, "
          "Date_Time, DataSetType, Engineer TEXT)",
          "CREATE TABLE DataSets (ID, Legend, Comment, PointCount, DataSet)", "CREATE TABLE Notes (Text)"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(Path());
        if (c.zeroBytes) {
            ASSERT_TRUE(testsupport::WriteBytes(Path(), QByteArray()));
        }
        if (!c.statements.empty()) {
            Reader maker(Path());
            for (const char* statement : c.statements) {
                maker.Rows(statement);
            }
        }
        const ArchiveResult result = WriteArchiveRun(Path(), LossRun());
        EXPECT_TRUE(result.ok) << result.message.toStdString();
        Reader reader(Path());
        EXPECT_EQ(reader.Count("ModelRun"), 1);
        EXPECT_EQ(reader.Count("DataSets"), 3);
    }
}

// Files no later action could write into: each is named with its folder and the reason, left as
// it was, and the next action asks for another file.
TEST_F(Archive, AFileThatCanNeverTakeARunIsNamedWithItsReasonAndForgotten) {
    const QString locked = dir.filePath("locked");
    const QString damaged = dir.filePath("damaged.db");
    // The folder gets only owner read and execute, so no file can be created inside it.
    ASSERT_TRUE(QDir().mkpath(locked) && QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    ASSERT_TRUE(WriteArchiveRun(damaged, LossRun()).ok);
    const QByteArray whole = testsupport::FileBytes(damaged);
    // Truncating a valid archive to half its size gives a file that opens as SQLite but fails as
    // malformed.
    ASSERT_TRUE(testsupport::WriteBytes(damaged, whole.left(whole.size() / 2))); // a copy cut short
    ASSERT_TRUE(testsupport::WriteBytes(dir.filePath("file"), "not a folder"));
    const struct {
        QString path;
        QString message;
    } cases[] = {
        {locked + "/runs.db", "Cannot Open Access Database: " + locked +
                                  "/runs.db cannot be made: the folder " + locked + " is read-only."},
        {damaged,
         "Cannot Open Access Database: " + damaged + " is damaged (database disk image is malformed)."},
        {dir.filePath("no/such/runs.db"), "Cannot Open Access Database: " + dir.filePath("no/such/runs.db") +
                                              " cannot be made: the folder " + dir.filePath("no/such") +
                                              " does not exist."},
        {dir.filePath("file/runs.db"), "Cannot Open Access Database: " + dir.filePath("file/runs.db") +
                                           " cannot be made: " + dir.filePath("file") + " is not a folder."},
    };
    // The skip comes after the fixtures are built. When permissions do not bind, the read-only
    // case could not fail, so the whole test is skipped.
    testsupport::PermissionsBindThisThread binds;
    if (!binds.Binds()) {
        GTEST_SKIP() << "permissions cannot be made to bind this test";
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // Every case is checked against the damaged file's bytes, so a write attempted on any path
        // must leave that archive untouched.
        const QByteArray before = testsupport::FileBytes(damaged);
        const ArchiveResult result = WriteArchiveRun(c.path, LossRun());
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message.toStdString(), c.message.toStdString());
        // Each of these reasons persists, so the result asks the next action for another file.
        EXPECT_TRUE(result.otherFileNeeded);
        EXPECT_EQ(testsupport::FileBytes(damaged), before);
    }
    // A refused write must not leave even an empty database inside the read-only folder.
    EXPECT_EQ(testsupport::FolderEntries(locked), QStringList{});
}

TEST_F(Archive, MissingFolderOrWildcardIsRefused) {
    // The three paths are a folder chain that does not exist, a wildcard pattern and an empty
    // path, and all must fail at the opening step.
    for (const QString& path : {dir.filePath("no/such/folder/runs.db"), QString("*.mdb"), QString()}) {
        const ArchiveResult result = WriteArchiveRun(path, LossRun());
        EXPECT_FALSE(result.ok) << path.toStdString();
        EXPECT_TRUE(result.message.startsWith("Cannot Open Access Database: "))
            << result.message.toStdString();
    }
}

// Another program's connection in the middle of writing to the file: it holds the write lock until
// it commits or goes.
class OtherWriter {
public:
    // BEGIN IMMEDIATE takes SQLite's write lock at once. The insert leaves an uncommitted ModelRun
    // row, so locked_ is true only when both statements succeed.
    explicit OtherWriter(const QString& path) {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name_);
        db.setDatabaseName(path);
        locked_ = db.open() && QSqlQuery(db).exec("BEGIN IMMEDIATE") &&
                  QSqlQuery(db).exec("INSERT INTO ModelRun (Model) VALUES ('other')");
    }
    // An uncommitted transaction is rolled back, and the handle is released before removeDatabase
    // so that no copy of the connection outlives it.
    ~OtherWriter() {
        {
            QSqlDatabase db = QSqlDatabase::database(name_);
            if (locked_) {
                QSqlQuery(db).exec("ROLLBACK");
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    bool Locked() const { return locked_; }
    // locked_ stays true when COMMIT fails, so the destructor still rolls back.
    bool Commit() {
        locked_ = !QSqlQuery(QSqlDatabase::database(name_)).exec("COMMIT");
        return !locked_;
    }

private:
    // Qt's connections belong to the thread that made them; each writer has its own.
    const QString name_ = "other-writer-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // This is true only while this connection holds an open write transaction.
    bool locked_ = false;
};

TEST_F(Archive, RunWaitsForAnotherWriterToFinish) {
    ASSERT_TRUE(WriteArchiveRun(Path(), LossRun("first")).ok);
    std::promise<bool> locked;
    // The promise lets the main thread start its write only after the lock is really held, so the
    // write has to wait.
    std::thread other([&] {
        OtherWriter writer(Path());
        locked.set_value(writer.Locked());
        // Well inside the archive's busy time-out of two seconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // The commit keeps the other writer's row. That makes 3 runs (first, other, second) but 6
        // curves, since the other writer added no curves.
        EXPECT_TRUE(writer.Commit());
    });
    ASSERT_TRUE(locked.get_future().get());
    const ArchiveResult result = WriteArchiveRun(Path(), LossRun("second"));
    other.join();
    EXPECT_TRUE(result.ok) << result.message.toStdString();
    Reader reader(Path());
    EXPECT_EQ(reader.Count("ModelRun"), 3);
    EXPECT_EQ(reader.Count("DataSets"), 6);
}

// Two copies of the program archiving into one new file at the same moment: one waits for the
// other, and each run is stored whole with its own three curves.
TEST_F(Archive, TwoCopiesArchivingAtOnceBothStoreWholeRuns) {
    const ArchiveRun runs[] = {LossRun("one"), LossRun("two")};
    std::vector<std::future<ArchiveResult>> copies;
    for (const ArchiveRun& run : runs) {
        // Both writes start on the same new file at once, and each lambda refers to its own
        // element of runs.
        copies.push_back(std::async(std::launch::async, [&] { return WriteArchiveRun(Path(), run); }));
    }
    std::vector<ArchiveResult> results;
    for (auto& copy : copies) {
        results.push_back(copy.get());
        ASSERT_TRUE(results.back().ok) << results.back().message.toStdString();
    }
    Reader reader(Path());
    EXPECT_EQ(reader.Count("ModelRun"), 2);
    for (std::size_t i = 0; i < results.size(); ++i) {
        const ArchiveResult& result = results[i];
        // The curves are matched by both run ID and comment, which shows that each run's three
        // curves point at that run and not at the other one.
        const auto curves =
            reader.Rows(QString("SELECT COUNT(*) FROM DataSets WHERE ID = %1 AND Comment = '%2'")
                            .arg(result.runId)
                            .arg(QString::fromStdString(runs[i].comment)));
        EXPECT_EQ(curves[0][0].toInt(), 3);
    }
}

TEST_F(Archive, WriterThatDoesNotFinishInTimeIsNamedAndNothingIsStored) {
    ASSERT_TRUE(WriteArchiveRun(Path(), LossRun("first")).ok);
    const QByteArray before = testsupport::FileBytes(Path());
    OtherWriter writer(Path());
    ASSERT_TRUE(writer.Locked());
    QElapsedTimer waited;
    waited.start();
    const ArchiveResult result = WriteArchiveRun(Path(), LossRun("second"));
    // The lock is never released here, so the write must give up after the busy time-out. 1900 ms
    // leaves margin under two seconds for timer resolution.
    EXPECT_GE(waited.elapsed(), 1900);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message.toStdString(),
              ("The run was not stored: another program is using " + Path() + ". Try again in a moment.")
                  .toStdString());
    // The refused write leaves the file exactly as it was after the first run.
    EXPECT_EQ(testsupport::FileBytes(Path()), before);
}

// An archive that cannot take the run (a full disk, a read-only folder) says so and keeps its rows.
class ArchiveWriteFault : public Archive, public ::testing::WithParamInterface<testsupport::WriteFault> {};

TEST_P(ArchiveWriteFault, RunIsRefusedAndTheFileStays) {
    // Only the read-only fault needs PermissionsBindThisThread, so the optional stays empty for
    // the other faults.
    const bool readOnly = GetParam() == testsupport::WriteFault::ReadOnlyFolder;
    std::optional<testsupport::PermissionsBindThisThread> binds;
    if (readOnly) {
        binds.emplace();
        if (!binds->Binds())
            GTEST_SKIP() << "permissions cannot be made to bind this test";
    }
    ASSERT_TRUE(WriteArchiveRun(Path(), LossRun("first")).ok);
    const QByteArray before = testsupport::FileBytes(Path());
    ArchiveResult result;
    {
        // The file may not grow; its journal, a few pages, fits.
        testsupport::WriteFaultScope scope(GetParam(), dir.path(), rlim_t(before.size()));
        // The scope ends before the checks, so the file can be read again without the fault.
        result = WriteArchiveRun(Path(), LossRun("second"));
    }
    EXPECT_FALSE(result.ok);
    if (GetParam() == testsupport::WriteFault::ReadOnlyFolder) {
        EXPECT_EQ(result.message,
                  "The run was not stored in " + Path() + ": the folder " + dir.path() + " is read-only.");
    } else {
        EXPECT_TRUE(result.message.startsWith("The run was not stored in " + Path() + ": "))
            << result.message.toStdString();
    }
    // A full disk may pass; a folder that may not be written makes the next action ask for a file.
    EXPECT_EQ(result.otherFileNeeded, readOnly);
    EXPECT_EQ(testsupport::FileBytes(Path()), before);
    // No journal or temporary file may be left next to the archive after the refusal.
    EXPECT_EQ(testsupport::FolderEntries(dir.path()), QStringList{"runs.db"});
}

INSTANTIATE_TEST_SUITE_P(Faults, ArchiveWriteFault, ::testing::ValuesIn(testsupport::kWriteFaults),
                         [](const auto& info) { return std::string(testsupport::FaultName(info.param)); });

TEST_F(Archive, ConnectionsAreRemovedAfterEachAction) {
    ASSERT_TRUE(WriteArchiveRun(Path(), LossRun()).ok);
    // The failed write is included on purpose: its connection must also be removed.
    WriteArchiveRun(dir.filePath("no/such/runs.db"), LossRun());
    for (const QString& name : QSqlDatabase::connectionNames()) {
        // A prefix left in the list would mean a connection outlived its action.
        EXPECT_FALSE(name.startsWith("tarvek-archive-")) << name.toStdString();
    }
}

TEST_F(Archive, DimensionsDecideTheChunk) {
    const std::vector<double> x = {1, 2}, y = {3, 4}, z = {5, 6};
    {
        ArchiveDatabase archive;
        ASSERT_TRUE(archive.Open(Path()) && archive.PrepareTables());
        for (const int dims : {1, 2, 3, 4}) {
            // Two points each. Dimensions 2 and 3 are stored, and dimensions 1 and 4 are accepted
            // but store no blob.
            EXPECT_TRUE(archive.AddDataSet(7, "d" + std::to_string(dims), "", 2, dims, x, y, z));
        }
        // A count beyond the arrays is refused rather than read past them.
        EXPECT_FALSE(archive.AddDataSet(7, "long", "", 3, 2, x, y, z));
    }
    Reader reader(Path());
    const auto rows = reader.Rows("SELECT Legend, DataSet FROM DataSets ORDER BY rowid");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(rows[0][1].isNull());
    // 2 points * 2 doubles * 8 bytes + 1 trailing byte = 33 bytes. For 3 dimensions it is 2 * 3 *
    // 8 + 1 = 49.
    EXPECT_EQ(rows[1][1].toByteArray().size(), 33);
    EXPECT_EQ(rows[2][1].toByteArray().size(), 49);
    EXPECT_TRUE(rows[3][1].isNull());
}

TEST(ArchiveCurves, FieldStrengthLegendsAndPoints) {
    GraphInputs in = Urban450();
    // The surrounding spaces are trimmed, since the legends read "Suburban".
    in.area = " Suburban ";
    in.maxDistanceKm = 300;
    const auto curves = FieldStrengthArchiveCurves(in);
    ASSERT_TRUE(curves.has_value());
    ASSERT_EQ(curves->size(), 3u);
    EXPECT_EQ((*curves)[0].legend, "ITU 529 - Suburban");
    EXPECT_EQ((*curves)[1].legend, "Davidson - Suburban");
    EXPECT_EQ((*curves)[2].legend, "Cost 231 - Suburban");
    // With the maximum distance at 300 km the curve has 2991 points, which fits (300 - 1) / 0.1 +
    // 1. The last value is the Cost 231 field strength at 300 km.
    EXPECT_EQ((*curves)[2].distKm.size(), 2991u);
    EXPECT_EQ((*curves)[2].value.back(),
              Cost231FieldStrength({450, 300, 30, 1.5, AreaType::Suburban, CitySize::SmallMedium, 50, 50}));
}

TEST(ArchiveCurves, EnglishHeightsAreStoredInMetres) {
    GraphInputs in = Urban450();
    in.english = true;
    in.hb = "100";
    const auto curves = LossArchiveCurves(in);
    ASSERT_TRUE(curves.has_value());
    // hb "100" in feet becomes 100 * 0.3048 = 30.48 m, and hm 1.5 becomes 1.5 * 0.3048, before
    // Hata-Davidson is evaluated.
    EXPECT_EQ((*curves)[1].value[0], HataDavidsonLoss({450, 1.0, 30.48, 1.5 * 0.3048, AreaType::Urban,
                                                       CitySize::SmallMedium, 50, 50}));
    in.hm = "x";
    // A height that is not a number yields no curves at all.
    EXPECT_FALSE(LossArchiveCurves(in).has_value());
}

TEST(ArchiveParameters, HeightsStayMetricAndThePowerHoldsADigit) {
    struct Case {
        bool english;
        const char* hb;
        const char* hm;
        double watts;
        const char* text;
    };
    const Case cases[] = {
        {false, "30.0", "1.5", 1000,
         "hb:30.0,hm:1.5,frq:450.0,Urban,Small/Medium,Power:1.kW e.r.p.,50%T,50%L"},
        {true, "328.084", "4.9213", 1000,
         "hb:100.0,hm:1.5,frq:450.0,Urban,Small/Medium,Power:1.kW e.r.p.,50%T,50%L"},
        {false, "30.0", "1.5", 1,
         "hb:30.0,hm:1.5,frq:450.0,Urban,Small/Medium,Power:0.001kW e.r.p.,50%T,50%L"},
    };
    for (const Case& c : cases) {
        GraphInputs in = Urban450();
        in.english = c.english;
        in.hb = c.hb;
        in.hm = c.hm;
        // 1000 W gives "1.kW" and 1 W gives "0.001kW". A whole number of kW keeps its point with
        // no digits after it.
        EXPECT_EQ(ArchiveParameters(in, c.watts), c.text);
    }
}

} // namespace

int main(int argc, char** argv) {
    // The environment's locale is taken, so the formatted numbers checked above are produced under
    // it and not under the C locale.
    std::setlocale(LC_ALL, "");
    // The QCoreApplication must exist before any QSqlDatabase connection is made, since Qt loads
    // the SQLite driver through it.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
