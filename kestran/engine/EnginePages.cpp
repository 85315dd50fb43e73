// Context, errors, pages, graphs and painting.

#include "canvas/PainterCanvas.h"
#include "data/LineBlock.h"
#include "engine/EngineState.h"
#include "render/Render.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <QPainter>
#include <QtGlobal>

using namespace kestran;

namespace {

// Clamps a caller's fraction to -100..100 so later arithmetic on it stays finite, and a non-finite
// value takes the fallback: Finite(NaN, 1.0) is 1.0 and Finite(250, 0.0) is 100.
double Finite(double v, double fallback) {
    return std::isfinite(v) ? std::clamp(v, -100.0, 100.0) : fallback;
}

// A missing corner falls back to the whole 0..1 area, and normalized() lets reversed corners still
// give a positive size: (0.8, 0.9, 0.2, 0.1) becomes the rectangle from (0.2, 0.1) to (0.8, 0.9).
QRectF FractionRect(double x0, double y0, double x1, double y1) {
    return QRectF(QPointF(Finite(x0, 0.0), Finite(y0, 0.0)), QPointF(Finite(x1, 1.0), Finite(y1, 1.0)))
        .normalized();
}

// Out-of-memory errors reported so far: a build that reported one did not build the whole chart.
long long g_outOfMemoryReports = 0;

// A graph whose build ran out of memory holds part of a chart: it goes back to what
// EngineCreateGraph made, and its next draw builds it again (with the memory back, whole).
void Unbuild(GraphRecord& g) {
    EngineState& s = S();
    // Each item's handle goes back to the state, so NewHandle can give it out again once the item
    // is gone.
    auto releaseAll = [&s](auto& items) {
        for (auto& item : items) {
            s.Release(item.handle);
        }
    };
    releaseAll(g.axes);
    releaseAll(g.plots);
    releaseAll(g.titles);
    releaseAll(g.legends);
    releaseAll(g.cursors);
    // Only the fields EngineCreateGraph set are carried over; every other field returns to
    // GraphRecord's defaults.
    GraphRecord made;
    made.handle = g.handle;
    made.page = g.page;
    made.frame = g.frame;
    made.background = g.background;
    made.borderColor = g.borderColor;
    made.borderThickness = g.borderThickness;
    made.callback = g.callback;
    made.option = g.option;
    // Assigning into the existing record keeps the record's address in the graphs map, so pointers
    // to it stay valid.
    g = std::move(made);
}

// Builds a graph through its callback; false when the build ran out of memory (the graph is then
// unbuilt again, and the error reported).
bool Build(Handle graph, Canvas& canvas) {
    // There is no null check here: the caller must already have found the graph.
    GraphRecord* g = S().Graph(graph);
    // The graph is marked before the callback runs, so the build is not started a second time for
    // this graph while it is underway.
    g->built = true;
    const long long reports = g_outOfMemoryReports;
    bool whole = true;
    try {
        g->callback->OnBuildGraph(graph, &canvas);
    } catch (const std::bad_alloc&) {
        EngineReportError(codes::ErrorOutOfMemory, 0, 0);
        whole = false;
    }
    whole = whole && g_outOfMemoryReports == reports;
    if (!whole) {
        // The callback may have deleted the graph, so the record is looked up again rather than
        // reusing g.
        if (GraphRecord* still = S().Graph(graph)) {
            Unbuild(*still);
        }
    }
    return whole;
}

// A repaint is asked only when redraw is on, a handler is set and the page is not being painted. A
// request made during a paint is dropped.
void AskRepaint(PageRecord* p) {
    if (p && p->redraw && p->repaint && !p->painting) {
        // The copy keeps the function object alive while it runs, even if deleting the page
        // destroys p->repaint.
        const auto handler = p->repaint; // the handler may delete the page
        handler();
    }
}

} // namespace

