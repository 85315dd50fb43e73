// The path-loss window over a running main window.

#include "window_fixture.h"

#include "ArchiveRun.h"
#include "ChartConstants.h"
#include "ComLoader.h"
#include "GraphForm.h"
#include "ProgramState.h"
#include "ReportLog.h"
#include "RLogClass.h"
#include "UnitSystem.h"
#include "WriteFaults.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

namespace {

// Counts the data sets from 0 through chartcode::kLastDataSet whose SDataEnable property comes
// back as a VT_BOOL that is true; a set whose property has any other variant type counts as off,
// not as an error.
int EnabledSets(automation::IDispatch& chart) {
    int n = 0;
    for (int set = 0; set <= chartcode::kLastDataSet; ++set) {
        const automation::Variant on = GraphWindowTest::Get(chart, chartid::SDataEnable, set);
        n += on.vt() == automation::VT_BOOL && on.AsBool() ? 1 : 0;
    }
    return n;
}

// Sends only a left-button press at (2, 2) in the widget's own coordinates, with the matching
// global point. sendEvent delivers it synchronously, so the widget's press handler has already run
// when Click returns.
void Click(QWidget* widget) {
    const QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

// Open builds a fresh GraphForm and runs Form_Load directly instead of through the menu, so the
// window is not modal and each test can drive it step by step. window_ owns it, so calling Open
// again destroys the previous window.
class LossWindowTest : public GraphWindowTest {
protected:
    GraphForm& Open() {
        window_ = std::make_unique<GraphForm>();
        window_->Form_Load();
        return *window_;
    }
    std::unique_ptr<GraphForm> window_;
};

// The X axis maximum of 100 agrees with mnuGraph100 being the checked distance item. The archive
// button starts hidden until the base antenna label is clicked.
TEST_F(LossWindowTest, LoadCreatesTheChartByProgIdAndDrawsTheComparison) {
    GraphForm& w = Open();
    ASSERT_NE(w.chart(), nullptr);
    EXPECT_EQ(w.ui().chartWidget->objectName(), QStringLiteral("ZENT1"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("dB Loss Graph"));
    automation::IDispatch& chart = *w.chart();
    EXPECT_EQ(GetText(chart, chartid::TitleString, chartcode::kTitleTop), "dB Loss Calculation");
    EXPECT_EQ(GetText(chart, chartid::AxisTitleString, chartcode::kAxisX), "Distance (Km)");
    const std::string legend = GetText(chart, chartid::SLegendStrings);
    for (const char* name : {"ITU 529", "Davidson", "Cost 231", "Free Space"})
        EXPECT_NE(legend.find(name), std::string::npos) << name;
    EXPECT_GE(EnabledSets(chart), 4);
    EXPECT_EQ(Number(Get(chart, chartid::AxisMax, chartcode::kAxisX)), 100.0);
    w.resize(900, 600);
    w.show();
    QApplication::processEvents();
    // The grab comes only after show and processEvents, because the chart draws when it is
    // painted; fewer than 1001 drawn pixels would mean no curves reached the widget.
    EXPECT_GT(DrawnPixels(w.ui().chartWidget->grab().toImage()), 1000);
    EXPECT_FALSE(w.IsStale());
    EXPECT_FALSE(w.ui().archiveButton->isVisible());
    EXPECT_TRUE(w.menus().mnuGraph100->isChecked());
}

// Inputs travel both ways: main-window values set before Open appear in the window's boxes, and
// edits made in the window, including a combo box, reach the main window on close. txthb, left
// untouched, still reads 50.0, so close hands the values back rather than resetting them.
TEST_F(LossWindowTest, LoadCopiesTheMainInputsAndCloseHandsThemBack) {
    ui().txtFreq->setText(QStringLiteral("900.0"));
    ui().txthb->setText(QStringLiteral("50.0"));
    GraphForm& w = Open();
    EXPECT_EQ(w.ui().txtFreq->text(), QStringLiteral("900.0"));
    EXPECT_EQ(w.ui().txthb->text(), QStringLiteral("50.0"));
    w.ui().txtFreq->setText(QStringLiteral("1200.0"));
    w.ui().txtPctLoc->setText(QStringLiteral("70"));
    w.ui().cmbareatype->setCurrentText(QStringLiteral("Open"));
    w.menus().mnuFileClose->trigger();
    EXPECT_EQ(ui().txtFreq->text(), QStringLiteral("1200.0"));
    EXPECT_EQ(ui().txtPctLoc->text(), QStringLiteral("70"));
    EXPECT_EQ(ui().cmbareatype->currentText(), QStringLiteral("Open"));
    EXPECT_EQ(ui().txthb->text(), QStringLiteral("50.0"));
}

// One case of a box: the text typed, what the box shows after it loses focus, and the one message
// expected.
struct BoxCase {
    const char* box;
    const char* typed;
    const char* shown;
    const char* message; // "" when accepted
};

// Examples from the cases: "abc" and "2000.1" fall back to 150.0 while "2000" is kept as 2000.0,
// so the upper limit is inclusive; "50.4" in txtPctTime shows as a whole 50; 0 in txtPctLoc is
// outside 1 to 99 and reverts to 50. Each case, accepted or not, leaves the chart stale.
TEST_F(LossWindowTest, LeavingABoxChecksItAndMarksTheChartStale) {
    const BoxCase cases[] = {
        {"txtFreq", "abc", "150.0", "Valid Frequency Range 150 MHz to 2000 MHz"},
        {"txtFreq", "2000", "2000.0", ""},
        {"txtFreq", "2000.1", "150.0", "Valid Frequency Range 150 MHz to 2000 MHz"},
        {"txtPctTime", "50.4", "50", ""},
        {"txtPctLoc", "0", "50", "Percent Range 1 to 99"},
        {"txthm", "31", "1.0", "Valid Height of Mobile Antenna is 1m to 30m"},
        {"txthb", "2500", "2500.0", ""},
    };
    GraphForm& w = Open();
    for (const BoxCase& c : cases) {
        auto* box = w.findChild<QLineEdit*>(QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr) << c.box;
        // Updating first clears the stale state, so the later check proves that leaving this box
        // is what made the chart stale again.
        w.ui().cmdUpdateGraph->click();
        ASSERT_FALSE(w.IsStale());
        box->setText(QString::fromLatin1(c.typed));
        LeaveBox(box);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown)) << c.box << " " << c.typed;
        const std::vector<std::string> shown = Messages();
        if (*c.message)
            EXPECT_EQ(shown, std::vector<std::string>{c.message}) << c.typed;
        else
            EXPECT_TRUE(shown.empty()) << c.typed;
        EXPECT_TRUE(w.IsStale());
        // A stale chart swaps the update button's picture to the bad one; cache keys show it is
        // that very picture.
        EXPECT_EQ(w.ui().cmdUpdateGraph->icon().cacheKey(), w.BadButtonPicture().cacheKey());
    }
}

// Both pictures must load, and a freshly loaded window shows the good one. The tooltip is compared
// with its trailing space exactly.
TEST_F(LossWindowTest, ButtonPicturesComeFromTheProgramFolder) {
    GraphForm& w = Open();
    EXPECT_FALSE(w.GoodButtonPicture().isNull());
    EXPECT_FALSE(w.BadButtonPicture().isNull());
    EXPECT_EQ(w.ui().cmdUpdateGraph->icon().cacheKey(), w.GoodButtonPicture().cacheKey());
    EXPECT_EQ(w.ui().cmdUpdateGraph->toolTip(), QStringLiteral("Replot The Graph "));
}

// Suburban forces the city size to Small/Medium and disables the box. Urban enables it again but
// keeps Small/Medium rather than restoring Large. The change of area type marks the chart stale.
TEST_F(LossWindowTest, SuburbanLocksTheCitySizeAndUrbanFreesIt) {
    GraphForm& w = Open();
    w.ui().cmbcitysize->setCurrentText(QStringLiteral("Large"));
    w.ui().cmbareatype->setCurrentText(QStringLiteral("Suburban"));
    EXPECT_FALSE(w.ui().cmbcitysize->isEnabled());
    EXPECT_EQ(w.ui().cmbcitysize->currentText(), QStringLiteral("Small/Medium"));
    w.ui().cmbareatype->setCurrentText(QStringLiteral("Urban"));
    EXPECT_TRUE(w.ui().cmbcitysize->isEnabled());
    EXPECT_EQ(w.ui().cmbcitysize->currentText(), QStringLiteral("Small/Medium"));
    EXPECT_TRUE(w.IsStale());
}

// The 300 km item replaces 100 km as the checked one and marks the chart stale, but the axis stays
// at 100 until the update button redraws it at 300.
TEST_F(LossWindowTest, MaximumDistanceWaitsForTheUpdateButton) {
    GraphForm& w = Open();
    w.menus().mnuGraph300->trigger();
    EXPECT_TRUE(w.IsStale());
    EXPECT_TRUE(w.menus().mnuGraph300->isChecked());
    EXPECT_FALSE(w.menus().mnuGraph100->isChecked());
    EXPECT_EQ(Number(Get(*w.chart(), chartid::AxisMax, chartcode::kAxisX)), 100.0);
    w.ui().cmdUpdateGraph->click();
    EXPECT_FALSE(w.IsStale());
    EXPECT_EQ(Number(Get(*w.chart(), chartid::AxisMax, chartcode::kAxisX)), 300.0);
}

TEST_F(LossWindowTest, TheBaseAntennaLabelShowsAndHidesTheArchiveButton) {
    GraphForm& w = Open();
    // show is needed because isVisible is false for any child of a hidden window.
    w.show();
    Click(w.ui().lblBaseAntenna);
    EXPECT_TRUE(w.ui().archiveButton->isVisible());
    EXPECT_EQ(w.ui().archiveButton->text(), QStringLiteral("Add to Archive"));
    Click(w.ui().lblBaseAntenna);
    EXPECT_FALSE(w.ui().archiveButton->isVisible());
}

TEST_F(LossWindowTest, MetafileIsWrittenAndAnExistingOneKeptOnNo) {
    const QString path = tempDir() + QStringLiteral("/loss.wmf");
    // One answer for each of the three Save dialogs: the first writes a new file, the second finds
    // it existing, and the empty third answer cancels.
    fileAnswers_ = {path, path, QString()};
    GraphForm& w = Open();
    w.show(); // the chart's page comes with its first paint
    QApplication::processEvents();
    w.menus().mnuFileSave->trigger();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(4), QByteArray("\xD7\xCD\xC6\x9A", 4)); // placeable metafile key
    file.close();
    EXPECT_TRUE(Messages().empty());

