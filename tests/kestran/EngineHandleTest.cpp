/*
 * Exercises the engine's handle-based calls against a page and graph set up by EngineFixture,
 * which also supplies Data, Draw and canvas. Handles for pages, graphs, datasets, axes, plots and
 * titles are nonzero and stay within 0x7FFF. Deleted or unknown handles are refused and have no
 * effect. Dataset refusals report why through EngineGetLastError. Other tests cover the page and
 * graph callbacks on first paint, re-entrant painting, handle reuse across more objects than 16
 * bits can count, the FFT helpers, window records and repaint handlers.
 */
#include "EngineFixture.h"

#include <cmath>
#include <limits>

using EngineHandles = EngineFixture;

TEST_F(EngineHandles, AddOperationsReturnDistinctNonZeroHandles) {
    const EngineHandle d = Data({1, 2}, {1, 2});
    const EngineHandle a = EngineAddXAxis(graph, nullptr, 1, 0, 0);
    const EngineHandle p = EngineAddLinePlot(graph, nullptr, d, 0, 0);
    const EngineHandle t = EngineAddTitle(graph, nullptr, "T", 0.5, 0.1, 6, 0);
    // The fixture's page and graph handles are held to the same range.
    for (EngineHandle h : {page, graph, d, a, p, t}) {
        EXPECT_GT(h, 0);
        EXPECT_LE(h, 0x7FFF);
    }
    EXPECT_NE(a, p);
    EXPECT_NE(p, t);
}

TEST_F(EngineHandles, UnknownAndStaleHandlesAreRefusedWithoutEffect) {
    const EngineHandle d = Data({1, 2}, {1, 2});
    const EngineHandle oldGraph = graph;
    // The first delete succeeds and returns 1, while a second delete of the same handle returns 0.
    EXPECT_EQ(EngineDeleteGraph(graph), 1);
    EXPECT_EQ(EngineDeleteGraph(oldGraph), 0);
    EXPECT_EQ(EngineAddLinePlot(oldGraph, nullptr, d, 0, 0), 0);
    EXPECT_EQ(EngineAddXAxis(oldGraph, nullptr, 1, 0, 0), 0);
    EXPECT_EQ(EngineIsGraphReady(oldGraph), 0);
    // A live graph is made here so that each refusal below is down to the other bad handle:
    // dataset 0, dataset 12345, axis 999, plot 4242 and data cursor 0.
    graph = EngineCreateGraph(nullptr, page, 0, 0, 1, 1, 0xFFFFFF, 0, 1, nullptr);
    EXPECT_NE(graph, oldGraph); // a deleted handle is not handed out again at once
    EXPECT_EQ(EngineAddLinePlot(graph, nullptr, 0, 0, 0), 0);
    EXPECT_EQ(EngineAddLinePlot(graph, nullptr, 12345, 0, 0), 0);
    EXPECT_EQ(EngineEnableAxis(graph, 999, 0), 0);
    EXPECT_EQ(EngineSetPlotDataset(graph, 4242, d), 0);
    EXPECT_EQ(EngineMoveDataCursor(graph, 0, 1, 1, 1), 0);
}

// Refused before a value is read: the caller's draw is then incomplete, and the engine says why.
// Only what memory cannot hold is refused for its size: no count of groups or points is the
// engine's to limit.
TEST_F(EngineHandles, DataSetIsRefusedForItsArgumentsOrItsMemoryOnlyAndToldSo) {
    // The cases are INT_MAX points by INT_MAX groups, which fails for memory, then a null x
    // buffer, refused for its arguments, then one point with 2000 groups, which is accepted with
    // no error.
    double x = 0.0, y = 0.0;
    const std::vector<double> wide(2000, 1.0);
    struct Case {
        const double *x, *y;
        int count, groups;
        int error;
    };
    for (const Case& c :
         {Case{&x, &y, std::numeric_limits<int>::max(), std::numeric_limits<int>::max(),
               kestran::codes::ErrorOutOfMemory},
          Case{nullptr, &y, 1, 1, kestran::codes::ErrorDataSetRefused}, Case{&x, wide.data(), 1, 2000, 0}}) {
        // This is called before each create, so the last error read afterwards belongs to that
        // case alone, including the expected 0.
        EngineHandleError();
        const EngineHandle set = EngineCreateGroupDataset(nullptr, c.x, c.y, c.count, c.groups);
        EXPECT_EQ(set == 0, c.error != 0) << c.groups;
        EXPECT_EQ(EngineGetLastError(), c.error) << c.groups;
        // This also runs for the refused cases, where set is 0.
        EngineDeleteDataset(set, 0);
    }
    EngineHandleError();
}

