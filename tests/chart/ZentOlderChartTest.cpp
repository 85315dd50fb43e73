// A chart the previous release saved beyond today's limits is the user's work: it loads and is drawn
// whole when the memory is there, and when it is not the load is refused with the Error event naming
// what the file holds, and the General page tells the user which file was not loaded.
#include "AddressSpaceLimit.h"
#include "CSDataPPg.h"
#include "CZENTCtrl.h"
#include "CZENTPropPage.h"
#include "ErrorSink.h"
#include "PageDialogs.h"
#include "PropertyStream.h"
#include "StreamLayout.h"
#include "ZentTestChart.h"

#include <MessageBox.h>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstring>

namespace {

constexpr std::uint32_t kPoints = 4'000'000, kGroups = 16;

void WriteU32(QFile& file, std::uint32_t value) {
    const char bytes[4] = {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
    file.write(bytes, 4);
}

// One blob of n doubles 0, 1, 2, ... as the previous release wrote it, a million values at a time.
void WriteValues(QFile& file, std::uint32_t n) {
    WriteU32(file, 6 + 8 * n);
    file.write("\xFF\xFF", 2);
    WriteU32(file, n);
    std::vector<double> chunk;
    for (std::uint32_t at = 0; at < n; at += static_cast<std::uint32_t>(chunk.size())) {
        chunk.resize(std::min<std::uint32_t>(1'000'000, n - at));
        for (std::size_t j = 0; j < chunk.size(); ++j) {
            chunk[j] = at + j;
        }
        file.write(reinterpret_cast<const char*>(chunk.data()), static_cast<qint64>(chunk.size() * 8));
    }
}

// Set 0 of 4,000,000 points in 16 groups: 68,000,000 values, 544 MB, written blob by blob so the
// test holds none of it.
void WriteOlderChart(const QString& path) {
    chart::CChartModel model(nullptr, nullptr);
    model.SDataNumPlotPoints[0] = kPoints;
    model.SDataNumGroups[0] = kGroups;
    model.SDataType[0] = 1;
    const std::vector<std::uint8_t> stream = chart::SavePropertyStream(model, chart::ControlExtent{});
    const charttest::StreamLayout layout = charttest::WalkStream(stream);
    const charttest::BlobSpan x = layout.blobs[charttest::NestedBlobIndex(0, 0)];
    const charttest::BlobSpan y = layout.blobs[charttest::NestedBlobIndex(1, 0)];
    const auto bytes = [&](std::size_t from, std::size_t to) {
        return QByteArray(reinterpret_cast<const char*>(stream.data() + from),
                          static_cast<qsizetype>(to - from));
    };
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes(0, x.offset));
    WriteValues(file, kPoints);
    file.write(bytes(x.offset + 4 + x.byteCount, y.offset));
    WriteValues(file, kPoints * kGroups);
    file.write(bytes(y.offset + 4 + y.byteCount, stream.size()));
    ASSERT_TRUE(file.flush());
}

// The General page's Load of `path` into `control`.
void LoadThroughGeneralPage(CZENTCtrl& control) {
    pages::CZENTPropPage page(control.PageTarget());
    page.OnInitDialog();
    page.ControlAs<QPushButton>(335)->click();
}

// The older chart is written once for all tests.
class ZentOlderChart : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = new QTemporaryDir;
        path = dir->filePath("older.SER");
        WriteOlderChart(path);
    }
    static void TearDownTestSuite() {
        delete dir;
        dir = nullptr;
    }
    static inline QTemporaryDir* dir = nullptr;
    static inline QString path;
};

