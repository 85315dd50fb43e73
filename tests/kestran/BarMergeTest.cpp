// Bars of a dense plot that later bars hide are left out; the picture must be the very one that
// drawing every bar gives. And the cells the sieve takes a shape to touch and to cover must hold
// for what QPainter really paints.

#include "canvas/PainterCanvas.h"
#include "EngineFixture.h"
#include "render/BarSieve.h"

#include <cmath>
#include <QImage>
#include <QPainter>
#include <random>

using namespace kestran;
using BarMerge = EngineFixture;

namespace {

// Draws onto a QPainter and counts the polygons; `everyShape` shows every shape, as a canvas that
// cannot tell what hides what.
class CountingCanvas : public PainterCanvas {
public:
    CountingCanvas(QPainter& painter, bool everyShape) : PainterCanvas(painter), everyShape_(everyShape) {}
    void Polygon(const QPointF* points, int count) override {
        ++polygons;
        PainterCanvas::Polygon(points, count);
    }
    Resolution ShapeResolution() const override {
        return everyShape_ ? Resolution{} : PainterCanvas::ShapeResolution();
    }
    int polygons = 0;

private:
    bool everyShape_;
};

struct Drawn {
    QImage image;
    int polygons = 0;
};

Drawn DrawPage(EngineHandle page, bool everyShape, double opacity) {
    Drawn d{QImage(800, 600, QImage::Format_RGB32), 0};
    d.image.fill(Qt::white);
    QPainter painter(&d.image);
    painter.setOpacity(opacity);
    CountingCanvas canvas(painter, everyShape);
    EnginePaintPageToCanvas(page, canvas);
    d.polygons = canvas.polygons;
    return d;
}

} // namespace

TEST_F(BarMerge, MergedBarsDrawTheImageOfEveryBar) {
    // X runs from below the scale to beyond it, so the wide bars of a dense set cross the plot's
    // edges; values jump by whole rows and pixel fractions, some reach above the plot, some are
    // missing or negative.
    auto make = [](int points, int groups, unsigned seed, std::vector<double>& x, std::vector<double>& y) {
        std::mt19937 rng(seed);
        std::uniform_real_distribution<double> value(0.1, 2.4);
        x.clear();
        y.clear();
        for (int i = 0; i < points; ++i) {
            x.push_back(-0.5 + 11.0 * i / points);
            for (int g = 0; g < groups; ++g) {
                const int k = i * groups + g;
                y.push_back(k % 97 == 0 ? NAN : k % 89 == 0 ? -1.5 : k % 83 == 0 ? 12 : value(rng));
            }
        }
    };
    const ColorRef colours[3] = {0x0000FF, 0x00A000, 0xA00000};
    const int solid[3] = {-1, -1, -1}, hatched[3] = {-1, 2, 4}, none[3] = {0, 0, 0}, over[3] = {1, 1, 1};
    enum Kind { Plain = -1, Floating = 3 };
    struct Case {
        const char* what;
        int kind; // codes::GroupBarKind, or Plain / Floating
        int barType;
        const int* hatches;
        const int* opaque;
        int points;
        double fewer; // how many times fewer polygons the merged drawing must take; 0: as many
        double opacity = 1;
    } cases[] = {
        {"stacked", codes::GroupStackedBars, codes::Bar2DVertical, solid, none, 3000, 3},
        {"group", codes::GroupBars, codes::Bar2DVertical, solid, none, 3000, 4},
        {"deep", codes::GroupDeepBars, codes::Bar2DVertical, solid, none, 3000, 4},
        {"floating", Floating, codes::Bar2DVertical, solid, none, 3000, 1.5},
        {"plain", Plain, codes::Bar2DVertical, solid, none, 3000, 2},
        {"stacked, horizontal", codes::GroupStackedBars, codes::Bar2DHorizontal, solid, none, 3000, 3},
        {"plain, horizontal", Plain, codes::Bar2DHorizontal, solid, none, 3000, 2},
        {"stacked, hatched", codes::GroupStackedBars, codes::Bar2DVertical, hatched, none, 3000, 1.2},
        {"stacked, hatched over white", codes::GroupStackedBars, codes::Bar2DVertical, hatched, over, 3000,
         3},
        {"stacked, 3D", codes::GroupStackedBars, codes::Bar3DVertical, solid, none, 3000, 0},
        {"stacked, through a translucent painter", codes::GroupStackedBars, codes::Bar2DVertical, solid, none,
         3000, 0, 0.5},
        {"stacked, sparse", codes::GroupStackedBars, codes::Bar2DVertical, solid, none, 40, 0},
        {"deep, sparse", codes::GroupDeepBars, codes::Bar2DHorizontal, solid, none, 40, 0},
    };
    std::vector<double> x, y;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewGraph();
        const int groups = c.kind == Plain ? 1 : c.kind == Floating ? 2 : 3;
        make(c.points, groups, 7, x, y);
        if (c.kind == Plain && c.barType == codes::Bar2DHorizontal) {
            std::swap(x, y); // plain horizontal bars stand on the Y values
        }
        const EngineHandle set = Data(x, y, groups);
        if (c.kind == Plain || c.kind == Floating) {
            auto add = c.kind == Plain ? EngineAddBarPlot : EngineAddFloatingBarPlot;
            ASSERT_NE(add(graph, nullptr, set, 1.0, codes::JustifyCentre, c.barType, colours[0], c.hatches[1],
                          c.opaque[0]),
                      0);
        } else {
            ASSERT_NE(EngineAddGroupBarPlot(graph, nullptr, set, 1.0, codes::JustifyCentre, c.barType, c.kind,
                                            colours, c.hatches, c.opaque, groups),
                      0);
        }
        const Drawn every = DrawPage(page, true, c.opacity), merged = DrawPage(page, false, c.opacity);
        EXPECT_TRUE(merged.image == every.image);
        if (c.fewer > 0) {
            EXPECT_LT(merged.polygons * c.fewer, every.polygons);
        } else {
            EXPECT_EQ(merged.polygons, every.polygons);
        }
        EngineDeleteDataset(set, 0);
    }
}

