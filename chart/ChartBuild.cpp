/*
 * Turns a chart model into engine objects for one graph. OnBuildGraph records the graph handle,
 * clears the memory note and runs a Builder, which walks the model in a fixed order: data sets,
 * plot area, axes and their plots, then titles, legend and data cursors. Each step writes back
 * into the model what later steps read, such as data set and axis handles and the scales that
 * auto-scaling chose. The first data set that cannot be allocated is recorded in one process-wide
 * note, which TakeUndrawnSetText hands only to the same model and then clears.
 */
#include "ChartBuild.h"

#include "ChartAxes.h"
#include "ChartBuildLines.h"
#include "ChartBuildPlots.h"
#include "ChartBuildSteps.h"
#include "ChartLimits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <new>
#include <utility>

namespace chart {

namespace {

using namespace build;

// A set with zero or fewer groups counts as one, so buffer sizes and the choice between a group
// set and a simple set never see zero.
int Groups(const CChartModel& m, int set) {
    return std::max(1, m.SDataNumGroups[U(set)]);
}

// Counts and arrays can disagree after a reconnect or a hand-written stream: never copy past
// what the model holds.
void CopyValues(const DoubleArray& from, DoubleArray& to) {
    // Zeroing first leaves the tail at 0.0 when the model holds fewer values than the buffer: 3
    // values copied into a 5-cell buffer give v0, v1, v2, 0, 0.
    std::fill(to.begin(), to.end(), 0.0);
    std::copy_n(from.begin(), std::min(from.size(), to.size()), to.begin());
}

bool StackedLines(const CChartModel& m, int set) {
    // Stacked lines are a set of type 1 with at least two groups and GPlotType 5; GetDataExtents
    // ranges such a set by its stacked Y totals.
    return m.SDataType[U(set)] == 1 && m.SDataNumGroups[U(set)] >= 2 && m.GPlotType[U(set)] == 5;
}

// The range of set i's bars along an axis, when the set is drawn as bars: plain bars of a simple
// set, group, stacked or floating bars of a group set (the kinds the build hands the engine);
// -1 when it is not.
EngineBool BarRange(const CChartModel& m, int set, int axis, double& lo, double& hi) {
    const std::size_t i = U(set);
    const EngineHandle data = m.DataSet[i];
    // Even axes are X axes, so the engine is told whether the range runs along X.
    const int alongX = axis % 2 == 0 ? 1 : 0;
    const int mode = m.AxisScaleMode[U(axis)];
    // A simple single-group set with SPlotType 1 is ranged with plot code -1 and one group.
    if (m.SDataType[i] == 0 && m.SDataNumGroups[i] == 1 && m.SPlotType[i] == 1) {
        return EngineGetDatasetBarRange(data, alongX, mode, -1, m.SPlotBarWidth[i], m.SPlotBarJustify[i],
                                        m.SPlotBarType[i], 1, &lo, &hi);
    }
    const int code = m.GPlotType[i];
    // A group set with GPlotType 0 to 3 passes that code on as it is, with the group count capped
    // at kGroupCount.
    if (m.SDataType[i] == 1 && m.SDataNumGroups[i] >= 2 && code >= 0 && code <= 3) {
        return EngineGetDatasetBarRange(data, alongX, mode, code, m.GPlotBarWidth[i], m.GPlotBarJustify[i],
                                        m.GPlotBarType[i], std::min(m.SDataNumGroups[i], kGroupCount), &lo,
                                        &hi);
    }
    // -1 tells GetDataExtents to fall back to the plain X, stacked or Y range.
    return -1;
}

// The first set a build could not hand the engine for want of memory. A build runs inside its
// control's paint, which takes the text before any other build can run.
struct UndrawnSet {
    const CChartModel* model = nullptr;
    QString text;
};

UndrawnSet& Undrawn() {
    // The note is a function-local static shared by every model; its model pointer lets
    // TakeUndrawnSetText give it only to the model whose build wrote it.
    static UndrawnSet undrawn;
    return undrawn;
}

void NoteUndrawn(const CChartModel& m, int set) {
    UndrawnSet& undrawn = Undrawn();
    // Only the first set that fails is named; later failures in the same build are dropped.
    if (!undrawn.text.isEmpty()) {
        return;
    }
    const QString& name = m.SDataName[U(set)];
    try {
        // Example: set 3 named "Flow" with 4 groups gives "...for data set 3 "Flow" of <count>
        // points in 4 groups...". An unnamed single-group set drops both the quoted name and the
        // group phrase.
        QString counts = QString::fromStdString(GroupedCount(Points(m, set))) + QStringLiteral(" points");
        if (Groups(m, set) > 1) {
            counts += QStringLiteral(" in %1 groups").arg(Groups(m, set));
        }
        // The note is assigned only once the text is complete, so a bad_alloc while composing it
        // leaves the note empty.
        undrawn = {&m, QStringLiteral("There is not enough memory for data set %1%2 of %3: the chart was "
                                      "not drawn whole.")
                           .arg(set)
                           .arg(name.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(name))
                           .arg(counts)};
    } catch (const std::bad_alloc&) {
        // Not even the text fits: the engine's own text tells the chart was not drawn whole.
    }
}

class Builder {
public:
    Builder(CChartModel& model, EngineHandle graph, EngineDC dc) : m(model), graph_(graph), dc_(dc) {}