TEST_F(EngineHandles, RangeQueriesOfUnknownSetsLeaveThePresets) {
    double lo = 0.0, hi = 1.0;
    // Neither handle 0 nor 31000 names a dataset, so both queries return 0 without writing.
    EXPECT_EQ(EngineGetDatasetYRange(0, &lo, &hi), 0);
    EXPECT_EQ(EngineGetDatasetXRange(31000, &lo, &hi), 0);
    EXPECT_EQ(lo, 0.0);
    EXPECT_EQ(hi, 1.0);
}

TEST_F(EngineHandles, DatasetQueriesWriteThroughPointers) {
    const EngineHandle d = Data({4, 1, 3}, {40, 10, 30});
    double lo = 0, hi = 0;
    ASSERT_EQ(EngineGetDatasetXRange(d, &lo, &hi), 1);
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 4);
    ASSERT_EQ(EngineSortDatasetX(d, 1), 1);
    EngineAddLinePlot(graph, nullptr, d, 0, 0);
    double fx = 0, fy = 0;
    EngineHandle found = 0;
    int index = -1;
    // After the sort the points are (1, 10), (3, 30) and (4, 40), and the query at (3.2, 29) lands
    // nearest the middle one.
    ASSERT_EQ(EngineFindNearestPoint(graph, 3.2, 29, 1, &fx, &fy, &found, &index), 1);
    EXPECT_EQ(found, d);
    EXPECT_EQ(index, 1); // sorted: 1, 3, 4
    EXPECT_EQ(fx, 3);
    EXPECT_EQ(fy, 30);
    EXPECT_EQ(EngineMarkDataPoint(d, 1, 1), 1);
    // Index 3 is past the last of the three points.
    EXPECT_EQ(EngineMarkDataPoint(d, 3, 1), 0);
}

TEST_F(EngineHandles, AutoScaleRewritesTheRangeInPlace) {
    double lo = 0.3, hi = 97, interval = 0;
    // The range 0.3 to 97 is widened to 0 to 100 with an interval of 20, and the results are
    // written back through the same pointers.
    ASSERT_EQ(EngineAutoScale(graph, 1, 0, &lo, &hi, &interval, 2), 1);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 100);
    EXPECT_EQ(interval, 20);
    // A null lo pointer makes the call fail.
    EXPECT_EQ(EngineAutoScale(graph, 1, 0, nullptr, &hi, &interval, 2), 0);
}

TEST_F(EngineHandles, AxisReadBackGivesTheScaleItWasAddedWith) {
    EngineSetScale(graph, 2, -1, 8, 1);
    EngineSetAxesIntercepts(graph, 2, -1);
    const EngineHandle x = EngineAddXAxis(graph, nullptr, 0, 4, 0);
    // The presets at = 5 and pos = 7 differ from the expected values, so the read-back has to
    // write them.
    double interval = 0, lo = 0, hi = 0, at = 5;
    int minor = 0, pos = 7;
    ASSERT_EQ(EngineGetAxisTicks(graph, x, &interval, &minor, &pos), 1);
    EXPECT_GT(interval, 0); // an interval of 0 became an automatic one
    EXPECT_EQ(minor, 4);
    EXPECT_EQ(pos, 0);
    ASSERT_EQ(EngineGetAxisScale(graph, x, &lo, &hi, &at), 1);
    // The axis takes 2 to 8 from EngineSetScale and its crossing point -1 from
    // EngineSetAxesIntercepts.
    EXPECT_EQ(lo, 2);
    EXPECT_EQ(hi, 8);
    EXPECT_EQ(at, -1);
}

namespace {

// Records the order of the callbacks. It creates its graph inside OnPageCreated with itself as the
// graph callback, so the build follows on the same paint.
struct Recorder : EnginePageCallback, EngineGraphCallback {
    std::vector<std::string> calls;
    EngineHandle graph = 0;
    void OnPageCreated(EngineHandle page) override {
        calls.push_back("page");
        graph = EngineCreateGraph(nullptr, page, 0, 0, 1, 1, 0xFFFFFF, 0, 1, this);
    }
    void OnBuildGraph(EngineHandle g, EngineDC dc) override {
        calls.push_back("build");
        EXPECT_EQ(g, graph);
        EXPECT_NE(dc, nullptr);
        EngineAddTitle(g, dc, "Built", 0.5, 0.02, 6, 0);
    }
};

} // namespace

