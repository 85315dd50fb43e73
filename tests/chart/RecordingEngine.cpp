// A stand-in for the charting engine that writes down every call the chart build makes, with its
// arguments, in order. Handles are handed out 1, 2, 3, ... in call order; data sets keep their
// values so the range queries answer as the engine would (finite values only).

#include "RecordingEngine.h"

#include <Kestran.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace charttest {

namespace {

// The whole state of one recording, replaced as a unit by ResetRecording; every engine function
// below reads or writes it through R().
struct Recorder {
    // One text line per recorded call, in the order the calls came, as built by Call.
    std::vector<std::string> calls;
    // Shared by data sets, axes, plots, titles, legends and cursors alike, so a handle counts
    // every such call before it: after a reset, CreateDataset gets 1 and a following AddXAxis gets
    // 2.
    int nextHandle = 1;
    // Keyed by data set handle; the values are copied at creation, and a group set's Y vector
    // holds count * groups values, point by point.
    std::map<int, std::pair<std::vector<double>, std::vector<double>>> sets; // x, y
    // Group count per data set handle, 1 for a plain set; the stacked range query steps through Y
    // by it.
    std::map<int, int> groups;
    // The answer every EngineAutoScale call writes back, for X and Y alike.
    AutoScaleAnswer autoScale;
};

// Function-local static: one recorder for the process, built on first use, shared by every engine
// function here.
Recorder& R() {
    static Recorder recorder;
    return recorder;
}

// std::to_chars without a format gives the shortest text that reads back to the same double, e.g.
// 0.1 gives "0.1" and 1e20 gives "1e+20", so recorded numbers compare exactly.
std::string Num(double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// No padding and lowercase digits: 255 is written "0xff".
std::string Hex(kestran::ColorRef c) {
    std::ostringstream out;
    out << "0x" << std::hex << c;
    return out.str();
}

// Space-separated inside brackets: {1, 2.5} gives "[1 2.5]", and n of 0 gives "[]".
std::string List(const double* v, int n) {
    std::string out = "[";
    for (int i = 0; i < n; ++i) {
        out += (i ? " " : "") + Num(v[i]);
    }
    return out + "]";
}

// The same bracket form for integers.
std::string List(const int* v, int n) {
    std::string out = "[";
    for (int i = 0; i < n; ++i) {
        out += (i ? " " : "") + std::to_string(v[i]);
    }
    return out + "]";
}

// The same bracket form for colours, each in the Hex form.
std::string List(const kestran::ColorRef* v, int n) {
    std::string out = "[";
    for (int i = 0; i < n; ++i) {
        out += (i ? " " : "") + Hex(v[i]);
    }
    return out + "]";
}

// The lines of a block up to its last non-empty one, and its slot count.
std::string Block(const char* block, int slotCount) {
    // The block holds slotCount fixed slots of 42 bytes; last ends up one past the highest
    // non-empty slot, so trailing empty slots are dropped while empty slots before it stay as
    // empty entries.
    int last = 0;
    for (int i = 0; i < slotCount; ++i) {
        // A slot counts as empty when its first byte is NUL.
        if (block[i * 42] != '\0') {
            last = i + 1;
        }
    }
    std::string out = "{";
    for (int i = 0; i < last; ++i) {
        // Each slot is read up to its first NUL; slots "A", "", "B", "" with slotCount 4 give
        // "{A||B}/4".
        out += (i ? "|" : "") + std::string(block + i * 42);
    }
    // The slot count is kept after the slash so dropped trailing slots still show in the record.
    return out + "}/" + std::to_string(slotCount);
}

// One line per call: the name without its "Engine" prefix, then the arguments.
template <typename... T> void Call(const char* name, const T&... args) {
    // The fold below puts a space before the first argument and ", " before each later one, so
    // Call("SetTickSizes", "90", "5", "3") records "SetTickSizes 90, 5, 3"; with no arguments the
    // line is the bare name.
    std::string line = name;
    [[maybe_unused]] const char* separator = " ";
    ((line += separator + std::string(args), separator = ", "), ...);
    R().calls.push_back(line);
}

// I, D, S and Dc turn each argument kind into its recorded text, so every call line formats
// numbers the same way.
std::string I(int v) {
    return std::to_string(v);
}
std::string D(double v) {
    return Num(v);
}
// Quotes the text; a null pointer records the same as an empty string.
std::string S(const char* text) {
    return std::string("\"") + (text ? text : "") + "\"";
}
// Only whether the context is null is recorded: null shows as dc, any other value as dc?.
std::string Dc(EngineDC dc) {
    return dc == nullptr ? "dc" : "dc?";
}

// Post-increment: the first handle after a reset is 1.
int NewHandle() {
    return R().nextHandle++;
}

// Minimum and maximum over finite values only, NaN and infinities skipped: {NaN, 3, -1} gives -1
// and 3 with result 1; with no finite value it returns 0 and leaves min and max untouched.
EngineBool Range(const std::vector<double>& v, double* min, double* max) {
    bool any = false;
    for (double d : v) {
        if (std::isfinite(d)) {
            *min = any ? std::min(*min, d) : d;
            *max = any ? std::max(*max, d) : d;
            any = true;
        }
    }
    return any ? 1 : 0;
}

} // namespace

// A fresh Recorder clears the calls and stored sets and restarts handles at 1; the answer is set
// after, since the assignment would overwrite it.
void ResetRecording(const AutoScaleAnswer& answer) {
    R() = Recorder();
    R().autoScale = answer;
}

// The reference stays on the recorder's own vector: it sees calls made later, and a reset empties
// it.
const std::vector<std::string>& RecordedCalls() {
    return R().calls;
}

} // namespace charttest

