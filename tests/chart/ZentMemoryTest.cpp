// Allocations that fail, in a process whose address space is limited as `ulimit -v` limits it: a
// put, a load, a draw, the FFT and a data file each end as a refused call with the Error event, and
// the chart keeps what it held; the property frame ends also where no thread can start.
// (AddressSanitizer reserves more address space than any such limit, so this runs in the normal
// build only.)
#include "AddressSpaceLimit.h"
#include "ContainerCalls.h"
#include "CPropertyFrame.h"
#include "CSDataPPg.h"
#include "CZENTCtrl.h"
#include "ErrorSink.h"
#include "ModelExchangeTarget.h"

#include <Kestran.h>
#include <MessageBox.h>

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <new>
#include <numeric>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

using automation::InvokeKind;
using automation::Variant;

namespace {

using zenttest::AddressSpaceLimit;

constexpr std::size_t kHeadroom = 48u << 20;

// How a property frame shown under a limit ended: painted whole (and closed), or refused for memory.
struct FrameEnd {
    bool painted = false;
    bool refused = false;
};

FrameEnd ShowFrameUnder(std::size_t headroom, const std::function<void()>& show) {
    FrameEnd end;
    QTimer::singleShot(0, [&end] {
        if (QWidget* frame = QApplication::activeModalWidget()) {
            end.painted = !frame->grab().isNull();
            frame->close();
        }
    });
    try {
        AddressSpaceLimit limit(headroom);
        show();
    } catch (const std::bad_alloc&) {
        end.refused = true;
    }
    QCoreApplication::processEvents(); // a timer left unfired by a refused frame
    return end;
}

// Below a thread's stack: no thread can start, while the frame itself may still fit.
constexpr std::size_t kNoThreadHeadrooms[] = {5u << 20, 6u << 20, 7u << 20};

[[noreturn]] void ShowFramesWhereNoThreadCanStart() {
    alarm(20); // a frame that hangs ends this process
    bool ok = true;
    // Before any thread of the pool ran, the frame is refused rather than left waiting for one.
    chart::CChartModel model(nullptr, nullptr);
    pages::CModelExchangeTarget target(model);
    const FrameEnd first = ShowFrameUnder(6u << 20, [&] { pages::ShowPropertyFrame(target, nullptr); });
    if (first.painted || !first.refused) {
        std::fprintf(stderr, "a frame was shown with no thread running\n");
        ok = false;
    }
    // A control made with the memory back starts the threads; its frames then end, painted or
    // refused with the Error event.
    CZENTCtrl control;
    zenttest::ErrorSink sink;
    control.Advise(&sink);
    for (std::size_t headroom : kNoThreadHeadrooms) {
        sink.errors.clear();
        const FrameEnd end = ShowFrameUnder(headroom, [&] { control.ShowPropertyFrame(); });
        if (end.painted == (sink.errors.size() == 1)) {
            std::fprintf(stderr, "at %zu MB: painted %d, %zu errors\n", headroom >> 20, end.painted,
                         sink.errors.size());
            ok = false;
        }
    }
    control.Unadvise(&sink);
    std::_Exit(ok ? 0 : 1);
}

class ZentMemory : public ::testing::Test {
protected:
    ZentMemory() {
        control.resize(300, 200);
        control.Advise(&sink);
    }
    ~ZentMemory() override { control.Unadvise(&sink); }