    // Replacing the metafile with known bytes lets the test see whether the second Save overwrote
    // it after No.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("mine");
    file.close();
    // answers_ is keyed by the exact question text, so this key must match the shown message
    // character for character.
    answers_[QStringLiteral("File already exits.  Overwrite It?")] = msgbox::vbNo;
    w.menus().mnuFileSave->trigger();
    EXPECT_EQ(Messages(), std::vector<std::string>{"File already exits.  Overwrite It?"});
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("mine"));
    file.close();

    w.menus().mnuFileSave->trigger(); // cancelled
    EXPECT_TRUE(Messages().empty());
    // Three saves gave three file dialogs, one each, including the cancelled one.
    EXPECT_EQ(fileQuestions_, 3);
}

TEST_F(LossWindowTest, AMetafileThatCannotBeWrittenIsReported) {
    // The folder does not exist, so the write fails. A single critical box titled "File Save"
    // names the path, and no file is left behind.
    const QString path = tempDir() + QStringLiteral("/no/such/folder/loss.wmf");
    fileAnswers_ = {path};
    GraphForm& w = Open();
    w.show(); // a drawn chart, so that it is the write that fails
    QApplication::processEvents();
    w.menus().mnuFileSave->trigger();
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_EQ(msgbox::ShownBoxes().size(), 1u);
    EXPECT_EQ(msgbox::ShownBoxes()[0].title, QStringLiteral("File Save"));
    EXPECT_EQ(msgbox::ShownBoxes()[0].style, msgbox::vbCritical);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error in saving file " + path.toStdString()});
}