using namespace charttest;
using kestran::ColorRef;

// The handle is taken before the line is recorded; both value arrays are copied so later range
// queries answer from them.
EngineHandle EngineCreateDataset(const char* name, const double* x, const double* y, int count) {
    const int h = NewHandle();
    Call("CreateDataset", S(name), List(x, count), List(y, count), I(count));
    R().sets[h] = {std::vector<double>(x, x + count), std::vector<double>(y, y + count)};
    R().groups[h] = 1;
    return h;
}

// Y is read and recorded as count * groups values, while X has count.
EngineHandle EngineCreateGroupDataset(const char* name, const double* x, const double* y, int count,
                                      int groups) {
    const int h = NewHandle();
    Call("CreateGroupDataset", S(name), List(x, count), List(y, count * groups), I(count), I(groups));
    R().sets[h] = {std::vector<double>(x, x + count), std::vector<double>(y, y + count * groups)};
    R().groups[h] = groups;
    return h;
}

// Asked only after a data set was refused, which the recorder never does.
int EngineGetLastError() {
    return 0;
}

// The stored values stay in sets, so a range query on a deleted handle still answers from them.
EngineBool EngineDeleteDataset(EngineHandle dataset, int flag) {
    Call("DeleteDataset", I(dataset), I(flag));
    return 1;
}

// An unknown handle answers 0 without writing min or max.
EngineBool EngineGetDatasetXRange(EngineHandle dataset, double* min, double* max) {
    Call("GetDatasetXRange", I(dataset));
    return R().sets.count(dataset) ? Range(R().sets[dataset].first, min, max) : 0;
}

// As for X, but over the Y values, all groups together for a group set.
EngineBool EngineGetDatasetYRange(EngineHandle dataset, double* min, double* max) {
    Call("GetDatasetYRange", I(dataset));
    return R().sets.count(dataset) ? Range(R().sets[dataset].second, min, max) : 0;
}

// The set's X range across, its Y range and 0 along the values: the engine's own bar ranges are
// the engine's tests' business.
EngineBool EngineGetDatasetBarRange(EngineHandle dataset, int alongX, int scaleMode, int kind, double width,
                                    int justify, int barType, int groups, double* min, double* max) {
    // Every argument is recorded, but only alongX and the handle shape the answer.
    Call("GetDatasetBarRange", I(dataset), I(alongX), I(scaleMode), I(kind), D(width), I(justify), I(barType),
         I(groups));
    if (!R().sets.count(dataset)) {
        return 0;
    }
    // Any nonzero alongX answers the X range.
    if (alongX != 0) {
        return Range(R().sets[dataset].first, min, max);
    }
    // A copy with 0 added, so the range always reaches 0: Y {3, 5} gives 0 to 5, and {-2, -4}
    // gives -4 to 0.
    std::vector<double> values = R().sets[dataset].second;
    values.push_back(0.0);
    return Range(values, min, max);
}