    automation::HRESULT Call(int id, std::vector<Variant> args, Variant* result = nullptr) {
        return control.Invoke(id, InvokeKind::Method, args, result);
    }
    // Set 0 with n points of g groups, through DefineGroupDataSet.
    automation::HRESULT DefineGroups(int n, int g, std::vector<double>& x, std::vector<double>& y) {
        return Call(71, {Variant::I2(0), Variant::Str("Big"), Variant::RefR8(x[0]), Variant::RefR8(y[0]),
                         Variant::I4(n), Variant::I2(static_cast<std::int16_t>(g))});
    }
    // Set 0 as stacked lines of half a million points in 4 groups, across the scale: quick to draw,
    // and more than a few MB to build and draw.
    void DefineStackedLines() {
        const int n = 500'000, g = 4;
        std::vector<double> x(n), y(static_cast<std::size_t>(n) * g);
        for (int i = 0; i < n; ++i) {
            x[i] = 10.0 * i / n;
            for (int k = 0; k < g; ++k) {
                y[static_cast<std::size_t>(i) * g + k] = 1 + std::sin(i * 1e-4 + k);
            }
        }
        ASSERT_EQ(DefineGroups(n, g, x, y), automation::S_OK);
        control.Model().SDataType[0] = 1;
        control.Model().GPlotType[0] = 5;
    }
    void ExpectOneOutOfMemoryError() {
        QCoreApplication::processEvents(); // errors of a paint are told once it is over
        ASSERT_EQ(sink.errors.size(), 1u);
        EXPECT_FALSE(sink.errors[0].text.empty());
    }

