#pragma once
// Bars of a dense plot that bars drawn after them hide. A million bars stand in a few hundred pixel
// columns and what shows in each is made by the last bars drawn there; so such a plot is drawn in
// two passes: from the last bar back, each shape is sifted against the cells that the shapes after
// it surely paint over, and then only the bars that still show are drawn, in their own order.
//
// Cells are taken as the canvas shows shapes (Resolution). On a pixel device they are its pixels,
// and a rectangle outlined with a one-pixel pen paints exactly the pixels from floor(left) to
// floor(right) and floor(top) to floor(bottom), outline and opaque fill together, once it is two
// pixels wide and high; a thinner one stays within one more pixel on each side. So what is left
// out there is what no pixel of the picture shows. On a metafile cells are its logical units, to
// which the writer rounds every point: a shape left out lies wholly under the shapes drawn after
// it, pen included, at whatever size the picture is played. On a printer cells are about its
// dots, and what is left out differs from the bars over it by less than a dot.

#include "canvas/Canvas.h"

#include <array>
#include <cstdint>
#include <QPointF>
#include <QRectF>
#include <vector>

namespace kestran {

// Inclusive cell bounds: columns along the axis the bars stand on, rows along their values.
struct CellBox {
    int c0 = 0, c1 = -1, r0 = 0, r1 = -1;
    bool Empty() const { return c0 > c1 || r0 > r1; }
};

// What one outlined polygon may touch, and what it surely paints over (empty when nothing is
// sure: a hatch shows what lies below it).
struct ShapeCells {
    CellBox touched, covered;
};

// Drawn polygons, as clipped for the canvas, turned into the cells of one canvas and clip.
class CellModel {
public:
    // across: the bars stand on the Y axis (horizontal bars), so columns run down the page.
    CellModel(const Resolution& resolution, const QRectF& clip, bool across);
    // False when the canvas shows every shape, or the clip is too large for its cells.
    bool Usable() const { return usable_; }
    // The cells inside the clip: nothing is seen outside them.
    const CellBox& Area() const { return area_; }
    // A rectangle outlined with a one-pixel pen: as clipped, its points are a rectangle's up to
    // the rounding of the clip.
    ShapeCells Rectangle(const QPointF* points, int count, bool opaque) const;
    // The same for a rectangle the clip leaves whole, straight from its edges (device units).
    ShapeCells Rectangle(const QRectF& r, bool opaque) const;
    // Any other polygon outlined with a one-pixel pen: only what it may touch.
    ShapeCells Polygon(const QPointF* points, int count) const;

private:
    struct Side {
        double outerLow, innerLow, innerHigh, outerHigh;
    };
    Side SideOf(const QPointF* points, int count, bool columns) const;
    ShapeCells Cells(const Side& x, const Side& y, bool opaque) const;
    int Cell(double v) const; // pixels: the pixel; grid: the rounded unit

    bool usable_ = false;
    bool grid_ = false;
    bool across_ = false;
    int units_ = 1;
    int before_ = 0, after_ = 0; // grid cells a one-pixel pen reaches before and after its line
    CellBox area_;
};

class BarSieve {
public:
    explicit BarSieve(const CellBox& area);
    // Shapes come from the last drawn to the first. True when some cell the shape may touch is
    // not surely painted over by the shapes sifted before it; its own covered cells then count
    // for the shapes after it. Once the sifting costs more than it saves, every shape shows.
    bool Sift(const ShapeCells& shape);

    // Rows of one column, or of every column of a range, that are surely painted over: a few
    // disjoint spans. Fewer than the truth is safe, so the shortest spans give way when more come.
    struct Spans {
        static constexpr int kMax = 4;
        int n = 0;
        int lo[kMax] = {}, hi[kMax] = {};
        bool Contains(int a, int b) const;
        void Add(int a, int b);
        void Add(const Spans& o);
        Spans Intersect(const Spans& o) const;
    };

private:
    // Columns as a segment tree: each node holds what was added to all its columns, and what
    // is covered in every one of them.
    struct Node {
        Spans added, everywhere;
    };
    // A recent column range: what its columns all hold, and whether bars of exactly that range
    // added to it since it last went into the tree.
    struct Range {
        int c0 = 0, c1 = -1;
        Spans known;
        bool dirty = false;
        std::uint64_t used = 0;
    };
    int Find(int c0, int c1);
    void Flush(Range& r);
    void Update(int node, int lo, int hi, int c0, int c1, const Spans& s);
    Spans Query(int node, int lo, int hi, int c0, int c1, const Spans& above);

    CellBox area_;
    int columns_ = 0;
    std::vector<Node> tree_;
    std::vector<Range> ranges_;
    std::array<int, 256> hints_; // a range's place, by its columns
    int last_ = -1;
    std::uint64_t clock_ = 0;
    long long work_ = 0, allowance_ = 0;
    bool gaveUp_ = false;
};

} // namespace kestran