// Ranges the running totals of each point's groups, from 0.
EngineBool EngineGetDatasetStackedYRange(EngineHandle dataset, int groups, double* min, double* max) {
    Call("GetDatasetStackedYRange", I(dataset), I(groups));
    if (!R().sets.count(dataset)) {
        return 0;
    }
    const std::vector<double>& y = R().sets[dataset].second;
    // The group count stored at creation, not the groups argument, fixes the step between points.
    const int g = R().groups[dataset];
    // 0 enters first, so the range always includes the base the stacks start from.
    std::vector<double> totals = {0.0}; // where the stacks start
    // Steps one point, g values, at a time; a last point with fewer than g values is left out.
    for (std::size_t i = 0; i + std::size_t(g) <= y.size(); i += std::size_t(g)) {
        double total = 0;
        // Each running total enters: g 2, groups 2 and Y {1, 2, 3, -5} give totals 0, 1, 3, 3, -2,
        // so -2 to 3.
        for (int k = 0; k < std::min(groups, g); ++k) {
            total += y[i + std::size_t(k)];
            totals.push_back(total);
        }
    }
    return Range(totals, min, max);
}

// A fixed page handle, not taken from NewHandle, so asking for it does not shift the handles that
// follow.
EngineHandle EngineGetPageOfGraph(EngineHandle) {
    return 90; // the build asks for the page of its graph; the question itself is not recorded
}

// Like every Set call here, it records its arguments and reports success.
EngineBool EngineSetPlotArea(EngineHandle graph, EngineDC dc, double left, double top, double right,
                             double bottom, ColorRef background) {
    Call("SetPlotArea", I(graph), Dc(dc), D(left), D(top), D(right), D(bottom), Hex(background));
    return 1;
}

EngineBool EngineSetTickSizes(EngineHandle page, int major, int minor) {
    Call("SetTickSizes", I(page), I(major), I(minor));
    return 1;
}

EngineBool EngineSetBorderStyle(EngineHandle graph, int style) {
    Call("SetBorderStyle", I(graph), I(style));
    return 1;
}

EngineBool EngineSetScaleTypes(EngineHandle graph, int xMode, int yMode) {
    Call("SetScaleTypes", I(graph), I(xMode), I(yMode));
    return 1;
}

EngineBool EngineSetScale(EngineHandle graph, double xMin, double yMin, double xMax, double yMax) {
    Call("SetScale", I(graph), D(xMin), D(yMin), D(xMax), D(yMax));
    return 1;
}

EngineBool EngineSetAxesIntercepts(EngineHandle graph, double xOfYAxis, double yOfXAxis) {
    Call("SetAxesIntercepts", I(graph), D(xOfYAxis), D(yOfXAxis));
    return 1;
}

// The incoming min and max are recorded, the interval is not; then all three are overwritten with
// the reset's answer.
EngineBool EngineAutoScale(EngineHandle graph, int isX, int scaleMode, double* min, double* max,
                           double* interval, int mode) {
    Call("AutoScale", I(graph), I(isX), I(scaleMode), D(*min), D(*max), I(mode));
    *min = R().autoScale.min;
    *max = R().autoScale.max;
    *interval = R().autoScale.interval;
    return 1;
}

// The axis handle is taken after the line is recorded, from the shared sequence.
EngineHandle EngineAddXAxis(EngineHandle graph, EngineDC dc, double majorInterval, int minorTicks,
                            int tickPosition) {
    Call("AddXAxis", I(graph), Dc(dc), D(majorInterval), I(minorTicks), I(tickPosition));
    return NewHandle();
}

EngineHandle EngineAddYAxis(EngineHandle graph, EngineDC dc, double majorInterval, int minorTicks,
                            int tickPosition) {
    Call("AddYAxis", I(graph), Dc(dc), D(majorInterval), I(minorTicks), I(tickPosition));
    return NewHandle();
}

EngineBool EngineEnableAxis(EngineHandle graph, EngineHandle axis, int enable) {
    Call("EnableAxis", I(graph), I(axis), I(enable));
    return 1;
}

EngineBool EngineAddNumericAxisLabels(EngineHandle graph, EngineDC dc, EngineHandle axis, int position,
                                      int style, int decimals, int reserved1, int reserved2) {
    Call("AddNumericAxisLabels", I(graph), Dc(dc), I(axis), I(position), I(style), I(decimals), I(reserved1),
         I(reserved2));
    return 1;
}