namespace kestran {

// PaintPage calls PaintGraphs, which is defined after it, so it is declared first.
EngineBool PaintGraphs(Handle page, Canvas& canvas, const RenderOptions& options);

EngineBool PaintPage(Handle page, Canvas& canvas, const RenderOptions& options) {
    PageRecord* p = S().Page(page);
    // While the flag is set, a second PaintPage on the same page returns 0. This is the guard
    // against re-entry.
    if (!p || p->painting) {
        return 0; // a callback that paints its own page again gets nothing drawn
    }
    p->painting = true;
    EngineBool ok = 0;
    try {
        ok = PaintGraphs(page, canvas, options);
    } catch (const std::bad_alloc&) {
        // A draw that runs out of memory is a failed draw, never the end of the caller's program.
        EngineReportError(codes::ErrorOutOfMemory, 0, 0);
    }
    // The page may have been deleted during the paint, so it is looked up again before the flag is
    // cleared.
    if (PageRecord* still = S().Page(page)) {
        still->painting = false;
    }
    return ok;
}

// Reached only through PaintPage, which has already checked that the page exists.
EngineBool PaintGraphs(Handle page, Canvas& canvas, const RenderOptions& options) {
    PageRecord* p = S().Page(page);
    // OnPageCreated fires on the page's first paint rather than when the page is created, and only
    // once.
    if (!p->firstPaintDone) {
        p->firstPaintDone = true;
        if (p->callback) {
            p->callback->OnPageCreated(page);
            if (!(p = S().Page(page))) {
                return 0;
            }
        }
    }
    if (options.graphBackground) {
        // A null pen leaves the background rectangle without an outline.
        canvas.SetPen({0, 0, codes::PenNull});
        canvas.SetBrush(BrushSpec{p->background, -1, false, false});
        canvas.Rectangle(QRectF(0, 0, p->width, p->height));
    }
    const std::vector<Handle> graphs = p->graphs; // a callback may add or delete graphs
    // Data handles are resolved while drawing, so a data set replaced since the build is the one
    // drawn.
    const DataLookup lookup = [](Handle h) { return S().DataOf(h); };
    EngineBool ok = 1;
    for (Handle g : graphs) {
        GraphRecord* gr = S().Graph(g);
        // Only a graph that is not yet built and has a callback is built here. EngineCompleteGraph
        // can set built to skip the build.
        if (gr && !gr->built && gr->callback) {
            const bool whole = Build(g, canvas);
            // The graph and the page are looked up again, since the build callback may have
            // deleted either.
            gr = S().Graph(g);
            if (!(p = S().Page(page))) {
                return 0;
            }
            // A partial build counts against the result, but the other graphs on the page are
            // still drawn.
            if (!whole) {
                ok = 0;
                continue;
            }
        }
        // gr is null here when the graph was deleted during the paint. A graph without a callback
        // is drawn as it stands.
        if (gr) {
            gr->built = true;
            DrawGraph(*gr, *p, canvas, options, lookup);
            gr->drawn = true;
        }
    }
    // Marks the current graph with a dotted, hollow rectangle drawn 1 pixel inside its window.
    if (p->markCurrent) {
        if (GraphRecord* current = S().Graph(p->currentGraph)) {
            canvas.SetPen({0, 1, codes::PenDot});
            canvas.SetBrush(BrushSpec{0, -1, true, false});
            canvas.Rectangle(FrameOf(*current, *p).window.adjusted(1, 1, -1, -1));
        }
    }
    // painted is set even when a build failed, so EngineIsPageReady reports that a paint happened,
    // not that it succeeded.
    p->painted = true;
    return ok;
}

} // namespace kestran

void EngineSetContext(EngineContext* context) {
    S().context = context;
}

EngineBool EngineRegisterWindowClasses(EngineContext* context) {
    if (!context) {
        return 0;
    }
    // Registering also makes this context the one that receives the error flags.
    context->registered = 1;
    S().context = context;
    return 1;
}

EngineGlobals* EngineGetGlobals() {
    return &S().globals;
}

void EngineSetMousePosition(int x, int y) {
    EngineState& s = S();
    s.globals.lastMouseX = x;
    s.globals.lastMouseY = y;
    // Graphs are visited in handle order. Only the first one with an active band or cursor drag
    // gets the new end point and a repaint.
    for (auto& [h, g] : s.graphs) {
        if (g->bandActive || g->cursorDrag) {
            g->dragEnd = QPointF(x, y);
            AskRepaint(s.Page(g->page));
            break;
        }
    }
}

// The last two arguments are ignored. Each out-of-memory report advances the counter that Build
// compares.
void EngineReportError(int code, int, int) {
    if (code == codes::ErrorOutOfMemory) {
        ++g_outOfMemoryReports;
    }
    S().lastError = code;
    if (S().context) {
        S().context->errorFlag = 1;
        S().context->lastError = code;
    }
}

// Logs a pending error once and then clears it both here and in the context.
void EngineHandleError() {
    if (S().lastError != 0) {
        qWarning("charting engine error %d", S().lastError);
    }
    S().lastError = 0;
    if (S().context) {
        S().context->errorFlag = 0;
    }
}