// For rectangles at any fraction of a pixel, wide and thin, and the slanted faces of 3D bars:
// nothing is painted outside the cells a shape may touch, and a rectangle paints every cell it
// covers, its opaque fill and outline together.
TEST(BarCells, PixelsAreThoseQPainterPaints) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> at(4, 20), size(0, 24), fraction(0, 1);
    const CellModel model({Resolution::Kind::Pixels, 1}, QRectF(0, 0, 64, 64), false);
    QImage image(64, 64, QImage::Format_RGB32);
    for (int t = 0; t < 3000; ++t) {
        // Every fourth on whole and half pixels, where a rule's edges lie.
        auto coordinate = [&](double v) { return t % 4 == 0 ? std::round(v * 2) / 2 : v; };
        const double x0 = coordinate(at(rng)), y0 = coordinate(at(rng));
        const double w = coordinate(t % 3 ? size(rng) : 2 * fraction(rng));
        const double h = coordinate(t % 5 ? size(rng) : 2 * fraction(rng));
        const double depth = t % 7 == 0 ? std::min(12.0, w * 0.4) : 0.0;
        const QPointF front[4] = {{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + h}, {x0, y0 + h}};
        const QPointF top[4] = {
            {x0, y0}, {x0 + depth, y0 - depth}, {x0 + w + depth, y0 - depth}, {x0 + w, y0}};
        const QPointF* shape = depth > 0 ? top : front;
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            PainterCanvas canvas(painter);
            canvas.SetPen({0, 1, codes::PenSolid});
            canvas.SetBrush(BrushSpec{0x0000FF, -1, false, false});
            canvas.Polygon(shape, 4);
        }
        const ShapeCells cells = depth > 0 ? model.Polygon(shape, 4) : model.Rectangle(shape, 4, true);
        auto in = [](const CellBox& b, int c, int r) {
            return c >= b.c0 && c <= b.c1 && r >= b.r0 && r <= b.r1;
        };
        int outside = 0, uncovered = 0;
        for (int r = 0; r < 64; ++r) {
            for (int c = 0; c < 64; ++c) {
                const bool painted = image.pixel(c, r) != qRgb(255, 255, 255);
                outside += painted && !in(cells.touched, c, r);
                uncovered += !painted && in(cells.covered, c, r);
            }
        }
        ASSERT_EQ(outside + uncovered, 0)
            << "x " << x0 << " y " << y0 << " w " << w << " h " << h << " depth " << depth;
    }
}