TEST_F(ZentOlderChart, BeyondTodaysLimitsLoadsWhenTheMemoryIsThereAndIsToldWhenNot) {
    msgbox::SetTestAnswerer([](const msgbox::ShownBox&) { return msgbox::vbOK; });
    msgbox::ClearShownBoxes();
    pages::SetFileChooser([&](const pages::FileDialogOptions&, QWidget*) { return path; });
    zenttest::ErrorSink sink;
    {
        CZENTCtrl control;
        control.Advise(&sink);
        LoadThroughGeneralPage(control);
        const chart::CChartModel& m = control.Model();
        EXPECT_EQ(m.SDataNumPlotPoints[0], static_cast<int>(kPoints));
        EXPECT_EQ(m.SDataNumGroups[0], static_cast<int>(kGroups));
        ASSERT_EQ(m.SDataYData[0].size(), std::size_t{kPoints} * kGroups);
        EXPECT_EQ(m.SDataYData[0].back(), kPoints * kGroups - 1.0);
        {
            // Beyond the chart's values, it is renamed on the Data page with every value.
            pages::CSDataPPg data(control.PageTarget());
            data.OnInitDialog();
            data.ControlAs<QLineEdit>(285)->setText("renamed");
            emit data.ControlAs<QLineEdit>(285)->textEdited("renamed");
            EXPECT_TRUE(data.Apply());
            EXPECT_EQ(m.SDataName[0], "renamed");
            ASSERT_EQ(m.SDataYData[0].size(), std::size_t{kPoints} * kGroups);
            EXPECT_EQ(m.SDataYData[0].back(), kPoints * kGroups - 1.0);
        }
        // Such a chart may shrink, never grow.
        const auto put = [&](int set, int points) {
            return control.Invoke(150, automation::InvokeKind::PropertyPut,
                                  {automation::Variant::I2(set), automation::Variant::I4(points)}, nullptr);
        };
        EXPECT_EQ(put(1, 1), automation::E_OUTOFMEMORY);
        EXPECT_EQ(put(0, kPoints - 100'000), automation::S_OK); // 66,300,000 values
        ASSERT_EQ(sink.errors.size(), 1u);
        sink.errors.clear();
        control.Unadvise(&sink);
    }
    EXPECT_TRUE(sink.errors.empty());
    EXPECT_TRUE(msgbox::ShownBoxes().empty());

    CZENTCtrl control;
    control.Advise(&sink);
    {
        zenttest::AddressSpaceLimit limit(static_cast<std::size_t>(QFile(path).size()) + (64u << 20));
        LoadThroughGeneralPage(control);
    }
    control.Unadvise(&sink);
    ASSERT_EQ(sink.errors.size(), 1u);
    EXPECT_EQ(sink.errors[0].number, CZENTCtrl::kOutOfMemoryError);
    EXPECT_NE(sink.errors[0].text.find("68,000,000 values"), std::string::npos) << sink.errors[0].text;
    EXPECT_NE(sink.errors[0].text.find(path.toStdString()), std::string::npos);
    ASSERT_EQ(msgbox::ShownBoxes().size(), 1u);
    EXPECT_EQ(msgbox::ShownBoxes()[0].prompt, "The file was not loaded: " + path);
    EXPECT_EQ(control.Model().SDataNumPlotPoints[0], 10); // the chart stays as it was
    msgbox::SetTestAnswerer({});
    pages::SetFileChooser({});
}

// The engine holds the sets of every chart side by side, as the memory allows: a chart beyond
// today's limits is drawn whole, so is a second control's chart beside it, and a set reconnected
// while the engine still holds the old one.
TEST_F(ZentOlderChart, BeyondTodaysLimitsIsDrawnWholeBesideAnotherChartAndAfterAReconnect) {
    using automation::Variant;
    zenttest::ErrorSink sink;
    const auto call = [](CZENTCtrl& control, int id, std::vector<Variant> args) {
        Variant result;
        EXPECT_EQ(control.Invoke(id, automation::InvokeKind::Method, args, &result), automation::S_OK) << id;
        return result;
    };
    const auto drawn = [&](CZENTCtrl& control, std::int32_t colour) {
        const QImage image = control.grab().toImage();
        QCoreApplication::processEvents(); // errors of a paint are told once it is over
        return zenttest::CountColour(image, QRect(QPoint(0, 0), image.size() * 0.8), colour);
    };
    constexpr std::int32_t kRed = 0x0000FF, kBlue = 0xFF0000;
    CZENTCtrl older;
    older.resize(160, 120);
    older.Advise(&sink);
    ASSERT_EQ(call(older, 75, {Variant::Str(path.toStdString())}), Variant::Bool(true));
    chart::CChartModel& m = older.Model();
    m.GPlotType[0] = 5; // stacked lines
    m.GPlotLineColor[0][0] = kBlue;
    // The first thousand points, where the sixteen lines stand apart.
    testsupport::SetAxisRange(older, 0, 0.0, 1000.0);
    testsupport::SetAxisRange(older, 1, 0.0, 3e5); // point 1000's stack: 256 x 1000 + 120
    EXPECT_GT(drawn(older, kBlue), 50);
    EXPECT_EQ(call(older, 57, {Variant::I2(0)}), Variant::R8(kPoints - 1.0)); // the engine's X range
    EXPECT_EQ(call(older, 59, {Variant::I2(0)}), Variant::R8(kPoints * kGroups - 1.0));

    CZENTCtrl other;
    other.resize(160, 120);
    other.Advise(&sink);
    zenttest::DefineLine(other, kRed);
    EXPECT_GT(drawn(other, kRed), 50);

    std::vector<double> x = {0.0, 1000.0}, y = {1.5e5, 1.5e5};
    call(older, 69,
         {Variant::I2(0), Variant::Str("Level"), Variant::RefR8(x[0]), Variant::RefR8(y[0]), Variant::I2(2)});
    EXPECT_EQ(call(older, 59, {Variant::I2(0)}), Variant::R8(1.5e5));
    EXPECT_GT(drawn(older, kBlue), 50);
    EXPECT_GT(drawn(other, kRed), 50);
    for (const auto& error : sink.errors) {
        ADD_FAILURE() << error.number << " " << error.text;
    }
    older.Unadvise(&sink);
    other.Unadvise(&sink);
}

} // namespace
