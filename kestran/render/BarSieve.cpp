#include "render/BarSieve.h"

#include "canvas/LineRaster.h"

#include <algorithm>
#include <cmath>

namespace kestran {

namespace {

// Tree steps the sifting may take for each shape before it stops paying for itself, and those
// it may take beyond that to find its feet.
constexpr long long kStepsPerShape = 64;
constexpr long long kFreeSteps = 1 << 20;
// Column ranges kept at hand: the bars of one point, each group in its own.
constexpr size_t kRanges = 64;

CellBox Clamp(const CellBox& b, const CellBox& area) {
    return {std::max(b.c0, area.c0), std::min(b.c1, area.c1), std::max(b.r0, area.r0),
            std::min(b.r1, area.r1)};
}

} // namespace

// ---- CellModel -----------------------------------------------------------------------------

CellModel::CellModel(const Resolution& resolution, const QRectF& clip, bool across) : across_(across) {
    if (resolution.kind == Resolution::Kind::None || resolution.units < 1) {
        return;
    }
    grid_ = resolution.kind == Resolution::Kind::Grid;
    units_ = grid_ ? resolution.units : 1;
    // A pen one pixel wide is `units_` cells wide, centred on its line: cells are centred on the
    // units when that is odd, and lie between them when it is even.
    before_ = units_ / 2;
    after_ = (units_ + 1) / 2 - 1;
    const QRectF c = clip.normalized();
    CellBox box;
    if (grid_) {
        constexpr double kLimit = 32767; // a metafile's coordinates
        if (!(std::abs(c.left() * units_) <= kLimit && std::abs(c.right() * units_) <= kLimit &&
              std::abs(c.top() * units_) <= kLimit && std::abs(c.bottom() * units_) <= kLimit)) {
            return;
        }
        const int even = units_ % 2 == 0 ? 1 : 0;
        box = {Cell(c.left()), Cell(c.right()) - even, Cell(c.top()), Cell(c.bottom()) - even};
    } else {
        const QRect p = PixelsOf(c);
        box = {p.left(), p.right(), p.top(), p.bottom()};
    }
    area_ = across_ ? CellBox{box.r0, box.r1, box.c0, box.c1} : box;
    usable_ = !area_.Empty();
}

int CellModel::Cell(double v) const {
    if (!grid_) {
        return PixelOf(v);
    }
    return int(std::lround(std::clamp(v * units_, -32768.0, 32767.0)));
}

// The four values of a rectangle's points along one axis, in order: two on each side.
CellModel::Side CellModel::SideOf(const QPointF* points, int count, bool columns) const {
    double v[4];
    for (int i = 0; i < 4; ++i) {
        const QPointF& p = points[std::min(i, count - 1)];
        v[i] = columns != across_ ? p.x() : p.y();
    }
    std::sort(v, v + 4);
    return {v[0], v[1], v[2], v[3]};
}

ShapeCells CellModel::Rectangle(const QPointF* points, int count, bool opaque) const {
    if (count != 4) {
        return Polygon(points, count);
    }
    return Cells(SideOf(points, count, true), SideOf(points, count, false), opaque);
}

ShapeCells CellModel::Rectangle(const QRectF& r, bool opaque) const {
    const Side x{r.left(), r.left(), r.right(), r.right()}, y{r.top(), r.top(), r.bottom(), r.bottom()};
    return across_ ? Cells(y, x, opaque) : Cells(x, y, opaque);
}

ShapeCells CellModel::Cells(const Side& x, const Side& y, bool opaque) const {
    ShapeCells s;
    if (grid_) {
        s.touched = {Cell(x.outerLow) - before_, Cell(x.outerHigh) + after_, Cell(y.outerLow) - before_,
                     Cell(y.outerHigh) + after_};
        const bool flat = Cell(x.innerHigh) <= Cell(x.innerLow) || Cell(y.innerHigh) <= Cell(y.innerLow);
        if (opaque && !flat) {
            s.covered = {Cell(x.innerLow) - before_, Cell(x.innerHigh) + after_, Cell(y.innerLow) - before_,
                         Cell(y.innerHigh) + after_};
        }
        return s;
    }
    const int thin = x.innerHigh - x.innerLow < 2 || y.innerHigh - y.innerLow < 2 ? 1 : 0;
    s.touched = {PixelOf(x.outerLow) - thin, PixelOf(x.outerHigh) + thin, PixelOf(y.outerLow) - thin,
                 PixelOf(y.outerHigh) + thin};
    if (opaque && !thin) {
        s.covered = x.innerLow == x.outerLow && x.innerHigh == x.outerHigh && y.innerLow == y.outerLow &&
                            y.innerHigh == y.outerHigh
                        ? s.touched
                        : CellBox{PixelOf(x.innerLow), PixelOf(x.innerHigh), PixelOf(y.innerLow),
                                  PixelOf(y.innerHigh)};
    }
    return s;
}

ShapeCells CellModel::Polygon(const QPointF* points, int count) const {
    double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
    for (int i = 0; i < count; ++i) {
        const double x = across_ ? points[i].y() : points[i].x();
        const double y = across_ ? points[i].x() : points[i].y();
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
    ShapeCells s;
    if (count > 0) {
        // A pen's mitred corners at sharp angles reach out further than its width.
        const int reach = grid_ ? 2 * units_ : 1;
        s.touched = {Cell(x0) - reach, Cell(x1) + reach, Cell(y0) - reach, Cell(y1) + reach};
    }
    return s;
}

// ---- Spans ---------------------------------------------------------------------------------

bool BarSieve::Spans::Contains(int a, int b) const {
    for (int k = 0; k < n; ++k) {
        if (lo[k] <= a && b <= hi[k]) {
            return true;
        }
    }
    return false;
}

void BarSieve::Spans::Add(int a, int b) {
    if (a > b || Contains(a, b)) {
        return;
    }
    int los[kMax + 1], his[kMax + 1], m = 0;
    for (int k = 0; k < n; ++k) {
        if (lo[k] <= b + 1 && a <= hi[k] + 1) { // overlapping or next to it: one span
            a = std::min(a, lo[k]);
            b = std::max(b, hi[k]);
        } else {
            los[m] = lo[k];
            his[m++] = hi[k];
        }
    }
    int at = m;
    while (at > 0 && los[at - 1] > a) {
        los[at] = los[at - 1];
        his[at] = his[at - 1];
        --at;
    }
    los[at] = a;
    his[at] = b;
    ++m;
    int drop = -1; // the shortest, when there are too many
    if (m > kMax) {
        drop = 0;
        for (int k = 1; k < m; ++k) {
            if (his[k] - los[k] < his[drop] - los[drop]) {
                drop = k;
            }
        }
    }
    n = 0;
    for (int k = 0; k < m; ++k) {
        if (k != drop) {
            lo[n] = los[k];
            hi[n++] = his[k];
        }
    }
}

void BarSieve::Spans::Add(const Spans& o) {
    for (int k = 0; k < o.n; ++k) {
        Add(o.lo[k], o.hi[k]);
    }
}

BarSieve::Spans BarSieve::Spans::Intersect(const Spans& o) const {
    Spans r;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < o.n; ++j) {
            r.Add(std::max(lo[i], o.lo[j]), std::min(hi[i], o.hi[j]));
        }
    }
    return r;
}