    void Run() {
        // The secondary pair (1) and its plots are built before the primary pair (0), so the last
        // scale set on the graph is the primary pair's. The cursors come after the axes because
        // they read the AxisHandle values that BuildAxis stores, and the group legend reads
        // PlotHandle.
        BuildDataSets();
        BuildPlotArea();
        BuildAxes(1);
        BuildPlots(m, graph_, dc_, 1);
        BuildAxes(0);
        BuildPlots(m, graph_, dc_, 0);
        BuildTitles();
        BuildLegend();
        BuildDataCursors();
    }

private:
    void BuildDataSets();
    void BuildPlotArea();
    void BuildAxes(int pair);
    void BuildAxis(int axis, int visibleAxis, bool isX);
    void BuildAxisLabels(int axis);
    void GetDataExtents(int axis, double& min, double& max) const;
    void TrackIntercept(int axis);
    void BuildTitles();
    void BuildLegend();
    int FindFirstGroupOrPie() const;
    void BuildDataCursors();

    CChartModel& m;
    EngineHandle graph_;
    EngineDC dc_;
};

void Builder::BuildDataSets() {
    // First pass: every old engine data set is freed and every used set's buffers are sized before
    // any new set is made. Y holds points times groups, so 100 points in 3 groups take 300 cells.
    for (int i = 0; i < kSetCount; ++i) {
        if (m.DataSet[U(i)] != 0) {
            EngineDeleteDataset(m.DataSet[U(i)], 0);
            m.DataSet[U(i)] = 0;
        }
        const int n = Points(m, i);
        if (n > 0) {
            try {
                m.XRawPlotData[U(i)].assign(U(n), 0.0);
                m.YRawPlotData[U(i)].assign(U(n) * U(Groups(m, i)), 0.0);
            } catch (const std::bad_alloc&) {
                NoteUndrawn(m, i);
                // The failure leaves the build after it is noted, so the caller can still take the
                // text.
                throw;
            }
        }
    }
    for (int i = 0; i < kSetCount; ++i) {
        const int n = Points(m, i);
        if (n <= 0) {
            continue;
        }
        // The buffers get the model's values, zero-padded or cut to the buffer size.
        CopyValues(m.SDataXData[U(i)], m.XRawPlotData[U(i)]);
        CopyValues(m.SDataYData[U(i)], m.YRawPlotData[U(i)]);
        const int groups = Groups(m, i);
        const EngineHandle set = groups > 1 ? EngineCreateGroupDataset(nullptr, m.XRawPlotData[U(i)].data(),
                                                                       m.YRawPlotData[U(i)].data(), n, groups)
                                            : EngineCreateDataset(nullptr, m.XRawPlotData[U(i)].data(),
                                                                  m.YRawPlotData[U(i)].data(), n);
        // The handle is stored even when the engine returned 0. Only an out-of-memory failure is
        // noted, and the build goes on with the next set.
        m.DataSet[U(i)] = StoredHandle(static_cast<std::uint32_t>(set));
        if (set == 0 && EngineGetLastError() == kestran::codes::ErrorOutOfMemory) {
            NoteUndrawn(m, i);
        }
    }
}

void Builder::BuildPlotArea() {
    // Inverted edges are swapped in the model itself, so the corrected area stays for later
    // builds.
    if (m.LeftPlotArea > m.RightPlotArea) {
        std::swap(m.LeftPlotArea, m.RightPlotArea);
    }
    if (m.TopPlotArea > m.BottomPlotArea) {
        std::swap(m.TopPlotArea, m.BottomPlotArea);
    }
    // Width and height are at least 0.1: Left 0.3 and Right 0.3 give a plot area from 0.3 to 0.4.
    const double w = std::max(m.RightPlotArea - m.LeftPlotArea, 0.1);
    const double h = std::max(m.BottomPlotArea - m.TopPlotArea, 0.1);
    EngineSetPlotArea(graph_, dc_, m.LeftPlotArea, m.TopPlotArea, m.LeftPlotArea + w, m.TopPlotArea + h,
                      Color(m.PlotBackgroundColor));
    EngineSetTickSizes(EngineGetPageOfGraph(graph_), m.MajorTickSize, m.MinorTickSize);
    // Border styles above 2 are not passed to the engine.
    if (m.WindowBorderStyle <= 2) {
        EngineSetBorderStyle(graph_, m.WindowBorderStyle);
    }
}

// A set the engine cannot range (no finite value) adds nothing: its absence must not pull the
// scale to 0. Bars are shown whole and standing on their base, stacked lines reach their running
// totals.
void Builder::GetDataExtents(int axis, double& min, double& max) const {
    // Starting at 0 means an axis with no rangeable set gets min = max = 0.
    min = max = 0.0;
    bool first = true;
    for (int i = 0; i < kSetCount; ++i) {
        if (!Drawable(m, i)) {
            continue;
        }
        double lo = 0.0, hi = 0.0;
        const EngineHandle data = m.DataSet[U(i)];
        EngineBool ranged = BarRange(m, i, axis, lo, hi);
        // Bars are tried first on either axis. Otherwise X axes use the X range, and Y axes use
        // the stacked totals for stacked lines or else the plain Y range.
        if (ranged < 0 && axis % 2 == 0) {
            ranged = EngineGetDatasetXRange(data, &lo, &hi);
        } else if (ranged < 0 && StackedLines(m, i)) {
            ranged =
                EngineGetDatasetStackedYRange(data, std::min(m.SDataNumGroups[U(i)], kGroupCount), &lo, &hi);
        } else if (ranged < 0) {
            ranged = EngineGetDatasetYRange(data, &lo, &hi);
        }
        // Only 0 skips a set. The first set that ranges seeds both bounds, so one set from 2 to 8
        // and another from 5 to 12 give 2 to 12.
        if (ranged == 0) {
            continue;
        }
        min = first ? lo : std::min(min, lo);
        max = first ? hi : std::max(max, hi);
        first = false;
    }
}

void Builder::TrackIntercept(int axis) {
    // Called after auto-scaling, so a tracking axis follows the scale just chosen.
    if (m.AxisInterceptTrack[U(axis)] == 0) {
        return;
    }
    // Each axis's partner is the other axis of its pair: 0 with 1, 2 with 3.
    static constexpr std::array<int, 4> kPartner = {1, 0, 3, 2};
    const int partner = kPartner[U(axis)];
    // Primary axes cross at the partner's minimum and secondary axes at its maximum: with
    // AxisMin[0] = -5, a tracking axis 1 gets intercept -5.
    m.AxisIntercept[U(axis)] = axis < 2 ? m.AxisMin[U(partner)] : m.AxisMax[U(partner)];
}

void Builder::BuildAxes(int pair) {
    // A call for pair 1 does nothing unless the model has secondary axes.
    if (pair == 1 && !HasSecondaryAxes(m)) {
        return;
    }
    int xa = 0, ya = 1;
    GetAxisPair(m, pair, xa, ya);
    EngineSetScaleTypes(graph_, m.AxisScaleMode[U(xa)], m.AxisScaleMode[U(ya)]);
    for (int axis : {xa, ya}) {
        // Only axes with AxisAutoAxis set are rescaled from the data; the others keep AxisMin and
        // AxisMax as given.
        if (m.AxisAutoAxis[U(axis)] != 0) {
            double min = 0.0, max = 0.0;
            GetDataExtents(axis, min, max);
            AutoScaleAxis(m, graph_, axis, min, max, 2);
        }
    }
    EngineSetScale(graph_, m.AxisMin[U(xa)], m.AxisMin[U(ya)], m.AxisMax[U(xa)], m.AxisMax[U(ya)]);
    TrackIntercept(xa);
    TrackIntercept(ya);
    EngineSetAxesIntercepts(graph_, m.AxisIntercept[U(ya)], m.AxisIntercept[U(xa)]);
    // The visible index is 2*pair or 2*pair+1 and can differ from xa and ya: enable flags are read
    // at that index, and every other attribute is read at the model axis.
    BuildAxis(xa, 2 * pair, true);
    BuildAxis(ya, 2 * pair + 1, false);
}

void Builder::BuildAxis(int axis, int visibleAxis, bool isX) {
    const std::size_t a = U(axis);
    EngineSetLineAttributes(graph_, dc_, 0, m.AxisLineWidth[a], Color(m.AxisColor[a]));
    const EngineHandle handle =
        isX ? EngineAddXAxis(graph_, dc_, m.AxisMajorTickInterval[a], m.AxisMinorTicks[a], m.AxisTickStyle[a])
            : EngineAddYAxis(graph_, dc_, m.AxisMajorTickInterval[a], m.AxisMinorTicks[a],
                             m.AxisTickStyle[a]);
    // Labels and data cursors of this build read the stored handle.
    m.AxisHandle[a] = StoredHandle(static_cast<std::uint32_t>(handle));
    const std::size_t v = U(visibleAxis);
    // A disabled axis is still added and its handle kept, only hidden. It gets no labels, title or
    // grid.
    if (m.AxisEnable[v] == 0) {
        EngineEnableAxis(graph_, handle, 0);
    }
    if (m.AxisLabelsEnable[v] == 0 || m.AxisEnable[v] == 0) {
        return;
    }
    BuildAxisLabels(axis);
    if (!m.AxisTitleString[a].isEmpty()) {
        SetText(m.AxisTitleColor[a], m.AxisTitleFont[a], m.AxisTitleFontSize[a], m.AxisTitleFontStyle[a]);
        EngineAddAxisTitle(graph_, dc_, handle, m.AxisTitlePos[a], Utf8(m.AxisTitleString[a]).constData());
    }
    if (m.AxisGridEnable[a] != 0) {
        EngineSetLineAttributes(graph_, dc_, m.AxisGridLineStyle[a], m.AxisGridLineWidth[a],
                                Color(m.AxisGridColor[a]));
        EngineAddAxisGrid(graph_, handle, m.AxisGridType[a]);
    }
}

void Builder::BuildAxisLabels(int axis) {
    const std::size_t a = U(axis);
    SetText(m.AxisLabelColor[a], m.AxisLabelFont[a], m.AxisLabelFontSize[a], m.AxisLabelFontStyle[a]);
    const double interval = m.AxisMajorTickInterval[a];
    LineBlock& block = m.AxisLabelBlocks[a];
    // String labels need a tick interval to count their ticks; without one they fall back to numbers.
    if (m.AxisLabelStringsEnable[a] != 0 && !m.AxisLabelStrings[a].isEmpty() && interval != 0.0 &&
        std::isfinite(interval)) {
        // One label per tick across the range, capped at 10001: min 0, max 10 and interval 2 give
        // 5 + 1 = 6 labels. A non-finite quotient gives one label.
        const double ticks = std::fabs((m.AxisMax[a] - m.AxisMin[a]) / interval);
        int count = std::isfinite(ticks) ? static_cast<int>(std::min(ticks, 10000.0)) + 1 : 1;
        // The split block is kept in the model, and NumAxisLabelStrings records the count handed
        // over with it.
        block = SplitLines(m.AxisLabelStrings[a], count);
        m.NumAxisLabelStrings[a] = count;
        EngineAddStringAxisLabels(graph_, dc_, m.AxisHandle[a], m.AxisLabelPos[a], m.AxisLabelStringsStart[a],
                                  block.data(), SlotCount(block));
        return;
    }
    // The numeric path empties the string block so that no stale one is kept.
    LineBlock().swap(block);
    EngineAddNumericAxisLabels(graph_, dc_, m.AxisHandle[a], m.AxisLabelPos[a], m.AxisNumericStyle[a],
                               m.AxisLabelDecs[a], 0, 0);
}

void Builder::BuildTitles() {
    for (int t = 0; t < kTitleCount; ++t) {
        const std::size_t i = U(t);
        if (m.TitleString[i].isEmpty()) {
            continue;
        }
        SetText(m.TitleColor[i], m.TitleFont[i], m.TitleFontSize[i], m.TitleFontStyle[i]);
        // Title 0 sits near the top and is lowered by the border: a thickness of 2 gives y 0.02.
        double y = 0.01 + 0.005 * m.WindowBorderThickness;
        int position = 6;
        if (t == 1) {
            // Title 1 sits 0.01 above the plot area's top edge.
            y = m.TopPlotArea - 0.01;
            position = 14;
        } else if (t == 2) {
            // Title 2 sits near the bottom and is raised by the border: a thickness of 2 gives y
            // 0.98.
            y = 0.99 - 0.005 * m.WindowBorderThickness;
            position = 14;
        }
        EngineAddTitle(graph_, dc_, Utf8(m.TitleString[i]).constData(), 0.5, y, position, 0);
    }
}

int Builder::FindFirstGroupOrPie() const {
    for (int i = 0; i < kSetCount; ++i) {
        const int type = m.SDataType[U(i)];
        // Returns the first drawable set of type 1 or 2, or -1 when there is none.
        if (Drawable(m, i) && (type == 1 || type == 2)) {
            return i;
        }
    }
    return -1;
}

void Builder::BuildLegend() {
    // A disabled legend leaves the previous LegendLineBlock as it was.
    if (m.SLegendEnable == 0) {
        return;
    }
    LineBlock().swap(m.LegendLineBlock);
    // With no strings the block stays empty and no legend is added.
    if (m.SLegendStrings.isEmpty()) {
        return;
    }
    int count = kSetCount;
    m.LegendLineBlock = SplitLines(m.SLegendStrings, count);
    m.LegendLineCount = count;
    SetText(m.SLegendFontColor, m.SLegendFont, m.SLegendFontSize, m.SLegendFontStyle);
    bool simple = false, groupOrPie = false;
    // Legend type 0 needs a drawable type-0 set, and type 1 needs a drawable type-1 or type-2 set;
    // any other legend type adds nothing.
    for (int i = 0; i < kSetCount; ++i) {
        if (Drawable(m, i)) {
            simple = simple || m.SDataType[U(i)] == 0;
            groupOrPie = groupOrPie || m.SDataType[U(i)] == 1 || m.SDataType[U(i)] == 2;
        }
    }
    const char* block = m.LegendLineBlock.data();
    const int slotCount = SlotCount(m.LegendLineBlock);
    if (m.SLegendType == 0 && simple) {
        EngineAddSimpleLegend(graph_, dc_, m.SLegendLeft, m.SLegendTop, m.SLegendRight, m.SLegendBottom,
                              Color(m.SLegendBorderColor), m.SLegendBorderThickness,
                              Color(m.SLegendFontColor), Color(m.SLegendBackgroundColor),
                              m.SLegendOrientation, block, slotCount);
    } else if (m.SLegendType == 1 && groupOrPie) {
        const int k = FindFirstGroupOrPie();
        if (k >= 0) {
            // The group legend is tied to the plot of the first drawable type-1 or type-2 set.
            EngineAddGroupLegend(graph_, dc_, m.SLegendLeft, m.SLegendTop, m.SLegendRight, m.SLegendBottom,
                                 Color(m.SLegendBorderColor), m.SLegendBorderThickness,
                                 Color(m.SLegendFontColor), Color(m.SLegendBackgroundColor),
                                 m.SLegendOrientation, block, slotCount, m.PlotHandle[U(k)]);
        }
    }
}

void Builder::BuildDataCursors() {
    // Only the low 16 bits count, read as signed: 0x0001FFFF gives -1 and 0x00010005 gives 5.
    const auto low16 = [](std::int32_t value) {
        return static_cast<int>(static_cast<std::int16_t>(value & 0xFFFF));
    };
    for (std::size_t c = 0; c < U(kDataCursorCount); ++c) {
        if (m.DataCursorDefined[c] == 0) {
            continue;
        }
        // A nonzero DataCursorAxis ties the cursor to the secondary pair's handles 2 and 3;
        // otherwise it uses 0 and 1.
        const std::size_t xa = m.DataCursorAxis[c] != 0 ? 2 : 0;
        const EngineHandle cursor =
            EngineAddDataCursor(graph_, dc_, m.DataCursorType[c], m.AxisHandle[xa], m.AxisHandle[xa + 1],
                                low16(m.DataCursorSize[c]), low16(m.DataCursorWidth[c]),
                                low16(m.DataCursorStyle[c]), Color(m.DataCursorColor[c]));
        m.DataCursorHandle[c] = StoredHandle(static_cast<std::uint32_t>(cursor));
    }
}

} // namespace

void OnBuildGraph(CChartModel& model, EngineHandle graph, EngineDC dc) {
    model.GraphHandle = StoredHandle(static_cast<std::uint32_t>(graph));
    if (model.EngineLink() != nullptr) {
        // The engine link's context is bound before any engine call of the build.
        model.EngineLink()->BindContext();
    }
    // Clearing the note first makes any text left afterward come from this build alone.
    Undrawn() = {};
    Builder(model, graph, dc).Run();
}

QString TakeUndrawnSetText(const CChartModel& model) {
    UndrawnSet& undrawn = Undrawn();
    // A note written by another model is left for that model.
    if (undrawn.model != &model) {
        return QString();
    }
    // exchange returns the text and resets the note, so a second call gets an empty string.
    return std::exchange(undrawn, {}).text;
}

} // namespace chart