    CZENTCtrl control;
    zenttest::ErrorSink sink;
    QTemporaryDir dir;
};

TEST_F(ZentMemory, PutThatCannotBeCopiedIsRefusedAndTheSetStays) {
    const int n = 2'000'000, g = 16;
    std::vector<double> x(n, 1.0), y(static_cast<std::size_t>(n) * g, 2.0);
    {
        AddressSpaceLimit limit(kHeadroom);
        EXPECT_EQ(DefineGroups(n, g, x, y), automation::E_OUTOFMEMORY);
    }
    EXPECT_EQ(control.Model().SDataNumPlotPoints[0], 10); // the demo set
    EXPECT_EQ(control.Model().SDataXData[0].size(), 10u);
    ExpectOneOutOfMemoryError();
}

TEST_F(ZentMemory, DrawThatRunsOutIsToldAndTheProgramGoesOn) {
    const int n = 1'000'000, g = 16;
    {
        std::vector<double> x(n, 1.0), y(static_cast<std::size_t>(n) * g, 2.0);
        ASSERT_EQ(DefineGroups(n, g, x, y), automation::S_OK);
    }
    control.Model().SDataType[0] = 1;
    {
        AddressSpaceLimit limit(kHeadroom);
        control.grab();
    }
    EXPECT_EQ(control.Model().SDataNumPlotPoints[0], n);
    ExpectOneOutOfMemoryError();
    // The set the draw lacks, by its number, name and counts.
    EXPECT_NE(sink.errors[0].text.find("data set 0 \"Big\" of 1,000,000 points in 16 groups"),
              std::string::npos)
        << sink.errors[0].text;
}

// A paint out of memory is told once, and each later paint tries again: with the memory back the
// chart is drawn whole, as UpdateGraph draws it, and the first draw ends with DrawReady.
TEST_F(ZentMemory, PaintOutOfMemoryIsTriedAgainAtTheNextPaint) {
    DefineStackedLines();
    {
        AddressSpaceLimit limit(8u << 20);
        control.grab();
        control.grab();
    }
    ExpectOneOutOfMemoryError();
    EXPECT_EQ(sink.drawReady, 0);
    const QImage retried = control.grab().toImage();
    QCoreApplication::processEvents();
    EXPECT_EQ(sink.errors.size(), 1u);
    EXPECT_EQ(sink.drawReady, 1);
    control.UpdateGraph();
    EXPECT_EQ(retried, control.grab().toImage());
}

// A copy refused for memory leaves the user's clipboard as it was; a copy done holds the chart.
TEST_F(ZentMemory, RefusedCopyLeavesTheClipboard) {
    DefineStackedLines();
    control.grab();
    QClipboard* clipboard = QGuiApplication::clipboard();
    const struct {
        std::size_t headroom;
        bool copied;
    } cases[] = {{2u << 20, false}, {kHeadroom, true}};
    for (const auto& c : cases) {
        clipboard->setText(QStringLiteral("the user's own text"));
        Variant result;
        {
            AddressSpaceLimit limit(c.headroom);
            Call(80, {}, &result);
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(result, Variant::Bool(c.copied));
        EXPECT_EQ(sink.errors.size(), c.copied ? 0u : 1u);
        if (c.copied) {
            EXPECT_EQ(clipboard->image().size(), control.size());
        } else {
            EXPECT_EQ(clipboard->text(), QStringLiteral("the user's own text"));
        }
        sink.errors.clear();
    }
}

TEST_F(ZentMemory, ChartFileTooLargeForMemoryIsRefusedAndTheChartStays) {
    const QString path = dir.filePath("big.ser");
    {
        CZENTCtrl big;
        const int n = 1'000'000, g = 16;
        std::vector<double> x(n, 1.0), y(static_cast<std::size_t>(n) * g, 2.0);
        big.Invoke(71, InvokeKind::Method,
                   {Variant::I2(0), Variant::Str("Big"), Variant::RefR8(x[0]), Variant::RefR8(y[0]),
                    Variant::I4(n), Variant::I2(g)},
                   nullptr);
        ASSERT_TRUE(big.SaveToFile(path));
    }
    Variant result;
    {
        AddressSpaceLimit limit(kHeadroom);
        EXPECT_EQ(Call(75, {Variant::Str(path.toStdString())}, &result), automation::S_OK);
    }
    EXPECT_EQ(result, Variant::Bool(false));
    EXPECT_EQ(control.Model().SDataNumPlotPoints[0], 10);
    ExpectOneOutOfMemoryError();
}

TEST_F(ZentMemory, DataFileTooLargeForMemoryIsRefusedAndTheSetStays) {
    const QString path = dir.filePath("big.txt");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QByteArray rows = QByteArray("1 2 3 4 5 6 7 8\r\n").repeated(200'000);
        for (int i = 0; i < 10; ++i) {
            file.write(rows);
        }
    }
    Variant result;
    {
        AddressSpaceLimit limit(8u << 20);
        EXPECT_EQ(
            Call(73, {Variant::Str(path.toStdString()), Variant::Str("File"), Variant::I2(1), Variant::I2(0)},
                 &result),
            automation::S_OK);
    }
    EXPECT_EQ(result, Variant::Bool(false));
    EXPECT_EQ(control.Model().SDataNumPlotPoints[0], 10);
    ExpectOneOutOfMemoryError();
}

TEST_F(ZentMemory, FftThatRunsOutIsRefused) {
    const long n = 1L << 22;
    std::vector<double> re(n), im(n);
    for (long i = 0; i < n; ++i) {
        re[i] = static_cast<double>(i);
        im[i] = -static_cast<double>(i);
    }
    // The complex and the real transform, and the power spectrum.
    const std::pair<int, Variant> transforms[] = {
        {63, Variant::Bool(false)}, {64, Variant::Bool(false)}, {65, Variant::R8(1.0)}};
    for (const auto& [id, last] : transforms) {
        SCOPED_TRACE(id);
        sink.errors.clear();
        {
            AddressSpaceLimit limit(8u << 20);
            EXPECT_EQ(Call(id, {Variant::RefR8(re[0]), Variant::RefR8(im[0]), Variant::I4(n), last}),
                      automation::E_OUTOFMEMORY);
        }
        long changed = 0; // the caller's values are left as they were
        for (long i = 0; i < n; ++i) {
            changed += re[i] != static_cast<double>(i) || im[i] != -static_cast<double>(i);
        }
        EXPECT_EQ(changed, 0);
        ExpectOneOutOfMemoryError();
    }
}

// Qt's raster engine hands the parts of a large fill to its thread pool and waits for all of them.
// Where no thread can start, the property frame still ends. This runs in a process of its own (a
// death test's child), as a program whose pool has not worked yet.
TEST(ZentMemoryThreads, PropertyFrameEndsWhereNoThreadCanStart) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ShowFramesWhereNoThreadCanStart(), ::testing::ExitedWithCode(0), "");
}

