// A short, corrupt or hostile stream is refused whole and leaves the live model as it was.

#include "ArrayProperties.h"
#include "ChartLimits.h"
#include "FakeEngineLink.h"
#include "PropertyStream.h"
#include "StreamLayout.h"

#include <gtest/gtest.h>
#include <random>

using namespace chart;
using charttest::FakeEngineLink;
using charttest::NestedBlobIndex;
using charttest::ReplaceBlob;
using charttest::WalkStream;
using Bytes = std::vector<std::uint8_t>;

namespace {

// The fixture keeps two streams. `before` is the live model as saved after its edits, so any
// change a refused load makes shows up byte for byte. `stored` comes from a second model whose set
// 1 has 2 X values and 3 groups with 6 Y values (2 × 3), so that stream is whole and consistent.
class StreamRefusal : public ::testing::Test {
protected:
    StreamRefusal() : live(nullptr, &link) {
        live.TitleString[0] = "Live chart";
        live.DataSet[0] = 42;
        before = SavePropertyStream(live, ControlExtent{});
        CChartModel other(nullptr, nullptr);
        other.TitleString[0] = "Stored chart";
        other.SDataNumGroups[1] = 3;
        other.SDataXData[1] = {1, 2};
        other.SDataYData[1] = {1, 2, 3, 4, 5, 6};
        stored = SavePropertyStream(other, ControlExtent{});
    }

    // A refusal must do three things: make the load return false, leave a resave equal to
    // `before`, and leave the fake link with no deletions, so the engine is never touched.
    void ExpectRefused(const Bytes& stream, const std::string& what) {
        EXPECT_FALSE(LoadPropertyStream(live, stream.data(), stream.size())) << what;
        EXPECT_EQ(SavePropertyStream(live, ControlExtent{}), before) << what;
        EXPECT_TRUE(link.deleted.empty()) << what;
    }

    // `s` is taken by value and overwritten from `at` on, so the caller must keep `at +
    // bytes.size()` within the stream.
    static Bytes Patched(Bytes s, std::size_t at, const Bytes& bytes) {
        std::copy(bytes.begin(), bytes.end(), s.begin() + static_cast<std::ptrdiff_t>(at));
        return s;
    }

    charttest::FakeEngineLink link;
    CChartModel live;
    Bytes before;
    Bytes stored;
};

} // namespace

// Every proper prefix is tried, from length 0 up to `stored.size() - 1`. The ASSERT stops at the
// first prefix that loads and prints its length, and the live model is checked once after all of
// them.
TEST_F(StreamRefusal, EveryTruncationIsRefused) {
    for (std::size_t length = 0; length < stored.size(); ++length) {
        const Bytes cut(stored.begin(), stored.begin() + static_cast<std::ptrdiff_t>(length));
        ASSERT_FALSE(LoadPropertyStream(live, cut.data(), cut.size())) << length;
    }
    EXPECT_EQ(SavePropertyStream(live, ControlExtent{}), before);
    EXPECT_TRUE(link.deleted.empty());
}

// The offsets come from walking the intact stream, so each patch lands on the field its label
// names. Each case patches a fresh copy of `stored`, so only one field is corrupt at a time.
TEST_F(StreamRefusal, HugeCountsAndLengthsAreRefusedBeforeAllocating) {
    const auto layout = WalkStream(stored);
    const std::size_t firstBlob = layout.blobs[0].offset;
    const std::size_t xBlob = layout.blobs[NestedBlobIndex(0, 1)].offset;
    const std::size_t legend = layout.scalarOffsets[46];
    ExpectRefused(Patched(stored, firstBlob, {0xFF, 0xFF, 0xFF, 0xFF}), "blob byte count");
    ExpectRefused(Patched(stored, firstBlob + 4, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), "element count");
    ExpectRefused(Patched(stored, xBlob + 4, {0xFF, 0xFF, 0x00, 0x00, 0x00, 0x10}), "double count");
    // This count is small, but it is still more than the blob's bytes can hold.
    ExpectRefused(Patched(stored, firstBlob + 4, {33, 0}), "count past the blob");
    ExpectRefused(Patched(stored, legend, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), "string length");
    ExpectRefused(Patched(stored, legend, {0xFF, 0xFE, 0xFF}), "wide-string mark");
    const std::size_t names = layout.blobs[52].offset; // SDataName
    ExpectRefused(Patched(stored, names + 4, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}), "string count");
}

// Past the groups a container may put, the stream must hold every group's values: a few bytes may
// not ask a draw for any memory at all. The refusal names the set and what it counts.
TEST_F(StreamRefusal, AGroupCountFarBeyondItsValuesIsRefusedNamingIt) {
    CChartModel other(nullptr, nullptr);
    // 0x7FFFFFFF is 2,147,483,647, the figure the message must show with its thousands separators.
    other.SDataNumGroups[0] = 0x7FFFFFFF;
    const Bytes s = SavePropertyStream(other, ControlExtent{});
    // The load has to throw `ChartTooLarge`. Returning at all, true or false, counts as a failure.
    try {
        LoadPropertyStream(live, s.data(), s.size());
        ADD_FAILURE() << "loaded";
    } catch (const ChartTooLarge& refused) {
        EXPECT_NE(std::string(refused.what()).find("The chart's data set 0 counts 2,147,483,647 groups"),
                  std::string::npos)
            << refused.what();
    }
    EXPECT_EQ(SavePropertyStream(live, ControlExtent{}), before);
    EXPECT_TRUE(link.deleted.empty());
}

TEST_F(StreamRefusal, GarbageIsRefused) {
    // A fixed seed repeats the same 200 streams on every run, with lengths from 0 to 4095 bytes.
    std::mt19937 random(1234);
    for (int round = 0; round < 200; ++round) {
        Bytes garbage(random() % 4096);
        for (auto& b : garbage) {
            b = static_cast<std::uint8_t>(random());
        }
        ExpectRefused(garbage, "garbage " + std::to_string(round));
    }
}

TEST_F(StreamRefusal, FlippedBytesNeverBreakTheModel) {
    std::mt19937 random(99);
    for (int round = 0; round < 300; ++round) {
        Bytes s = stored;
        // XOR with a value from 1 to 255 always changes the chosen byte.
        s[random() % s.size()] ^= static_cast<std::uint8_t>(1 + random() % 255);
        CChartModel target(nullptr, nullptr);
        bool loaded = false;
        try {
            loaded = LoadPropertyStream(target, s.data(), s.size());
        } catch (const ChartTooLarge&) {
            // a group count past 16 without its values: refused with its reason
        }
        // A flipped stream may still load, but then it must keep the model's rules: each set's
        // point count lies between 0 and its X values, and there are exactly 4 axis minima.
        if (loaded) {
            for (int i = 0; i < kSetCount; ++i) {
                ASSERT_GE(target.SDataNumPlotPoints[i], 0);
                ASSERT_LE(static_cast<std::size_t>(target.SDataNumPlotPoints[i]),
                          target.SDataXData[i].size());
            }
            ASSERT_EQ(target.AxisMin.size(), 4u);
        }
    }
}