// The label slots are recorded in the Block form.
EngineBool EngineAddStringAxisLabels(EngineHandle graph, EngineDC dc, EngineHandle axis, int position,
                                     int start, const char* block, int slotCount) {
    Call("AddStringAxisLabels", I(graph), Dc(dc), I(axis), I(position), I(start), Block(block, slotCount));
    return 1;
}

EngineBool EngineAddAxisTitle(EngineHandle graph, EngineDC dc, EngineHandle axis, int position,
                              const char* text) {
    Call("AddAxisTitle", I(graph), Dc(dc), I(axis), I(position), S(text));
    return 1;
}

EngineBool EngineAddAxisGrid(EngineHandle graph, EngineHandle axis, int gridType) {
    Call("AddAxisGrid", I(graph), I(axis), I(gridType));
    return 1;
}

EngineBool EngineSetLineAttributes(EngineHandle graph, EngineDC dc, int style, int width, ColorRef color) {
    Call("SetLineAttributes", I(graph), Dc(dc), I(style), I(width), Hex(color));
    return 1;
}

// Takes no graph or context and returns nothing; the attributes are recorded in call order with
// the rest.
void EngineSetTextAttributes(ColorRef color, const char* face, int points, int style) {
    Call("SetTextAttributes", Hex(color), S(face), I(points), I(style));
}

// Each Add call for a plot records its arguments, then hands out the next handle.
EngineHandle EngineAddLinePlot(EngineHandle graph, EngineDC dc, EngineHandle dataset, int areaFill,
                               int spline) {
    Call("AddLinePlot", I(graph), Dc(dc), I(dataset), I(areaFill), I(spline));
    return NewHandle();
}

EngineHandle EngineAddBarPlot(EngineHandle graph, EngineDC dc, EngineHandle dataset, double width,
                              int justify, int barType, ColorRef color, int hatch, int opaque) {
    Call("AddBarPlot", I(graph), Dc(dc), I(dataset), D(width), I(justify), I(barType), Hex(color), I(hatch),
         I(opaque));
    return NewHandle();
}

EngineHandle EngineAddScatterPlot(EngineHandle graph, EngineDC dc, EngineHandle dataset, int shape,
                                  ColorRef color, int size, int filled, int drop) {
    Call("AddScatterPlot", I(graph), Dc(dc), I(dataset), I(shape), Hex(color), I(size), I(filled), I(drop));
    return NewHandle();
}

EngineHandle EngineAddLineMarkerPlot(EngineHandle graph, EngineDC dc, EngineHandle dataset, int shape,
                                     ColorRef color, int size, int filled) {
    Call("AddLineMarkerPlot", I(graph), Dc(dc), I(dataset), I(shape), Hex(color), I(size), I(filled));
    return NewHandle();
}

// Colours, hatches and opacities each hold count entries, one per group.
EngineHandle EngineAddGroupBarPlot(EngineHandle graph, EngineDC dc, EngineHandle dataset, double width,
                                   int justify, int barType, int kind, const ColorRef* colors,
                                   const int* hatches, const int* opaque, int count) {
    Call("AddGroupBarPlot", I(graph), Dc(dc), I(dataset), D(width), I(justify), I(barType), I(kind),
         List(colors, count), List(hatches, count), List(opaque, count));
    return NewHandle();
}

EngineHandle EngineAddFloatingBarPlot(EngineHandle graph, EngineDC dc, EngineHandle dataset, double width,
                                      int justify, int barType, ColorRef color, int hatch, int opaque) {
    Call("AddFloatingBarPlot", I(graph), Dc(dc), I(dataset), D(width), I(justify), I(barType), Hex(color),
         I(hatch), I(opaque));
    return NewHandle();
}

EngineHandle EngineAddStackedLinePlot(EngineHandle graph, EngineDC dc, EngineHandle dataset, int areaFill,
                                      const int* styles, const int* widths, const ColorRef* colors,
                                      int count) {
    Call("AddStackedLinePlot", I(graph), Dc(dc), I(dataset), I(areaFill), List(styles, count),
         List(widths, count), List(colors, count));
    return NewHandle();
}

EngineHandle EngineAddHighLowClosePlot(EngineHandle graph, EngineDC dc, EngineHandle dataset, int shape,
                                       ColorRef closeColor, int size, int filled) {
    Call("AddHighLowClosePlot", I(graph), Dc(dc), I(dataset), I(shape), Hex(closeColor), I(size), I(filled));
    return NewHandle();
}