// The control copies the points before the engine makes its set, and the old set goes only once
// the new one is made: under every limit the reconnect is done, or refused with the plot drawing the
// points it drew.
TEST_F(ZentMemory, ReconnectIsDoneOrRefusedWithThePlotAsItWas) {
    const int n = 2'000'000;
    std::vector<double> x(n), y(n, 1.0);
    std::iota(x.begin(), x.end(), 0.0);
    control.grab();
    double shown = 10.0; // the demo set's last X
    int refused = 0;
    for (std::size_t headroom = 40u << 20; headroom <= (120u << 20); headroom += 8u << 20) {
        SCOPED_TRACE(headroom >> 20);
        x.back() = n + static_cast<double>(headroom >> 20);
        automation::HRESULT hr = automation::S_OK;
        {
            AddressSpaceLimit limit(headroom);
            hr = Call(69, {Variant::I2(0), Variant::Str("New"), Variant::RefR8(x[0]), Variant::RefR8(y[0]),
                           Variant::I4(n)});
        }
        QCoreApplication::processEvents();
        Variant maxX;
        Call(57, {Variant::I2(0)}, &maxX);
        if (hr == automation::S_OK) {
            EXPECT_TRUE(sink.errors.empty());
            shown = x.back();
        } else {
            ++refused;
            EXPECT_EQ(hr, automation::E_OUTOFMEMORY);
            EXPECT_EQ(sink.errors.size(), 1u);
        }
        EXPECT_EQ(maxX, Variant::R8(shown));
        EXPECT_EQ(control.Model().SDataNumPlotPoints[0], shown == 10.0 ? 10 : n);
        sink.errors.clear();
    }
    EXPECT_GT(refused, 0);
    EXPECT_NE(shown, 10.0);
}

// Outputs of a drawn chart of a million points in 16 groups, each under limits from a few MB to
// 200 MB above what the process holds: each is done, or refused with one Error, never an abort.
class ZentMemoryBigChart : public ZentMemory {
protected:
    static constexpr int kPoints = 1'000'000;
    static constexpr std::size_t kHeadrooms[] = {2u << 20, 24u << 20, 80u << 20, 200u << 20};

    void SetUp() override {
        std::vector<double> x(kPoints, 1.0), y(static_cast<std::size_t>(kPoints) * 16, 2.0);
        for (int i = 0; i < kPoints; ++i) {
            x[i] = i;
            y[static_cast<std::size_t>(i) * 16] = i % 1000;
        }
        ASSERT_EQ(DefineGroups(kPoints, 16, x, y), automation::S_OK);
        control.grab();
        QCoreApplication::processEvents();
        sink.errors.clear();
    }
    // Done (and nothing told), or refused with the out-of-memory Error and its text.
    void ExpectDoneOrRefused(bool done, std::size_t headroom) {
        QCoreApplication::processEvents();
        SCOPED_TRACE(headroom >> 20);
        if (done) {
            EXPECT_TRUE(sink.errors.empty());
        } else {
            ASSERT_EQ(sink.errors.size(), 1u);
            EXPECT_EQ(sink.errors[0].number, CZENTCtrl::kOutOfMemoryError);
            EXPECT_FALSE(sink.errors[0].text.empty());
        }
        sink.errors.clear();
    }
};

TEST_F(ZentMemoryBigChart, MetafileSaveIsDoneOrRefused) {
    const QString path = dir.filePath("big.wmf");
    for (std::size_t headroom : kHeadrooms) {
        Variant result;
        QFile::remove(path);
        {
            AddressSpaceLimit limit(headroom);
            Call(61, {Variant::I2(2), Variant::Str(path.toStdString())}, &result);
        }
        ExpectDoneOrRefused(result == Variant::Bool(true), headroom);
        EXPECT_EQ(QFile::exists(path), result == Variant::Bool(true));
    }
}