int EngineGetLastError() {
    return S().lastError;
}

EngineHandle EngineCreatePage(const char* name, void*, const char* title, const char*, ColorRef background,
                              int pageOption, unsigned, int, int, int, int width, int height,
                              EnginePageCallback* callback) {
    // NewHandle returns 0 when every handle is in use, and the page is then not created.
    const Handle h = S().NewHandle();
    if (h == 0) {
        return 0;
    }
    auto p = std::make_unique<PageRecord>();
    p->handle = h;
    p->name = TextOf(name);
    p->title = TextOf(title);
    p->background = background;
    p->option = pageOption;
    // Sizes are kept to 1..32767: a width of 0 becomes 1 and 40000 becomes 32767.
    p->width = std::clamp(width, 1, 32767);
    p->height = std::clamp(height, 1, 32767);
    // The callback is only stored here; its OnPageCreated waits for the first paint.
    p->callback = callback;
    S().pages[h] = std::move(p);
    return h;
}

EngineBool EngineDeletePage(EngineHandle page) {
    if (!S().Page(page)) {
        return 0;
    }
    S().DeletePage(page);
    return 1;
}

EngineBool EngineResizePage(EngineHandle page, int width, int height) {
    return WithRecord(S().Page(page), [&](PageRecord& p) {
        p.width = std::clamp(width, 1, 32767);
        p.height = std::clamp(height, 1, 32767);
        // Asks for a repaint after resizing, subject to AskRepaint's conditions.
        AskRepaint(&p);
    });
}

EngineHandle EngineCreateGraph(EngineContext*, EngineHandle page, double x0, double y0, double x1, double y1,
                               ColorRef background, ColorRef borderColor, int borderThickness,
                               EngineGraphCallback* callback) {
    PageRecord* p = S().Page(page);
    if (!p) {
        return 0;
    }
    const Handle h = S().NewHandle();
    if (h == 0) {
        return 0;
    }
    auto g = std::make_unique<GraphRecord>();
    g->handle = h;
    g->page = page;
    g->frame = FractionRect(x0, y0, x1, y1);
    g->background = background;
    g->borderColor = borderColor;
    // The border thickness is kept to 0..50.
    g->borderThickness = std::clamp(borderThickness, 0, 50);
    g->callback = callback;
    S().graphs[h] = std::move(g);
    // The order of the page's graph list is the paint order, so a new graph is drawn last, on top.
    // It also becomes the current graph.
    p->graphs.push_back(h);
    p->currentGraph = h;
    AskRepaint(p);
    return h;
}

EngineBool EngineDeleteGraph(EngineHandle graph) {
    GraphRecord* g = S().Graph(graph);
    if (!g) {
        return 0;
    }
    // The page handle is read before deleting, because g is not valid after DeleteGraph.
    const Handle page = g->page;
    S().DeleteGraph(graph);
    AskRepaint(S().Page(page));
    return 1;
}

// A record's handle also serves as its window: the same number comes back when the record exists,
// and 0 when it does not.
EngineHandle EngineGetGraphWindow(EngineHandle graph) {
    return S().Graph(graph) ? graph : 0;
}

EngineHandle EngineGetPageWindow(EngineHandle page) {
    return S().Page(page) ? page : 0;
}

EngineHandle EngineGetPageOfGraph(EngineHandle graph) {
    GraphRecord* g = S().Graph(graph);
    return g ? g->page : 0;
}

EngineHandle EngineGetCurrentGraph(EngineHandle page) {
    PageRecord* p = S().Page(page);
    return p ? p->currentGraph : 0;
}

EngineBool EngineSetCurrentGraph(EngineHandle graph) {
    GraphRecord* g = S().Graph(graph);
    PageRecord* p = g ? S().Page(g->page) : nullptr;
    if (!p) {
        return 0;
    }
    p->currentGraph = graph;
    return 1;
}

EngineBool EngineIsPageReady(EngineHandle page) {
    PageRecord* p = S().Page(page);
    return p && p->painted ? 1 : 0;
}

// A graph is ready only after it has been both built and drawn.
EngineBool EngineIsGraphReady(EngineHandle graph) {
    GraphRecord* g = S().Graph(graph);
    return g && g->built && g->drawn ? 1 : 0;
}

EngineBool EngineSetPageRedraw(EngineHandle page, int on) {
    return WithRecord(S().Page(page), [&](PageRecord& p) { p.redraw = on != 0; });
}