// The page is not ready until it is first painted. Two paints give exactly one page callback and
// one build callback.
TEST(EngineCallbacks, FirstPaintCreatesAndBuildsOnceEach) {
    Recorder r;
    const EngineHandle page =
        EngineCreatePage("ZENT1", nullptr, "", "", 0xFFFFFF, 10, 0, 0, 0, 0, 300, 200, &r);
    EXPECT_EQ(EngineIsPageReady(page), 0);
    kestran::RecordingCanvas canvas;
    EnginePaintPageToCanvas(page, canvas);
    EnginePaintPageToCanvas(page, canvas);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"page", "build"}));
    EXPECT_EQ(EngineIsPageReady(page), 1);
    EXPECT_EQ(EngineIsGraphReady(r.graph), 1);
    EXPECT_EQ(canvas.Find(kestran::Primitive::Text).size(), 2u);
    // A rebuilt graph is built again at its first draw.
    EngineDeleteGraph(r.graph);
    // The replacement graph is built at the next paint, which brings the call count to 3.
    r.graph = EngineCreateGraph(nullptr, page, 0, 0, 1, 1, 0xFFFFFF, 0, 1, &r);
    EnginePaintPageToCanvas(page, canvas);
    EXPECT_EQ(r.calls.size(), 3u);
    EngineDeletePage(page);
}

namespace {

struct SelfDeleting : EngineGraphCallback {
    // Deletes its own page in the middle of the build.
    void OnBuildGraph(EngineHandle g, EngineDC) override { EngineDeletePage(EngineGetPageOfGraph(g)); }
};

} // namespace

TEST(EngineCallbacks, BuildThatDeletesItsOwnPageIsSafe) {
    SelfDeleting cb;
    const EngineHandle page =
        EngineCreatePage("ZENT2", nullptr, "", "", 0, 10, 0, 0, 0, 0, 100, 100, nullptr);
    const EngineHandle graph = EngineCreateGraph(nullptr, page, 0, 0, 1, 1, 0, 0, 1, &cb);
    kestran::RecordingCanvas canvas;
    // The paint returns 0, and neither the deleted graph nor the deleted page reports ready.
    EXPECT_EQ(EnginePaintPageToCanvas(page, canvas), 0);
    EXPECT_EQ(EngineIsGraphReady(graph), 0);
    EXPECT_EQ(EngineIsPageReady(page), 0);
}

TEST(EngineCallbacks, PrinterSetupWithoutHookShowsNothingAndFails) {
    // With no hook the setup returns 0, and once a hook is set its return value decides the
    // result.
    EngineSetPrinterSetupHook(nullptr);
    EXPECT_EQ(EnginePrinterSetup(nullptr), 0);
    int shown = 0;
    EngineSetPrinterSetupHook([&](QPrinter&, void*) { return ++shown == 1; });
    EXPECT_EQ(EnginePrinterSetup(nullptr), 1);
    EXPECT_EQ(shown, 1);
    EngineSetPrinterSetupHook(nullptr);
}

TEST(EngineFft, OperationsReachTheFftRoutinesAndRefuseBadArguments) {
    double re[4] = {1, 0, 0, 0}, im[4] = {0, 0, 0, 0};
    // A unit impulse transforms to a flat spectrum, so bin 2 has a magnitude of 1.
    ASSERT_EQ(EngineFFTComplex(re, im, 4, 0), 1);
    EXPECT_DOUBLE_EQ(EngineFFTMagnitude(re, im, 4, 2), 1.0);
    // A length of 3 is refused, and so are bins 9 and -1, which lie outside four points; those
    // give 0.
    EXPECT_EQ(EngineFFTComplex(re, im, 3, 0), 0);
    EXPECT_EQ(EngineFFTMagnitude(re, im, 4, 9), 0.0);
    EXPECT_EQ(EngineFFTPhase(re, im, 4, -1), 0.0);
    // Eight samples at a rate of 100 give bin 2 a frequency of 2 × 100 / 8 = 25.
    EXPECT_DOUBLE_EQ(EngineFFTFrequency(8, 100, 2), 25.0);
}