// Two clicks but one queued file answer: the first click asks and stores the path in
// program::ArchiveDbPath, and the second reuses it without asking. The archive is read back
// through the SQLite driver and must hold two ModelRun rows and six DataSets rows.
TEST_F(LossWindowTest, ArchiveAsksForTheDatabaseOnceAndWritesRuns) {
    const QString path = tempDir() + QStringLiteral("/runs.mdb");
    fileAnswers_ = {path};
    GraphForm& w = Open();
    w.ui().archiveButton->click();
    w.ui().archiveButton->click();
    EXPECT_EQ(fileQuestions_, 1);
    EXPECT_EQ(program::ArchiveDbPath, path);
    EXPECT_TRUE(Messages().empty());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery runs(QStringLiteral("SELECT COUNT(*), MIN(Comment), MIN(Parameters) FROM ModelRun"), db);
        ASSERT_TRUE(runs.next());
        EXPECT_EQ(runs.value(0).toInt(), 2);
        EXPECT_EQ(runs.value(1).toString(), QStringLiteral("from test"));
        EXPECT_TRUE(runs.value(2).toString().startsWith(QStringLiteral("hb:")));
        QSqlQuery sets(QStringLiteral("SELECT COUNT(*) FROM DataSets"), db);
        ASSERT_TRUE(sets.next());
        EXPECT_EQ(sets.value(0).toInt(), 6);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
}