// ---- BarSieve ------------------------------------------------------------------------------

BarSieve::BarSieve(const CellBox& area)
    : area_(area), columns_(std::max(area.c1 - area.c0 + 1, 1)), tree_(size_t(4 * columns_)) {
    ranges_.reserve(kRanges);
    hints_.fill(-1);
}

void BarSieve::Update(int node, int lo, int hi, int c0, int c1, const Spans& s) {
    ++work_;
    Node& t = tree_[size_t(node)];
    if (c0 <= lo && hi <= c1) {
        t.added.Add(s);
        t.everywhere.Add(s);
        return;
    }
    const int mid = lo + (hi - lo) / 2;
    if (c0 <= mid) {
        Update(2 * node, lo, mid, c0, c1, s);
    }
    if (c1 > mid) {
        Update(2 * node + 1, mid + 1, hi, c0, c1, s);
    }
    t.everywhere = tree_[size_t(2 * node)].everywhere.Intersect(tree_[size_t(2 * node + 1)].everywhere);
    t.everywhere.Add(t.added);
}

BarSieve::Spans BarSieve::Query(int node, int lo, int hi, int c0, int c1, const Spans& above) {
    ++work_;
    const Node& t = tree_[size_t(node)];
    if (c0 <= lo && hi <= c1) {
        Spans r = t.everywhere;
        r.Add(above);
        return r;
    }
    Spans here = above;
    here.Add(t.added);
    const int mid = lo + (hi - lo) / 2;
    if (c1 <= mid) {
        return Query(2 * node, lo, mid, c0, c1, here);
    }
    if (c0 > mid) {
        return Query(2 * node + 1, mid + 1, hi, c0, c1, here);
    }
    return Query(2 * node, lo, mid, c0, c1, here).Intersect(Query(2 * node + 1, mid + 1, hi, c0, c1, here));
}