void EngineSetRepaintHandler(EngineHandle page, std::function<void()> handler) {
    if (PageRecord* p = S().Page(page)) {
        p->repaint = std::move(handler);
    }
}

EngineBool EngineRedrawPage(EngineHandle page) {
    PageRecord* p = S().Page(page);
    AskRepaint(p);
    // Returns 1 for an existing page even when AskRepaint does nothing, for example with redraw
    // off.
    return p ? 1 : 0;
}

EngineBool EngineRedrawGraph(EngineHandle graph, int) {
    return WithRecord(S().Graph(graph), [&](GraphRecord& g) { AskRepaint(S().Page(g.page)); });
}

EngineBool EngineRefreshPlot(EngineHandle graph, EngineHandle plot, int flag) {
    GraphRecord* g = S().Graph(graph);
    // The plot must belong to this graph; the flag is passed on to EngineRedrawGraph, which
    // ignores it.
    if (!g || !FindByHandle(g->plots, plot)) {
        return 0;
    }
    return EngineRedrawGraph(graph, flag);
}

EngineBool EnginePaintPage(EngineHandle page, QPainter& painter) {
    PainterCanvas canvas(painter);
    return PaintPage(page, canvas, RenderOptions{});
}

EngineBool EnginePaintPageToCanvas(EngineHandle page, Canvas& canvas) {
    return PaintPage(page, canvas, RenderOptions{});
}

EngineBool EnginePaintPageGraphs(EngineHandle page, Canvas& canvas, int) {
    return PaintPage(page, canvas, RenderOptions{});
}

EngineHandle EngineGetPageFromWindow(EngineHandle window) {
    return S().Page(window) ? window : 0;
}

EngineBool EngineFreeWindowRecord(EngineHandle page) {
    return EngineDeletePage(page);
}

EngineBool EngineSetPageOption(EngineHandle page, int option) {
    return WithRecord(S().Page(page), [&](PageRecord& p) { p.option = option; });
}

EngineBool EngineSetGraphOption(EngineHandle graph, int option) {
    return WithRecord(S().Graph(graph), [&](GraphRecord& g) { g.option = option; });
}

EngineBool EngineMarkCurrentGraph(EngineHandle page, EngineHandle graph) {
    PageRecord* p = S().Page(page);
    GraphRecord* g = S().Graph(graph);
    if (!p || !g || g->page != page) {
        return 0;
    }
    p->currentGraph = graph;
    // Each call toggles the mark: two calls naming the same graph leave it unmarked, though
    // current.
    p->markCurrent = !p->markCurrent;
    AskRepaint(p);
    return 1;
}

EngineBool EngineDrawPageToDC(QPainter& painter, EngineHandle page, const QRectF& target, int) {
    PageRecord* p = S().Page(page);
    const QRectF t = target.normalized();
    // Non-finite or empty targets are rejected, so the scale factors below stay finite; the page's
    // sizes are at least 1.
    if (!p || !std::isfinite(t.width()) || !std::isfinite(t.height()) || t.isEmpty()) {
        return 0;
    }
    painter.save();
    painter.translate(t.topLeft());
    // Maps page pixels onto the target: an 800x600 page drawn into a 400x300 target is scaled by
    // 0.5 on each axis. restore() below undoes this.
    painter.scale(t.width() / p->width, t.height() / p->height);
    PainterCanvas canvas(painter);
    const EngineBool ok = PaintPage(page, canvas, RenderOptions{});
    painter.restore();
    return ok;
}

// Draws one graph as it stands, without building it and without the page's re-entry guard or its
// first-paint callback.
EngineBool EngineDrawGraph(EngineHandle graph, Canvas& canvas) {
    GraphRecord* g = S().Graph(graph);
    PageRecord* p = g ? S().Page(g->page) : nullptr;
    if (!p) {
        return 0;
    }
    try {
        DrawGraph(*g, *p, canvas, RenderOptions{}, [](Handle h) { return S().DataOf(h); });
    } catch (const std::bad_alloc&) {
        EngineReportError(codes::ErrorOutOfMemory, 0, 0);
        return 0;
    }
    g->drawn = true;
    return 1;
}

void EngineCompleteGraph(EngineHandle graph) {
    if (GraphRecord* g = S().Graph(graph)) {
        // Marking the graph built keeps PaintGraphs from calling its build callback.
        g->built = true;
    }
}

void EngineEndDraw(EngineDC) {}