// With no file answer queued, no database is chosen, so the click reports that it cannot open one
// and stores no path.
TEST_F(LossWindowTest, ACancelledDatabaseChoiceStoresNothing) {
    GraphForm& w = Open();
    w.ui().archiveButton->click();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Cannot Open Access Database"});
    EXPECT_TRUE(program::ArchiveDbPath.isEmpty());
}

// A new archive in a folder the user may not write, and a damaged archive: the box names the file,
// its folder and the reason, and the next Add asks for another file, which takes the run.
TEST_F(LossWindowTest, AnArchiveThatCanNeverBeWrittenIsToldAndTheNextAddAsksForAnother) {
    const QString locked = tempDir() + QStringLiteral("/locked");
    // Owner read and execute only, so no file can be created inside the folder.
    ASSERT_TRUE(QDir().mkpath(locked) && QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    const QString damaged = tempDir() + QStringLiteral("/damaged.mdb");
    ArchiveRun run;
    // A real archive of one 3000-point curve is written and then cut to half its bytes, giving a
    // file that exists but is malformed.
    run.curves = {{"curve", std::vector<double>(3000, 1.0), std::vector<double>(3000, 2.0)}};
    ASSERT_TRUE(WriteArchiveRun(damaged, run).ok);
    const QByteArray whole = testsupport::FileBytes(damaged);
    ASSERT_TRUE(testsupport::WriteBytes(damaged, whole.left(whole.size() / 2))); // a copy cut short
    const QString good = tempDir() + QStringLiteral("/runs.mdb");
    const struct {
        QString path;
        std::string message;
    } cases[] = {
        {locked + QStringLiteral("/new.mdb"), "Cannot Open Access Database: " + locked.toStdString() +
                                                  "/new.mdb cannot be made: the folder " +
                                                  locked.toStdString() + " is read-only."},
        {damaged, "Cannot Open Access Database: " + damaged.toStdString() +
                      " is damaged (database disk image is malformed)."},
    };
    testsupport::PermissionsBindThisThread binds;
    // When the helper says permissions cannot be made to bind, the read-only folder would not
    // fail, so the test is skipped rather than failed.
    if (!binds.Binds())
        GTEST_SKIP() << "permissions cannot be made to bind this test";
    GraphForm& w = Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        fileQuestions_ = 0;
        // The bad path comes first, then the good one. The failed Add leaves ArchiveDbPath empty,
        // so the next Add asks again, which makes two questions in all.
        fileAnswers_ = {c.path, good};
        w.ui().archiveButton->click();
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_TRUE(program::ArchiveDbPath.isEmpty());
        w.ui().archiveButton->click();
        EXPECT_EQ(fileQuestions_, 2);
        EXPECT_EQ(program::ArchiveDbPath, good);
        EXPECT_TRUE(Messages().empty());
        // Clearing the stored path lets the next case start with no archive chosen.
        program::ArchiveDbPath.clear();
    }
    // The failed attempt in the read-only folder must leave no partial file in it.
    EXPECT_TRUE(testsupport::FolderEntries(locked).isEmpty());
}