// What a range knows holds for each of its columns, so it may go into the tree as it is.
void BarSieve::Flush(Range& r) {
    if (r.dirty) {
        Update(1, 0, columns_ - 1, r.c0, r.c1, r.known);
        r.dirty = false;
    }
}

// The range of columns c0..c1 (from the area's first), made when it is not at hand.
int BarSieve::Find(int c0, int c1) {
    ++clock_;
    if (last_ >= 0 && ranges_[size_t(last_)].c0 == c0 && ranges_[size_t(last_)].c1 == c1) {
        ranges_[size_t(last_)].used = clock_;
        return last_;
    }
    // The bars of a point each keep to their own range, and so come back to it in turn.
    int& hint = hints_[(unsigned(c0) * 31u + unsigned(c1)) % hints_.size()];
    if (hint >= 0 && ranges_[size_t(hint)].c0 == c0 && ranges_[size_t(hint)].c1 == c1) {
        ranges_[size_t(hint)].used = clock_;
        return last_ = hint;
    }
    for (size_t i = 0; i < ranges_.size(); ++i) {
        if (ranges_[i].c0 == c0 && ranges_[i].c1 == c1) {
            ranges_[i].used = clock_;
            return last_ = hint = int(i);
        }
    }
    // What the tree holds for the new range must include what the ranges over its columns added.
    for (Range& r : ranges_) {
        if (r.c0 <= c1 && c0 <= r.c1) {
            Flush(r);
        }
    }
    size_t slot = ranges_.size();
    if (slot < kRanges) {
        ranges_.emplace_back();
    } else {
        slot = 0;
        for (size_t i = 1; i < ranges_.size(); ++i) {
            if (ranges_[i].used < ranges_[slot].used) {
                slot = i;
            }
        }
        Flush(ranges_[slot]);
    }
    Range& r = ranges_[slot];
    r.c0 = c0;
    r.c1 = c1;
    r.dirty = false;
    r.known = Query(1, 0, columns_ - 1, c0, c1, Spans{});
    r.used = clock_;
    return last_ = hint = int(slot);
}

bool BarSieve::Sift(const ShapeCells& shape) {
    allowance_ += kStepsPerShape;
    if (gaveUp_ || work_ > allowance_ + kFreeSteps) {
        gaveUp_ = true;
        return true;
    }
    const CellBox t = Clamp(shape.touched, area_);
    if (t.Empty()) {
        return false; // wholly outside the clip
    }
    const int at = Find(t.c0 - area_.c0, t.c1 - area_.c0);
    const bool shows = !ranges_[size_t(at)].known.Contains(t.r0, t.r1);
    const CellBox c = Clamp(shape.covered, area_);
    if (!c.Empty()) {
        Range& r =
            ranges_[size_t(c.c0 == t.c0 && c.c1 == t.c1 ? at : Find(c.c0 - area_.c0, c.c1 - area_.c0))];
        if (!r.known.Contains(c.r0, c.r1)) {
            r.known.Add(c.r0, c.r1);
            r.dirty = true;
        }
    }
    return shows;
}

} // namespace kestran
