/*
 * Implements the control's automation methods. A table pairs each dispatch id with its name, the
 * argument kinds MethodArgs must read and convert, and a handler that works on the ControlParts
 * (model, view, output, mouse). InvokeMethod reads the caller's arguments before any handler runs,
 * then copies the handler's result out only when it returns S_OK. Allocation failures,
 * ChartTooLarge and InvalidCount pass through to the control; any other std::exception becomes
 * DISP_E_EXCEPTION. The handlers that define or reconnect a data set check the set number, then
 * the counts and array lengths, and copy the caller's arrays before they change the model.
 */
#include "ZENTMethods.h"

#include "ChartAxes.h"
#include "ChartDispatch.h"
#include "ChartLimits.h"
#include "ChartMouse.h"
#include "ChartOutput.h"
#include "ChartView.h"
#include "ZENTAboutBox.h"
#include "ZENTModuleState.h"

#include <new>
#include <VariantChange.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <type_traits>

namespace zent {

using automation::HRESULT;
using automation::Variant;

namespace {

using A = Arg;
using M = chart::CChartModel;

// Set numbers run from 0 to kSetCount - 1. Negative numbers are refused as well, so U(set) cannot
// wrap to a huge unsigned index.
bool ValidSet(int set) {
    return set >= 0 && set < chart::kSetCount;
}

// Any non-zero value becomes TRUE, so an engine result of 2 reads as TRUE.
Variant BoolResult(int value) {
    return Variant::Bool(value != 0);
}

// Turns an int index into a container index; callers check that it is not negative first.
std::size_t U(int i) {
    return static_cast<std::size_t>(i);
}

// n points of each array, refused when the caller's arrays are known to be shorter; a count the
// chart cannot hold is refused with its own text first.
HRESULT CheckPoints(const MethodArgs& a, int xArg, int yArg, long long n, long long yFactor) {
    chart::CheckPointCount(n);
    // With no points, no arrays are needed, so a caller may pass empty or missing arrays.
    if (n == 0) {
        return automation::S_OK;
    }
    // Y must hold n * yFactor values; the product is taken in long long. For example, 10 points in
    // 3 groups need 10 X values and 30 Y values.
    if (a.Points(xArg) == nullptr || a.Points(yArg) == nullptr ||
        a.Available(xArg) < U(static_cast<int>(n)) ||
        a.Available(yArg) < static_cast<std::size_t>(n * yFactor)) {
        return automation::E_INVALIDARG;
    }
    return automation::S_OK;
}

// Reads the set (0), name (1), X array (2), Y array (3) and point count (4). The checks run in
// order: index, group count, array lengths, then CheckSetFits. No engine call is made here; only
// the model's arrays change.
HRESULT DefineSet(ControlParts& c, const MethodArgs& a, int groups) {
    const int set = a.L(0);
    const int n = a.L(4);
    if (!ValidSet(set)) {
        return automation::DISP_E_BADINDEX;
    }
    chart::CheckGroupCount(groups, 1);
    if (const HRESULT hr = CheckPoints(a, 2, 3, n, groups); hr != automation::S_OK) {
        return hr;
    }
    M& m = c.model;
    // Each point carries one Y value per group: 100 points in 4 groups make 400 Y values.
    const std::size_t cells = static_cast<std::size_t>(n) * U(groups);
    chart::CheckSetFits(m, set, U(n), cells, groups);
    // The copies are made before anything changes: a failed allocation leaves the set as it was.
    chart::DoubleArray x(a.Points(2), a.Points(2) + n);
    chart::DoubleArray y(a.Points(3), a.Points(3) + cells);
    QString name = a.S(1);
    // The copies are already made and only assignments and swaps follow, so the five fields change
    // together.
    m.SDataNumPlotPoints[U(set)] = n;
    m.SDataName[U(set)].swap(name);
    m.SDataNumGroups[U(set)] = groups;
    m.SDataXData[U(set)].swap(x);
    m.SDataYData[U(set)].swap(y);
    return automation::S_OK;
}

HRESULT UpdateGraph(ControlParts& c, const MethodArgs&, Variant&) {
    c.view.RebuildGraph();
    return automation::S_OK;
}

// Arguments: index, then type, axis, size, width, style and colour. Only the model's settings for
// that cursor are written, the slot is marked defined, and the result is the index passed in.
HRESULT SetDataCursor(ControlParts& c, const MethodArgs& a, Variant& r) {
    const int index = a.L(0);
    if (index < 0 || index >= chart::kDataCursorCount) {
        return automation::DISP_E_BADINDEX;
    }
    BindEngine();
    M& m = c.model;
    const std::size_t i = U(index);
    m.DataCursorType[i] = a.L(1);
    m.DataCursorDefined[i] = 1;
    m.DataCursorAxis[i] = a.L(2);
    m.DataCursorSize[i] = a.L(3);
    m.DataCursorWidth[i] = a.L(4);
    m.DataCursorStyle[i] = a.L(5);
    m.DataCursorColor[i] = a.L(6);
    r = Variant::I4(index);
    return automation::S_OK;
}

HRESULT MoveDataCursor(ControlParts& c, const MethodArgs& a, Variant&) {
    const int index = a.L(0);
    if (index < 0 || index >= chart::kDataCursorCount) {
        return automation::DISP_E_BADINDEX;
    }
    BindEngine();
    // Passes the engine handle held for that cursor, with the new X and Y and the Bool argument as
    // given.
    EngineMoveDataCursor(c.model.GraphHandle, c.model.DataCursorHandle[U(index)], a.D(1), a.D(2), a.B(3));
    return automation::S_OK;
}

// One instantiation per engine sort routine. The Bool argument goes to the engine unchanged, and
// the result is the engine's success.
template <EngineBool (*Sort)(EngineHandle, int)>
HRESULT SortData(ControlParts& c, const MethodArgs& a, Variant& r) {
    if (!ValidSet(a.L(0))) {
        return automation::DISP_E_BADINDEX;
    }
    BindEngine();
    r = BoolResult(Sort(c.model.DataSet[U(a.L(0))], a.B(1)));
    return automation::S_OK;
}

template <EngineBool (*Range)(EngineHandle, double*, double*), bool kMax>
HRESULT DatasetRange(ControlParts& c, const MethodArgs& a, Variant& r) {
    if (!ValidSet(a.L(0))) {
        return automation::DISP_E_BADINDEX;
    }
    BindEngine();
    // The engine's return value is not read. If it leaves the outputs untouched, the result is 0
    // for a minimum and 1 for a maximum.
    double min = 0.0, max = 1.0;
    Range(c.model.DataSet[U(a.L(0))], &min, &max);
    r = Variant::R8(kMax ? max : min);
    return automation::S_OK;
}

HRESULT MarkDataPoint(ControlParts& c, const MethodArgs& a, Variant& r) {
    if (!ValidSet(a.L(0))) {
        return automation::DISP_E_BADINDEX;
    }
    BindEngine();
    r = BoolResult(EngineMarkDataPoint(c.model.DataSet[U(a.L(0))], a.L(1), a.B(2)));
    return automation::S_OK;
}

HRESULT SavePageMeta(ControlParts& c, const MethodArgs& a, Variant& r) {
    r = BoolResult(c.output.SavePageMeta(a.L(0), a.S(1)) ? 1 : 0);
    return automation::S_OK;
}

// The FFT routines work in place on the caller's arrays, so they need references.
HRESULT FftArrays(const MethodArgs& a, double*& re, double*& im) {
    // Writable gives null when an argument is not an array the call may change; either null yields
    // DISP_E_TYPEMISMATCH.
    re = a.Writable(0);
    im = a.Writable(1);
    return re != nullptr && im != nullptr ? automation::S_OK : automation::DISP_E_TYPEMISMATCH;
}

// The routines that work in place: the arrays, the count and one more argument (a window type, a
// direction or a sampling interval).
template <typename Last, EngineBool (*Fft)(double*, double*, long, Last)>
HRESULT FftInPlace(ControlParts&, const MethodArgs& a, Variant&) {
    double *re = nullptr, *im = nullptr;
    if (const HRESULT hr = FftArrays(a, re, im); hr != automation::S_OK) {
        return hr;
    }
    // `Last` decides how argument 3 is read: as a double for the power spectrum's sampling
    // interval, as a long otherwise. The engine's result is not returned.
    if constexpr (std::is_floating_point_v<Last>) {
        Fft(re, im, a.L(2), a.D(3));
    } else {
        Fft(re, im, a.L(2), a.L(3));
    }
    return automation::S_OK;
}

template <double (*Value)(const double*, const double*, long, long)>
HRESULT FftValue(ControlParts&, const MethodArgs& a, Variant& r) {
    const long long count = a.L(2);
    // With a positive count both arrays must hold that many values: a count of 8 with a 6-value
    // second array gives E_INVALIDARG.
    if (count > 0 && (a.Available(0) < static_cast<std::size_t>(count) ||
                      a.Available(1) < static_cast<std::size_t>(count))) {
        return automation::E_INVALIDARG;
    }
    r = Variant::R8(Value(a.Points(0), a.Points(1), a.L(2), a.L(3)));
    return automation::S_OK;
}

HRESULT FftFrequency(ControlParts&, const MethodArgs& a, Variant& r) {
    r = Variant::R8(EngineFFTFrequency(a.L(0), a.D(1), a.L(2)));
    return automation::S_OK;
}

// Takes the same arguments as DefineDataSet, with one Y value per point. A count of 0 returns S_OK
// after the checks and changes nothing.
HRESULT ReconnectDataSet(ControlParts& c, const MethodArgs& a, Variant&) {
    const int set = a.L(0);
    const int n = a.L(4);
    if (!ValidSet(set)) {
        return automation::DISP_E_BADINDEX;
    }
    if (const HRESULT hr = CheckPoints(a, 2, 3, n, 1); hr != automation::S_OK || n == 0) {
        return hr;
    }
    BindEngine();
    M& m = c.model;
    const std::size_t i = U(set);
    // The points become the set's values, so they fit the chart as a definition's do.
    chart::CheckSetFits(m, set, U(n), U(n), 1);
    // x and y are the buffers handed to the engine and are later moved into the raw plot arrays;
    // xValues and yValues become the set's stored values.
    chart::DoubleArray x(a.Points(2), a.Points(2) + n), y(a.Points(3), a.Points(3) + n);
    // Every copy is made before the engine changes: a failed allocation leaves the plot as it was.
    chart::DoubleArray xValues(x), yValues(y);
    // The new set is made before the old one goes, so a set the engine cannot take leaves the plot
    // drawing its points; the engine's error tells the caller why.
    const EngineHandle data = EngineCreateDataset(nullptr, x.data(), y.data(), n);
    if (data == 0) {
        return automation::E_FAIL;
    }
    // The plot is switched to the new set and refreshed before the old set is deleted; a handle of
    // 0 means the set had none.
    EngineSetPlotDataset(m.GraphHandle, m.PlotHandle[i], data);
    EngineRefreshPlot(m.GraphHandle, m.PlotHandle[i], 1);
    if (m.DataSet[i] != 0) {
        EngineDeleteDataset(m.DataSet[i], 0);
    }
    // The model's values follow the points shown, so counts and arrays never disagree.
    m.SDataXData[i].swap(xValues);
    m.SDataYData[i].swap(yValues);
    m.XRawPlotData[i] = std::move(x);
    m.YRawPlotData[i] = std::move(y);
    // The set is recorded with its handle narrowed to 32 bits, one group and the caller's name.
    m.DataSet[i] = chart::StoredHandle(static_cast<std::uint32_t>(data));
    m.SDataNumPlotPoints[i] = n;
    m.SDataNumGroups[i] = 1;
    m.SDataName[i] = a.S(1);
    return automation::S_OK;
}

HRESULT DefineDataSet(ControlParts& c, const MethodArgs& a, Variant&) {
    return DefineSet(c, a, 1);
}

HRESULT DefineGroupDataSet(ControlParts& c, const MethodArgs& a, Variant&) {
    return DefineSet(c, a, a.L(5));
}

// Arguments: X, Y, a long passed to the engine, then four outputs: X, Y, set number and point
// index.
HRESULT GetNearestPoint(ControlParts& c, const MethodArgs& a, Variant& r) {
    BindEngine();
    const M& m = c.model;
    double x = 0.0, y = 0.0;
    EngineHandle data = 0;
    int index = 0;
    const EngineBool found =
        EngineFindNearestPoint(m.GraphHandle, a.D(0), a.D(1), a.L(2), &x, &y, &data, &index);
    // Maps the engine's data-set handle back to its slot. If the handle is 0 or matches no slot,
    // the set number is 0; a handle equal to DataSet[5] gives 5.
    const auto set =
        std::find(m.DataSet.begin(), m.DataSet.end(), chart::StoredHandle(static_cast<std::uint32_t>(data)));
    const int setNumber = data != 0 && set != m.DataSet.end() ? static_cast<int>(set - m.DataSet.begin()) : 0;
    // The outputs are stored whether or not a point was found; the result tells which.
    a.Store(3, x);
    a.Store(4, y);
    a.Store(5, std::int32_t{setNumber});
    a.Store(6, std::int32_t{index});
    r = BoolResult(found);
    return automation::S_OK;
}

// A set outside 0..31 is a file that cannot be read into it: FALSE, as for any other failure.
HRESULT LoadAscii(ControlParts& c, const MethodArgs& a, Variant& r) {
    QString leftOut;
    // The text of what was left out goes to the container whenever the read reports some, even
    // when the read fails.
    r = BoolResult(c.model.ReadDataSetFile(a.S(0), a.S(1), a.L(2), a.L(3), &leftOut) ? 1 : 0);
    if (!leftOut.isEmpty() && c.tellLeftOut) {
        c.tellLeftOut(leftOut);
    }
    return automation::S_OK;
}

HRESULT SaveAscii(ControlParts& c, const MethodArgs& a, Variant& r) {
    // The set number is argument 1 here, after the file name.
    if (!ValidSet(a.L(1))) {
        return automation::DISP_E_BADINDEX;
    }
    r = BoolResult(c.model.WriteDataSetFile(a.S(0), a.L(1), a.S(2)) ? 1 : 0);
    return automation::S_OK;
}

HRESULT SerializeLoad(ControlParts& c, const MethodArgs& a, Variant& r) {
    r = BoolResult(c.output.LoadFromFile(a.S(0)) ? 1 : 0);
    return automation::S_OK;
}

HRESULT SerializeSave(ControlParts& c, const MethodArgs& a, Variant& r) {
    r = BoolResult(c.output.SaveToFile(a.S(0)) ? 1 : 0);
    return automation::S_OK;
}

HRESULT ZoomReset(ControlParts& c, const MethodArgs&, Variant&) {
    c.mouse.ZoomReset();
    return automation::S_OK;
}

HRESULT PrintGraph(ControlParts& c, const MethodArgs&, Variant&) {
    c.output.PrintPage();
    return automation::S_OK;
}

HRESULT PrinterSetup(ControlParts& c, const MethodArgs&, Variant&) {
    c.output.PrinterSetup();
    return automation::S_OK;
}

HRESULT CopyToClipboard(ControlParts& c, const MethodArgs&, Variant& r) {
    r = BoolResult(c.output.CopyToClipboard() ? 1 : 0);
    return automation::S_OK;
}

// The last mouse position into the method's two output arguments from `first` on, converted by
// `convert` (which gives the result); FALSE and nothing stored while the graph is not ready.
template <typename Convert>
HRESULT MousePosition(const M& m, const MethodArgs& a, int first, Variant& r, Convert convert) {
    if (EngineIsGraphReady(m.GraphHandle) == 0) {
        r = BoolResult(0);
        return automation::S_OK;
    }
    double x = 0.0, y = 0.0;
    const EngineBool ok = convert(x, y);
    a.Store(first, x);
    a.Store(first + 1, y);
    r = BoolResult(ok);
    return automation::S_OK;
}

HRESULT GetMousePos(ControlParts& c, const MethodArgs& a, Variant& r) {
    const M& m = c.model;
    return MousePosition(m, a, 1, r, [&](double& x, double& y) {
        int xa = 0, ya = 1;
        // A non-zero argument 0 selects axis pair 1, zero selects pair 0. The defaults 0 and 1
        // apply if GetAxisPair leaves the pair unchanged.
        chart::GetAxisPair(m, a.L(0) != 0 ? 1 : 0, xa, ya);
        return EngineDeviceToWorld(m.GraphHandle, m.AxisHandle[U(xa)], m.AxisHandle[U(ya)], &x, &y);
    });
}

HRESULT GetMousePosNorm(ControlParts& c, const MethodArgs& a, Variant& r) {
    const M& m = c.model;
    // The outputs are arguments 0 and 1, and the result is TRUE whenever the graph is ready.
    return MousePosition(m, a, 0, r, [&](double& x, double& y) {
        EngineDeviceToNormalized(m.GraphHandle, &x, &y);
        return EngineBool{1};
    });
}

HRESULT AboutBox(ControlParts&, const MethodArgs&, Variant&) {
    ShowAboutBox();
    return automation::S_OK;
}

// Dispatch ids 51 to 82 are consecutive. -552 is the standard OLE id for the About box. Each
// argument list must match the indices its handler reads, for example `points` for both 69 and 70.
std::vector<Method> MakeTable() {
    const std::vector<Arg> points = {A::Long, A::String, A::Doubles, A::Doubles, A::Long};
    const std::vector<Arg> fft = {A::Doubles, A::Doubles, A::Long, A::Long};
    return {
        {51, "UpdateGraph", {}, UpdateGraph},
        {52, "SetDataCursor", {A::Long, A::Long, A::Long, A::Long, A::Long, A::Long, A::Long}, SetDataCursor},
        {53, "MoveDataCursor", {A::Long, A::Double, A::Double, A::Bool}, MoveDataCursor},
        {54, "SortDataX", {A::Long, A::Bool}, SortData<EngineSortDatasetX>},
        {55, "SortDataY", {A::Long, A::Bool}, SortData<EngineSortDatasetY>},
        {56, "GetDatasetMinX", {A::Long}, DatasetRange<EngineGetDatasetXRange, false>},
        {57, "GetDatasetMaxX", {A::Long}, DatasetRange<EngineGetDatasetXRange, true>},
        {58, "GetDatasetMinY", {A::Long}, DatasetRange<EngineGetDatasetYRange, false>},
        {59, "GetDatasetMaxY", {A::Long}, DatasetRange<EngineGetDatasetYRange, true>},
        {60, "MarkDataPoint", {A::Long, A::Long, A::Bool}, MarkDataPoint},
        {61, "SavePageMeta", {A::Long, A::String}, SavePageMeta},
        {62, "FFTDSPWindow", fft, FftInPlace<long, EngineFFTWindow>},
        {63, "FFTComplexFFT", {A::Doubles, A::Doubles, A::Long, A::Bool}, FftInPlace<int, EngineFFTComplex>},
        {64, "FFTRealFFT", {A::Doubles, A::Doubles, A::Long, A::Bool}, FftInPlace<int, EngineFFTReal>},
        {65,
         "FFTPowerSpectrum",
         {A::Doubles, A::Doubles, A::Long, A::Double},
         FftInPlace<double, EngineFFTPowerSpectrum>},
        {66, "FFTMagnitude", fft, FftValue<EngineFFTMagnitude>},
        {67, "FFTPhase", fft, FftValue<EngineFFTPhase>},
        {68, "FFTFrequency", {A::Long, A::Double, A::Long}, FftFrequency},
        {69, "ReconnectDataSet", points, ReconnectDataSet},
        {70, "DefineDataSet", points, DefineDataSet},
        {71,
         "DefineGroupDataSet",
         {A::Long, A::String, A::Doubles, A::Doubles, A::Long, A::Long},
         DefineGroupDataSet},
        {72,
         "GetNearestPoint",
         {A::Double, A::Double, A::Long, A::OutDouble, A::OutDouble, A::OutLong, A::OutLong},
         GetNearestPoint},
        {73, "LoadASCIIDataSet", {A::String, A::String, A::Long, A::Long}, LoadAscii},
        {74, "SaveASCIIDataSet", {A::String, A::Long, A::String}, SaveAscii},
        {75, "SerializeLoadFile", {A::String}, SerializeLoad},
        {76, "SerializeSaveFile", {A::String}, SerializeSave},
        {77, "GraphZoomReset", {}, ZoomReset},
        {78, "PrintGraph", {}, PrintGraph},
        {79, "PrinterSetup", {}, PrinterSetup},
        {80, "CopyToClipboard", {}, CopyToClipboard},
        {81, "GetMousePos", {A::Long, A::OutDouble, A::OutDouble}, GetMousePos},
        {82, "GetMousePosNorm", {A::OutDouble, A::OutDouble}, GetMousePosNorm},
        {-552, "AboutBox", {}, AboutBox},
    };
}

} // namespace

const std::vector<Method>& Methods() {
    // Built once on first use; C++11 makes this static's initialisation thread-safe.
    static const std::vector<Method> table = MakeTable();
    return table;
}

bool ReturnsBool(automation::DISPID dispid) {
    // These are the twelve dispids whose handlers set a BoolResult; keep the list in step with the
    // table.
    static constexpr std::array<automation::DISPID, 12> kBoolMethods = {54, 55, 60, 61, 72, 73,
                                                                        74, 75, 76, 80, 81, 82};
    return std::find(kBoolMethods.begin(), kBoolMethods.end(), dispid) != kBoolMethods.end();
}

const Method* FindMethod(automation::DISPID dispid) {
    const auto& table = Methods();
    // A linear search over the table; an unknown dispid gives null.
    const auto found =
        std::find_if(table.begin(), table.end(), [dispid](const Method& m) { return m.dispid == dispid; });
    return found != table.end() ? &*found : nullptr;
}

HRESULT InvokeMethod(ControlParts& control, const Method& method, const std::vector<Variant>& args,
                     Variant* result) {
    MethodArgs read;
    // A conversion failure is returned before any handler runs, so nothing in the control changes.
    if (const HRESULT hr = read.Read(method.args, args); hr != automation::S_OK) {
        return hr;
    }
    Variant value;
    HRESULT hr = automation::S_OK;
    try {
        hr = method.handler(control, read, value);
    } catch (const std::bad_alloc&) {
        throw; // a refused call: the control tells its containers
    } catch (const chart::ChartTooLarge&) {
        throw;
    } catch (const chart::InvalidCount&) {
        throw;
    } catch (const std::exception&) {
        // Nothing a container passes may take the container down with it.
        hr = automation::DISP_E_EXCEPTION;
    }
    // A handler's value is dropped unless it succeeds, and `result` may be null when the caller
    // wants none.
    if (hr == automation::S_OK && result != nullptr) {
        *result = value;
    }
    return hr;
}

} // namespace zent