TEST_F(LossWindowTest, CopyToReportLogPastesTheChartPicture) {
    GraphForm& w = Open();
    w.resize(900, 600);
    w.show();
    QApplication::processEvents();
    // Before the copy the window holds no picture of its own.
    EXPECT_TRUE(w.BackgroundPicture().isNull());
    w.menus().mnuFileCopyToReportLog->trigger();
    EXPECT_TRUE(LogText().contains(QStringLiteral("[Clip Board Image]")));
    // The log gets both the text marker and the object replacement character that stands for an
    // embedded image.
    EXPECT_TRUE(LogText().contains(QChar(QChar::ObjectReplacementCharacter)));
    // The window keeps the chart's picture as its own, and the clipboard holds it as a bitmap.
    const QImage picture = w.BackgroundPicture();
    EXPECT_EQ(picture.size(), w.ui().chartWidget->size());
    EXPECT_GT(DrawnPixels(picture), 1000);
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(picture.format()), picture);
}

// Units chosen in the main window before Open carry into the window. Switching back to metric
// inside the window changes the program-wide UnitSystem and the main menu too, converts txthb so
// it still matches the main box, and does not mark the chart stale.
TEST_F(LossWindowTest, EnglishUnitsFollowTheProgram) {
    ui().mnuUnitsEnglish->trigger();
    GraphForm& w = Open();
    EXPECT_TRUE(w.ui().mnuUnitsEnglish->isChecked());
    EXPECT_EQ(w.ui().Label10->text(), QStringLiteral("ft"));
    EXPECT_EQ(w.ui().txthb->text(), ui().txthb->text());
    EXPECT_TRUE(w.Inputs().english);
    w.ui().mnuUnitsMetric->trigger();
    EXPECT_FALSE(UnitSystem::Instance().IsEnglish());
    EXPECT_TRUE(ui().mnuUnitsMetric->isChecked());
    EXPECT_TRUE(w.ui().mnuUnitsMetric->isChecked());
    EXPECT_FALSE(w.ui().mnuUnitsEnglish->isChecked());
    EXPECT_EQ(w.ui().Label11->text(), QStringLiteral("m"));
    EXPECT_EQ(w.ui().txthb->text(), ui().txthb->text());
    EXPECT_FALSE(w.IsStale());
}

TEST_F(LossWindowTest, TheGraphMenuOpensTheWindowModally) {
    QString seen;
    // The zero-time timer fires inside the modal loop that the menu's trigger runs. It edits the
    // window and closes it, so after trigger returns, the main box shows the value handed back. If
    // no GraphForm is modal, seen stays empty and the check fails.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* w = qobject_cast<GraphForm*>(modal)) {
            seen = w->windowTitle();
            w->ui().txtFreq->setText(QStringLiteral("777.0"));
            w->close();
        }
    });
    ui().mnuGraphdBloss->trigger();
    EXPECT_EQ(seen, QStringLiteral("dB Loss Graph"));
    EXPECT_EQ(ui().txtFreq->text(), QStringLiteral("777.0"));
}

TEST_F(LossWindowTest, EscapeHandsTheInputsBackToo) {
    GraphForm& w = Open();
    w.ui().txtPctTime->setText(QStringLiteral("90"));
    // reject, the path Escape takes, hands the inputs back just as close does.
    w.reject();
    EXPECT_EQ(ui().txtPctTime->text(), QStringLiteral("90"));
}

TEST_F(LossWindowTest, AnUnregisteredChartLeavesAUsableWindow) {
    // Unregistering the chart's server from the program folder makes the chart creation at load
    // fail.
    ASSERT_EQ(automation::UnregisterServer(
                  (QCoreApplication::applicationDirPath() + QStringLiteral("/libzent.so")).toStdString()),
              automation::S_OK);
    GraphForm& w = Open();
    EXPECT_EQ(w.chart(), nullptr);
    fileAnswers_ = {tempDir() + QStringLiteral("/none.wmf")};
    w.menus().mnuFileSave->trigger();
    w.ui().cmdUpdateGraph->click();
    w.menus().mnuFileCopyToReportLog->trigger();
    // None of Save, Update or Copy asks for a file when there is no chart, and close still hands
    // the inputs back.
    EXPECT_EQ(fileQuestions_, 0);
    w.close();
    EXPECT_EQ(ui().txtFreq->text(), w.ui().txtFreq->text());
}

} // namespace
