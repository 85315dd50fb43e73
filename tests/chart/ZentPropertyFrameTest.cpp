// The control opens its property pages on the double click its settings name, and what the user
// applies there reaches the chart.
#include "CPropertyFrame.h"
#include "CZENTCtrl.h"
#include "ErrorSink.h"
#include "PageDialogs.h"
#include "PageFactory.h"

#include <Kestran.h>
#include <MessageBox.h>

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <new>

namespace {

// The event is delivered with sendEvent, so the control handles the double click before this
// returns; the global position comes from mapping the local point through the widget.
void DoubleClick(QWidget& widget, QPoint at) {
    QMouseEvent event(QEvent::MouseButtonDblClick, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

TEST(ZentPropertyFrame, DoubleClickOpensThePagesAndOkWritesTheChart) {
    CZENTCtrl control;
    control.resize(300, 300);
    // EventShowPropPage takes the setting the double click below must match, and EventZoomReset is
    // set to 0 so that setting is the only one given a value for this gesture.
    control.Model().EventShowPropPage = 515;
    control.Model().EventZoomReset = 0;
    // grab() paints the control offscreen once before it is clicked.
    control.grab();

    bool sawFrame = false;
    // The frame is modal, so the double click does not return until it closes; this zero timer,
    // queued first, runs inside the frame's own event loop, finds it as the active modal widget,
    // edits it and presses OK. If no frame opened, the lambda returns at the assertion and
    // sawFrame stays false.
    QTimer::singleShot(0, [&] {
        auto* frame = dynamic_cast<pages::CPropertyFrame*>(QApplication::activeModalWidget());
        ASSERT_NE(frame, nullptr);
        sawFrame = true;
        EXPECT_EQ(frame->Tabs()->count(), 11);
        auto* top = frame->findChild<QLineEdit*>(QStringLiteral("IDC_339"));
        ASSERT_NE(top, nullptr);
        // setText alone does not emit textEdited, so the signal is emitted by hand as typing would
        // emit it, and the page sees a user edit.
        top->setText(QStringLiteral("0.3"));
        emit top->textEdited(top->text());
        frame->OkButton()->click();
    });
    DoubleClick(control, QPoint(150, 150));

    EXPECT_TRUE(sawFrame);
    // After OK, the value typed on the page is in the model.
    EXPECT_DOUBLE_EQ(control.Model().TopPlotArea, 0.3);
}

TEST(ZentPropertyFrame, CancelLeavesTheChartAlone) {
    CZENTCtrl control;
    control.Model().TopPlotArea = 0.15;
    // The same modal pattern, but the frame is cancelled after the edit, so the model must keep
    // 0.15.
    QTimer::singleShot(0, [] {
        auto* frame = dynamic_cast<pages::CPropertyFrame*>(QApplication::activeModalWidget());
        ASSERT_NE(frame, nullptr);
        auto* top = frame->findChild<QLineEdit*>(QStringLiteral("IDC_339"));
        ASSERT_NE(top, nullptr);
        top->setText(QStringLiteral("0.4"));
        emit top->textEdited(top->text());
        frame->CancelButton()->click();
    });
    control.ShowPropertyFrame();
    EXPECT_DOUBLE_EQ(control.Model().TopPlotArea, 0.15);
}

TEST(PrintPage, SaveAsMetafileAsksForANameAndWritesAPlaceableMetafile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.wmf"));
    CZENTCtrl control;
    control.resize(300, 200);
    control.grab(); // the first draw makes the page the metafile is written from
    // The hook supplies the file name in place of a dialog; it is reset to nullptr once the frame
    // has closed.
    EngineSetFileNameHook([&] { return path.toStdString(); });
    QTimer::singleShot(0, [] {
        auto* frame = dynamic_cast<pages::CPropertyFrame*>(QApplication::activeModalWidget());
        // With no frame the timer returns quietly, and the test then fails when it opens the file,
        // since nothing was written.
        if (frame == nullptr) {
            return;
        }
        // The Print page's button writes the metafile; reject() then ends the modal loop of
        // ShowPropertyFrame, and the file is expected even though the frame is cancelled.
        frame->Page(pages::PageKind::Print)->ControlAs<QPushButton>(337)->click();
        frame->reject();
    });
    control.ShowPropertyFrame();
    EngineSetFileNameHook(nullptr);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file must begin with the four bytes compared here, and its size over 100 bytes shows
    // more than a header was written.
    EXPECT_EQ(file.read(4), QByteArray("\xD7\xCD\xC6\x9A", 4));
    EXPECT_GT(file.size(), 100);
}

TEST(PrintPage, SaveAsMetafileTellsTheUserWhenTheFileCannotBeWritten) {
    QTemporaryDir dir;
    CZENTCtrl control;
    control.resize(300, 200);
    control.grab();
    // The name points into a subfolder that was never created, so the file cannot be opened for
    // writing.
    EngineSetFileNameHook([&] { return dir.filePath(QStringLiteral("missing/page.wmf")).toStdString(); });
    msgbox::ClearShownBoxes();
    msgbox::SetTestAnswerer([](const msgbox::ShownBox&) { return msgbox::vbOK; });
    // The Print page is made alone through the factory, with no frame, so the click runs
    // synchronously and its message box is recorded by the test answerer.
    std::unique_ptr<pages::CPropertyPage> page =
        pages::CreatePage(pages::PageKind::Print, control.PageTarget());
    page->OnInitDialog();
    page->ControlAs<QPushButton>(337)->click();
    EngineSetFileNameHook(nullptr);
    msgbox::SetTestAnswerer({});
    ASSERT_EQ(msgbox::ShownBoxes().size(), 1u);
    EXPECT_EQ(msgbox::ShownBoxes()[0].prompt, QStringLiteral("The metafile could not be written."));
}

// The General page's Load in an open frame whose Data page the memory left cannot refresh: the file
// is loaded, and that is what the user is told, with the page that still shows the chart as it was.
TEST(GeneralPage, LoadWhosePageRefreshRunsOutTellsTheFileWasLoaded) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chart.ser"));
    {
        CZENTCtrl saved;
        saved.Model().SDataNumPlotPoints[0] = 7;
        saved.Model().SDataXData[0].assign(7, 1.0);
        saved.Model().SDataYData[0].assign(7, 2.0);
        ASSERT_TRUE(saved.SaveToFile(path));
    }
    class DataPageOutOfMemory : public QObject, public pages::IOpenPage {
    public:
        pages::PageKind Kind() const override { return pages::PageKind::Data; }
        QObject* PageObject() override { return this; }
        // Every reload of this Data page throws std::bad_alloc, as a refresh does when memory runs
        // out.
        void ReloadFromControl() override { throw std::bad_alloc(); }
    } dataPage;
    CZENTCtrl control;
    zenttest::ErrorSink sink;
    control.Advise(&sink);
    std::int16_t set = 0;
    pages::Long enable = 0, type = 0, points = 0, groups = 0;
    QString name;
    chart::DoubleArray x, y;
    // Exchanging data through this page makes it an open Data page of the control, which the load
    // below must refresh; the out-parameters are not checked.
    control.PageTarget().ExchangeDataPage(&dataPage, set, enable, name, type, points, groups, x, y, 0);
    std::unique_ptr<pages::CPropertyPage> general =
        pages::CreatePage(pages::PageKind::General, control.PageTarget());
    general->OnInitDialog();
    pages::SetFileChooser([&](const pages::FileDialogOptions&, QWidget*) { return path; });
    msgbox::ClearShownBoxes();
    msgbox::SetTestAnswerer([](const msgbox::ShownBox&) { return msgbox::vbOK; });
    general->ControlAs<QPushButton>(335)->click();
    msgbox::SetTestAnswerer({});
    pages::SetFileChooser({});
    control.Unadvise(&sink);
    // No message box is shown: the refresh failure reaches the user only as the Error event, and
    // the model holds the 7 points of the file just loaded.
    EXPECT_TRUE(msgbox::ShownBoxes().empty());
    ASSERT_EQ(sink.errors.size(), 1u);
    EXPECT_EQ(sink.errors[0].number, CZENTCtrl::kOutOfMemoryError);
    EXPECT_EQ(sink.errors[0].text, "The chart file " + path.toStdString() +
                                       " was loaded, but there is not enough memory to show it on the open "
                                       "property pages: Data.");
    EXPECT_EQ(control.Model().SDataNumPlotPoints[0], 7);
}

} // namespace