EngineHandle EngineAddErrorBarPlot(EngineHandle graph, EngineDC dc, EngineHandle dataset, int capSize) {
    Call("AddErrorBarPlot", I(graph), Dc(dc), I(dataset), I(capSize));
    return NewHandle();
}

// Values, fills, borders, hatches and explode distances each hold count entries.
EngineHandle EngineAddPieChart(EngineHandle graph, EngineDC dc, const double* values, int count, int mode,
                               int numericStyle, int numbersOutside, double diameter, double centreX,
                               double centreY, const ColorRef* fills, const ColorRef* borders,
                               const int* hatches, const double* explode) {
    Call("AddPieChart", I(graph), Dc(dc), List(values, count), I(count), I(mode), I(numericStyle),
         I(numbersOutside), D(diameter), D(centreX), D(centreY), List(fills, count), List(borders, count),
         List(hatches, count), List(explode, count));
    return NewHandle();
}

// Refers to the pie by the handle AddPieChart returned.
EngineBool EngineAddPieLabels(EngineHandle graph, EngineHandle pie, const char* block, int slotCount) {
    Call("AddPieLabels", I(graph), I(pie), Block(block, slotCount));
    return 1;
}

EngineHandle EngineAddTitle(EngineHandle graph, EngineDC dc, const char* text, double x, double y, int anchor,
                            int reserved) {
    Call("AddTitle", I(graph), Dc(dc), S(text), D(x), D(y), I(anchor), I(reserved));
    return NewHandle();
}

// The legend text comes as a slot block, recorded in the Block form.
EngineHandle EngineAddSimpleLegend(EngineHandle graph, EngineDC dc, double left, double top, double right,
                                   double bottom, ColorRef borderColor, int borderThickness,
                                   ColorRef fontColor, ColorRef background, int horizontal, const char* block,
                                   int slotCount) {
    Call("AddSimpleLegend", I(graph), Dc(dc), D(left), D(top), D(right), D(bottom), Hex(borderColor),
         I(borderThickness), Hex(fontColor), Hex(background), I(horizontal), Block(block, slotCount));
    return NewHandle();
}

// As the simple legend, plus the plot handle whose groups it names, recorded last.
EngineHandle EngineAddGroupLegend(EngineHandle graph, EngineDC dc, double left, double top, double right,
                                  double bottom, ColorRef borderColor, int borderThickness,
                                  ColorRef fontColor, ColorRef background, int horizontal, const char* block,
                                  int slotCount, EngineHandle plot) {
    Call("AddGroupLegend", I(graph), Dc(dc), D(left), D(top), D(right), D(bottom), Hex(borderColor),
         I(borderThickness), Hex(fontColor), Hex(background), I(horizontal), Block(block, slotCount),
         I(plot));
    return NewHandle();
}

// Records the axis handles the cursor is tied to.
EngineHandle EngineAddDataCursor(EngineHandle graph, EngineDC dc, int kind, EngineHandle xAxis,
                                 EngineHandle yAxis, int size, int width, int style, ColorRef color) {
    Call("AddDataCursor", I(graph), Dc(dc), I(kind), I(xAxis), I(yAxis), I(size), I(width), I(style),
         Hex(color));
    return NewHandle();
}

// What zoom asks of the engine: nothing to read, so every read-back answers 0.
EngineBool EngineGetRubberBandRect(double*, double*, double*, double*) {
    Call("GetRubberBandRect");
    return 0;
}

// The output pointers are neither recorded nor written; the result 0 reports nothing read.
EngineBool EngineDeviceToWorld(EngineHandle graph, EngineHandle xAxis, EngineHandle yAxis, double*, double*) {
    Call("DeviceToWorld", I(graph), I(xAxis), I(yAxis));
    return 0;
}

// Records the axis asked about; the tick outputs are left unwritten.
EngineBool EngineGetAxisTicks(EngineHandle graph, EngineHandle axis, double*, int*, int*) {
    Call("GetAxisTicks", I(graph), I(axis));
    return 0;
}

// Records the axis asked about; the scale outputs are left unwritten.
EngineBool EngineGetAxisScale(EngineHandle graph, EngineHandle axis, double*, double*, double*) {
    Call("GetAxisScale", I(graph), I(axis));
    return 0;
}