TEST_F(EngineHandles, PageWindowRecordOperations) {
    // The page handle also serves as its window in both directions.
    EXPECT_EQ(EngineGetPageFromWindow(page), page);
    EXPECT_EQ(EngineGetPageWindow(page), page);
    EXPECT_EQ(EngineGetGraphWindow(graph), graph);
    EXPECT_EQ(EngineSetPageOption(page, 1), 1);
    EXPECT_EQ(EngineSetGraphOption(graph, 1), 1);
    ASSERT_EQ(EngineMarkCurrentGraph(page, graph), 1);
    Draw();
    int dotted = 0;
    for (const kestran::Primitive* r : canvas.Find(kestran::Primitive::Rectangle)) {
        // Counts the hollow rectangles drawn with a dotted pen, which is how the current-graph
        // mark appears.
        dotted += r->pen.style == kestran::codes::PenDot && r->brush.hollow;
    }
    EXPECT_EQ(dotted, 1);
    EngineMarkCurrentGraph(page, graph); // toggles the mark off
    Draw();
    for (const kestran::Primitive* r : canvas.Find(kestran::Primitive::Rectangle)) {
        EXPECT_NE(r->pen.style, kestran::codes::PenDot);
    }
    const EngineHandle old = page;
    // Once the record is freed, both the page lookup and the graph's page come back as 0.
    EXPECT_EQ(EngineFreeWindowRecord(page), 1);
    EXPECT_EQ(EngineGetPageFromWindow(old), 0);
    EXPECT_EQ(EngineGetPageOfGraph(graph), 0);
    // This clears the stored page, since its record is gone.
    page = 0;
}

TEST_F(EngineHandles, RepaintHandlerHearsRedrawRequestsUnlessRedrawIsOff) {
    int asked = 0;
    EngineSetRepaintHandler(page, [&] { ++asked; });
    // A graph redraw and a page redraw each call the handler once, until redraw is turned off for
    // the page.
    EngineRedrawGraph(graph, 1);
    EngineRedrawPage(page);
    EXPECT_EQ(asked, 2);
    EngineSetPageRedraw(page, 0);
    EngineRedrawPage(page);
    EXPECT_EQ(asked, 2);
}

TEST(EngineHandleReuse, DeletedObjectsGiveTheirHandlesBack) {
    const double v[2] = {1, 2};
    char block[42] = "Legend";
    // Each pass frees its page and dataset. Without that, the handles would run out before the
    // 70000th plot add, which is checked on every pass.
    for (int i = 0; i < 70000; ++i) { // more objects than there are 16-bit handles
        const EngineHandle page =
            EngineCreatePage("p", nullptr, "", "", 0, 10, 0, 0, 0, 0, 100, 100, nullptr);
        const EngineHandle graph = EngineCreateGraph(nullptr, page, 0, 0, 1, 1, 0, 0, 1, nullptr);
        const EngineHandle set = EngineCreateDataset(nullptr, v, v, 2);
        const EngineHandle axis = EngineAddXAxis(graph, nullptr, 1, 0, 0);
        ASSERT_NE(EngineAddLinePlot(graph, nullptr, set, 0, 0), 0) << i;
        EngineAddTitle(graph, nullptr, "T", 0.5, 0.5, 6, 0);
        EngineAddSimpleLegend(graph, nullptr, 0, 0, 1, 1, 0, 1, 0, 0, 0, block, 1);
        EngineAddDataCursor(graph, nullptr, 0, axis, axis, 5, 1, 0, 0);
        EngineDeletePage(page);
        EngineDeleteDataset(set, 0);
    }
}

namespace {

// A build that asks for repaints and paints its page again from inside the paint.
struct Reentrant : EngineGraphCallback {
    kestran::RecordingCanvas* canvas = nullptr;
    int inner = -1;
    void OnBuildGraph(EngineHandle g, EngineDC) override {
        EngineRedrawGraph(g, 1);
        // The inner paint uses the same canvas as the outer one, and its result is kept for the
        // test to check.
        inner = EnginePaintPageToCanvas(EngineGetPageOfGraph(g), *canvas);
    }
};

} // namespace

TEST(EngineCallbacks, PaintingFromInsideAPaintIsRefusedAndAsksNoRepaint) {
    Reentrant cb;
    kestran::RecordingCanvas canvas;
    cb.canvas = &canvas;
    const EngineHandle page =
        EngineCreatePage("ZENT3", nullptr, "", "", 0, 10, 0, 0, 0, 0, 100, 100, nullptr);
    EngineCreateGraph(nullptr, page, 0, 0, 1, 1, 0, 0, 1, &cb);
    int asked = 0;
    EngineSetRepaintHandler(page, [&] { ++asked; });
    // The outer paint succeeds while the inner one returns 0. The redraw asked for during the
    // paint reaches no handler, but one asked for afterwards does.
    EXPECT_EQ(EnginePaintPageToCanvas(page, canvas), 1);
    EXPECT_EQ(cb.inner, 0);
    EXPECT_EQ(asked, 0);
    EngineRedrawPage(page);
    EXPECT_EQ(asked, 1);
    EngineDeletePage(page);
}