TEST_F(ZentMemoryBigChart, PrintToPdfIsDoneOrRefused) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = dir.filePath("big.pdf");
    printer.setOutputFileName(path);
    EngineSetPrinter(&printer);
    msgbox::SetTestAnswerer([](const msgbox::ShownBox&) { return msgbox::vbOK; });
    for (std::size_t headroom : kHeadrooms) {
        QFile::remove(path);
        automation::HRESULT hr;
        {
            AddressSpaceLimit limit(headroom);
            hr = Call(78, {});
        }
        ExpectDoneOrRefused(hr == automation::S_OK, headroom);
        EXPECT_EQ(QFile::exists(path), hr == automation::S_OK);
    }
    msgbox::SetTestAnswerer(nullptr);
    EngineSetPrinter(nullptr);
}

// With the memory there, the chart prints as stacked bars: what the check before printing counts is
// what is drawn. With the automatic scale most of these bars lie outside it; with a scale that
// holds them all, a million bars stand over a thousand to a dot of the printer, and the print, which
// draws only those that still show, goes through with 150 MB to spare. (The print builds the chart
// on the page the first draw made.)
TEST_F(ZentMemoryBigChart, PrintsToPdfWithTheMemoryThere) {
    control.Model().SDataType[0] = 1;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = dir.filePath("big.pdf");
    printer.setOutputFileName(path);
    EngineSetPrinter(&printer);
    msgbox::SetTestAnswerer([](const msgbox::ShownBox&) { return msgbox::vbOK; });
    struct Case {
        bool wholeScale;
        std::size_t headroom; // 0: no limit
    } cases[] = {{false, 0}, {true, 150u << 20}};
    for (const Case& c : cases) {
        if (c.wholeScale) {
            testsupport::SetAxisRange(control, 0, -1.0, kPoints + 1.0);
            testsupport::SetAxisRange(control, 1, 0, 1100);
        }
        control.UpdateGraph();
        QFile::remove(path);
        std::optional<AddressSpaceLimit> limit;
        if (c.headroom > 0) {
            limit.emplace(c.headroom);
        }
        EXPECT_EQ(Call(78, {}), automation::S_OK);
        limit.reset();
        ExpectDoneOrRefused(true, c.headroom);
        EXPECT_TRUE(QFile::exists(path));
    }
    msgbox::SetTestAnswerer(nullptr);
    EngineSetPrinter(nullptr);
}

TEST_F(ZentMemoryBigChart, PropertyFrameOpensOnTheDataOrIsRefused) {
    // The Data page holds a copy of the set; just past it, Qt's views lay out their rows. (Memory
    // a larger limit let the process take stays with it: the tightest limits go first.)
    std::vector<std::size_t> headrooms;
    const std::size_t copy = sizeof(double) * kPoints * 17;
    for (std::size_t more = 2; more <= 16; more += 2) {
        headrooms.push_back(copy + (more << 20));
    }
    headrooms.insert(headrooms.end(), std::begin(kHeadrooms), std::end(kHeadrooms));
    for (std::size_t headroom : headrooms) {
        int shownRows = -1;
        QTimer::singleShot(0, [&] {
            if (auto* frame = dynamic_cast<pages::CPropertyFrame*>(QApplication::activeModalWidget())) {
                shownRows =
                    static_cast<pages::CSDataPPg*>(frame->Page(pages::PageKind::Data))->Grid()->Rows();
                frame->reject();
            }
        });
        {
            AddressSpaceLimit limit(headroom);
            control.ShowPropertyFrame();
        }
        QCoreApplication::processEvents(); // a timer left unfired by a refused frame
        ExpectDoneOrRefused(shownRows >= 0, headroom);
        if (shownRows >= 0) {
            EXPECT_EQ(shownRows, kPoints + 1);
        }
    }
    EXPECT_EQ(control.Model().SDataNumPlotPoints[0], kPoints);
}

} // namespace
