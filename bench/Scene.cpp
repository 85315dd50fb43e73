/*
 * Builds two benchmark scenes through the engine's calls: a line chart of log-shaped curves on a
 * fixed scale, and a group chart of generated data scaled to what its plot covers. Free helpers
 * supply the X and Y values, pen styles, titles and legend text. EngineChart's constructor makes a
 * page and graph, then one dataset per curve, two axes with labels, titles and grids, the line
 * plots, three titles and a legend. GroupChart fills one group dataset, asks the engine for each
 * axis's auto-scaled range, then adds one stacked-line, floating-bar or group-bar plot. Both
 * destructors delete the page first, then the datasets.
 */
#include "Scene.h"

#include <cmath>
#include <cstring>

namespace scene {

// Spaces the points evenly up to kXMax, starting one step above zero so the log10 in Ys stays
// finite; for 3000 points x runs 0.1, 0.2, … 300. A count of 0 gives an empty vector.
std::vector<double> Xs(int points) {
    std::vector<double> x(static_cast<size_t>(points));
    for (int i = 0; i < points; ++i) {
        x[static_cast<size_t>(i)] = kXMax * (i + 1) / points;
    }
    return x;
}

std::vector<double> Ys(int curve, int points) {
    const std::vector<double> x = Xs(points);
    std::vector<double> y(x.size());
    for (size_t i = 0; i < x.size(); ++i) {
        // Each curve sits 6 dB above the previous one. For curve 0 at i = 0 (x = 0.1): 80 + 0 − 20
        // + 3·sin(0) = 60. For curve 12 at x = 300 the value is about 201.5 before the ripple,
        // above kYMax of 200.
        y[i] = 80 + 6 * curve + 20 * std::log10(x[i]) + 3 * std::sin(double(i) * 0.05 + curve);
    }
    return y;
}

int PenStyle(int curve) {
    // Cycles through five pen styles, so curve 7 takes style 2.
    return curve % 5;
}

QString Title(int t) {
    static const char* const titles[kTitleCount] = {"Path Loss Comparison", "150 MHz, hb 30 m, hm 1 m",
                                                    "Footer"};
    // t must lie in 0..kTitleCount−1; it is not checked.
    return QString::fromLatin1(titles[t]);
}

int TitlePointSize(int t) {
    return t == 0 ? 14 : 9;
}

QString LegendLine(int curve) {
    // Curves are counted from 0 but numbered from 1 in the legend: curve 0 gives "Model 1 curve".
    return QStringLiteral("Model %1 curve").arg(curve + 1);
}

EngineChart::EngineChart(const Spec& spec) {
    page_ = EngineCreatePage("ZENT0", nullptr, "First Graph", "PageMenu", 0xFFFFFF, 10, 0, 0, 0, 0, kWidth,
                             kHeight, nullptr);
    graph_ = EngineCreateGraph(nullptr, page_, 0, 0, 1, 1, 0xFFFFFF, 0, 1, nullptr);
    EngineSetPlotArea(graph_, nullptr, kPlotLeft, kPlotTop, kPlotRight, kPlotBottom, 0xFFFFFF);
    EngineSetTickSizes(page_, 10, 5);
    EngineSetBorderStyle(graph_, 0);
    EngineSetScaleTypes(graph_, 0, 0);
    EngineSetScale(graph_, kXMin, kYMin, kXMax, kYMax);
    EngineSetAxesIntercepts(graph_, kXMin, kYMin);
    const std::vector<double> x = Xs(spec.points);
    for (int c = 0; c < spec.curves; ++c) {
        const std::vector<double> y = Ys(c, spec.points);
        // sets_ is indexed by curve, which the line plots below rely on; all curves share the same
        // X values.
        sets_.push_back(EngineCreateDataset(nullptr, x.data(), y.data(), spec.points));
    }
    for (int axis = 0; axis < 2; ++axis) {
        // Attributes are set before each element is added, so the dotted grey grid pen set at the
        // end of the loop would otherwise carry over to the next axis.
        EngineSetLineAttributes(graph_, nullptr, 0, 1, 0);
        const EngineHandle h = axis == 0 ? EngineAddXAxis(graph_, nullptr, kXStep, kMinorTicks, 0)
                                         : EngineAddYAxis(graph_, nullptr, kYStep, kMinorTicks, 1);
        EngineSetTextAttributes(0, "Arial", 8, 0);
        EngineAddNumericAxisLabels(graph_, nullptr, h, axis == 0 ? 0 : 1, 0, 0, 0, 0);
        EngineSetTextAttributes(0, "Arial", 10, 1);
        EngineAddAxisTitle(graph_, nullptr, h, axis == 0 ? 0 : 1,
                           axis == 0 ? "Distance (km)" : "Path loss (dB)");
        EngineSetLineAttributes(graph_, nullptr, kestran::codes::PenDot, 1, 0xC0C0C0);
        EngineAddAxisGrid(graph_, h, kestran::codes::GridBoth);
    }
    for (int c = 0; c < spec.curves; ++c) {
        EngineSetLineAttributes(graph_, nullptr, PenStyle(c), spec.penWidth, EngineGetPaletteColor(c + 1));
        EngineAddLinePlot(graph_, nullptr, sets_[size_t(c)], 0, 0);
    }
    // Vertical positions as fractions of the page: the main title near the top, the subtitle just
    // above the plot area's top at 0.12, and the footer near the bottom.
    const double ys[kTitleCount] = {0.015, 0.11, 0.985};
    const int anchors[kTitleCount] = {6, 14, 14};
    for (int t = 0; t < kTitleCount; ++t) {
        EngineSetTextAttributes(0, "Arial", TitlePointSize(t), 0);
        EngineAddTitle(graph_, nullptr, Title(t).toLatin1().constData(), 0.5, ys[t], anchors[t], 0);
    }
    // Each curve gets a zero-filled 42-byte slot, so curve 2 starts at byte 84. strncpy copies at
    // most 41 bytes, so the last byte of every slot stays zero and each line is terminated.
    std::vector<char> block(size_t(spec.curves) * 42, '\0');
    for (int c = 0; c < spec.curves; ++c) {
        std::strncpy(block.data() + c * 42, LegendLine(c).toLatin1().constData(), 41);
    }
    EngineSetTextAttributes(0, "Arial", 8, 0);
    EngineAddSimpleLegend(graph_, nullptr, kLegendLeft, kLegendTop, kLegendRight, kLegendBottom, 0, 1, 0,
                          0xFFFFFF, 0, block.data(), spec.curves);
}

EngineChart::~EngineChart() {
    EngineDeletePage(page_);
    for (EngineHandle s : sets_) {
        EngineDeleteDataset(s, 0);
    }
}

namespace {

// What the plot of a group chart covers along one axis, auto-scaled as the control scales it.
void ScaleToGroupPlot(EngineHandle graph, EngineHandle set, const GroupSpec& spec, double (&range)[2][3]) {
    // Row 0 of range is X and row 1 is Y, each holding min, max and step. X is filled first
    // because alongX counts down from 1.
    for (int alongX = 1; alongX >= 0; --alongX) {
        double& lo = range[1 - alongX][0];
        double& hi = range[1 - alongX][1];
        if (spec.code == kStackedLines) {
            if (alongX) {
                EngineGetDatasetXRange(set, &lo, &hi);
            } else {
                EngineGetDatasetStackedYRange(set, spec.groups, &lo, &hi);
            }
        } else {
            EngineGetDatasetBarRange(set, alongX, 0, spec.code, 1.0, kestran::codes::JustifyCentre,
                                     spec.barType, spec.groups, &lo, &hi);
        }
        // The step slot is passed to the engine and also receives its return value.
        range[1 - alongX][2] = EngineAutoScale(graph, alongX, 0, &lo, &hi, &range[1 - alongX][2], 2);
    }
}

} // namespace

GroupChart::GroupChart(const GroupSpec& spec) {
    page_ = EngineCreatePage("ZENT0", nullptr, "First Graph", "PageMenu", 0xFFFFFF, 10, 0, 0, 0, 0, kWidth,
                             kHeight, nullptr);
    graph_ = EngineCreateGraph(nullptr, page_, 0, 0, 1, 1, 0xFFFFFF, 0, 1, nullptr);
    EngineSetPlotArea(graph_, nullptr, kPlotLeft, kPlotTop, kPlotRight, kPlotBottom, 0xFFFFFF);
    EngineSetTickSizes(page_, 10, 5);
    EngineSetBorderStyle(graph_, 0);
    EngineSetScaleTypes(graph_, 0, 0);
    const auto n = static_cast<size_t>(spec.points);
    const auto m = static_cast<size_t>(spec.groups);
    std::vector<double> x(n), y(n * m);
    // A fixed seed makes every run produce the same data. Unsigned arithmetic wraps modulo 2^32,
    // and (noise >> 16)/65536 lies in [0, 1), so the noise term stays within ±0.15.
    unsigned noise = 12345;
    for (size_t i = 0; i < n; ++i) {
        x[i] = double(i + 1);
        for (size_t g = 0; g < m; ++g) {
            noise = noise * 1103515245u + 12345u;
            // Values are stored point by point with the groups innermost: with 16 groups, point 2
            // group 3 is at index 35.
            y[i * m + g] =
                1.0 + 0.5 * std::sin(double(i) * 2e-5 + double(g)) + 0.3 * ((noise >> 16) / 65536.0 - 0.5);
        }
    }
    set_ = EngineCreateGroupDataset(nullptr, x.data(), y.data(), spec.points, spec.groups);
    double range[2][3] = {};
    ScaleToGroupPlot(graph_, set_, spec, range);
    // The scale takes X min, Y min, X max, Y max; the auto-scaled steps become the axes' tick
    // intervals below.
    EngineSetScale(graph_, range[0][0], range[1][0], range[0][1], range[1][1]);
    EngineSetAxesIntercepts(graph_, range[0][0], range[1][0]);
    for (int axis = 0; axis < 2; ++axis) {
        EngineSetLineAttributes(graph_, nullptr, 0, 1, 0);
        const EngineHandle h = axis == 0 ? EngineAddXAxis(graph_, nullptr, range[0][2], kMinorTicks, 0)
                                         : EngineAddYAxis(graph_, nullptr, range[1][2], kMinorTicks, 1);
        EngineSetTextAttributes(0, "Arial", 8, 0);
        EngineAddNumericAxisLabels(graph_, nullptr, h, axis == 0 ? 0 : 1, 0, 0, 0, 0);
    }
    std::vector<kestran::ColorRef> colours(m);
    std::vector<int> hatches(m, -1), solid(m, -1), styles(m, 0), widths(m, 1);
    for (size_t g = 0; g < m; ++g) {
        // Only 16 palette entries are used, so group 16 takes the same colour as group 0.
        colours[g] = EngineGetPaletteColor(int(g) % 16);
    }
    if (spec.code == kStackedLines) {
        EngineAddStackedLinePlot(graph_, nullptr, set_, 0, styles.data(), widths.data(), colours.data(),
                                 spec.groups);
    } else if (spec.code == kFloatingBars) {
        // Floating bars are given only the first group's colour.
        EngineAddFloatingBarPlot(graph_, nullptr, set_, 1.0, kestran::codes::JustifyCentre, spec.barType,
                                 colours[0], -1, -1);
    } else {
        EngineAddGroupBarPlot(graph_, nullptr, set_, 1.0, kestran::codes::JustifyCentre, spec.barType,
                              spec.code, colours.data(), hatches.data(), solid.data(), spec.groups);
    }
}

GroupChart::~GroupChart() {
    EngineDeletePage(page_);
    EngineDeleteDataset(set_, 0);
}

} // namespace scene
