#include "canvas/Clip.h"
#include "render/BarSieve.h"
#include "render/PlotContext.h"

#include <cstdint>
#include <memory>
#include <new>

namespace kestran::plot {

namespace {

ColorRef Shade(ColorRef c, double f) {
    auto ch = [&](int shift) {
        return ColorRef(std::clamp(int(((c >> shift) & 0xFF) * f), 0, 255)) << shift;
    };
    return ch(0) | ch(8) | ch(16);
}

bool Horizontal(int barType) {
    return barType == codes::Bar2DHorizontal || barType == codes::Bar3DHorizontal;
}

bool ThreeD(int barType) {
    return barType == codes::Bar3DVertical || barType == codes::Bar3DHorizontal;
}

// Device spacing of bar positions: the smallest gap between distinct positions. Positions that
// already run one way (sorted data) need no sort: their neighbours are the sorted neighbours.
double Spacing(const std::vector<double>& positions, double fallback, bool& oneWay) {
    std::vector<double> v;
    v.reserve(positions.size());
    bool up = true, down = true;
    for (double p : positions) {
        if (std::isfinite(p)) {
            if (!v.empty()) {
                up = up && p >= v.back();
                down = down && p <= v.back();
            }
            v.push_back(p);
        }
    }
    oneWay = up || down;
    if (!oneWay) {
        std::sort(v.begin(), v.end());
    } else if (down) {
        std::reverse(v.begin(), v.end());
    }
    double best = fallback;
    for (size_t i = 1; i < v.size(); ++i) {
        const double d = v[i] - v[i - 1];
        if (d > 0.5 && d < best) {
            best = d;
        }
    }
    return best;
}

// One bar: across the axis it stands on from p0 to p1, along its value from v0 to v1 (device
// units).
struct Bar {
    double p0, p1, v0, v1;
    BarStyle style;
};

// The polygons of one bar as the canvas gets them, clipped to the plot: its face, and the top
// and side of a 3D bar.
struct BarShapes {
    static constexpr int kMax = 3;
    int count = 0;
    int points[kMax] = {};
    QPointF p[kMax][kClippedPolygonCapacity];
    QPointF scratch[kClippedPolygonCapacity];
    BrushSpec brush[kMax];
};

// The rectangle of a bar's face in device units; not finite when the bar has none. Its corners
// are the very points the canvas gets, so the sieve takes them from it as they are.
QRectF FaceOf(const Context& c, const Bar& b) {
    return Horizontal(c.plot.barType) ? QRectF(QPointF(b.v0, b.p0), QPointF(b.v1, b.p1)).normalized()
                                      : QRectF(QPointF(b.p0, b.v0), QPointF(b.p1, b.v1)).normalized();
}

bool Finite(const QRectF& r) {
    return std::isfinite(r.left()) && std::isfinite(r.top()) && std::isfinite(r.right()) &&
           std::isfinite(r.bottom());
}

double DepthOf(const Context& c, const Bar& b) {
    return ThreeD(c.plot.barType) ? std::min(12.0, std::abs(b.p1 - b.p0) * 0.4) : 0.0;
}

bool Opaque(const BrushSpec& b) {
    return b.hatch < 0 || b.hatch > 5 || b.opaque;
}

// False when the bar has no finite rectangle: nothing of it is drawn.
bool ShapesOf(const Context& c, const Bar& b, BarShapes& s) {
    const QRectF r = FaceOf(c, b);
    if (!Finite(r)) {
        return false;
    }
    auto add = [&](std::initializer_list<QPointF> polygon, const BrushSpec& brush) {
        s.points[s.count] =
            ClipPolygon(polygon.begin(), int(polygon.size()), c.frame.plot, s.p[s.count], s.scratch);
        s.brush[s.count++] = brush;
    };
    s.count = 0;
    add({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()},
        BrushSpec{b.style.color, b.style.hatch, false, b.style.opaque});
    const double depth = DepthOf(c, b);
    if (depth > 0) {
        const QPointF d(depth, -depth);
        add({r.topLeft(), r.topLeft() + d, r.topRight() + d, r.topRight()},
            BrushSpec{Shade(b.style.color, 0.8), -1, false, false});
        add({r.topRight(), r.topRight() + d, r.bottomRight() + d, r.bottomRight()},
            BrushSpec{Shade(b.style.color, 0.6), -1, false, false});
    }
    return true;
}

void Draw(Context& c, const BarShapes& s) {
    c.canvas.SetPen({0, 1, codes::PenSolid});
    for (int k = 0; k < s.count; ++k) {
        c.canvas.SetBrush(s.brush[k]);
        if (s.points[k] >= 3) {
            c.canvas.Polygon(s.p[k], s.points[k]);
        }
    }
}

// Whether a bar, its shapes sifted from the last drawn, leaves any of it to be seen. A flat bar
// that the plot holds whole goes to the canvas as its very rectangle, and is sifted as that.
bool Shows(const Context& c, const Bar& b, const CellModel& model, BarSieve& sieve, BarShapes& s) {
    const QRectF r = FaceOf(c, b);
    const QRectF& plot = c.frame.plot;
    if (DepthOf(c, b) <= 0 && r.left() >= plot.left() && r.right() <= plot.right() && r.top() >= plot.top() &&
        r.bottom() <= plot.bottom()) {
        return sieve.Sift(
            model.Rectangle(r, Opaque(BrushSpec{b.style.color, b.style.hatch, false, b.style.opaque})));
    }
    if (!ShapesOf(c, b, s)) {
        return false;
    }
    bool shows = false;
    for (int k = s.count - 1; k >= 0; --k) {
        if (s.points[k] < 3) {
            continue;
        }
        shows |= sieve.Sift(k == 0 ? model.Rectangle(s.p[k], s.points[k], Opaque(s.brush[k]))
                                   : model.Polygon(s.p[k], s.points[k]));
    }
    return shows;
}

struct BarLayout {
    bool horizontal;
    const ScaleMap* position; // the axis the bars stand on
    const ScaleMap* value;
    double width; // device width of one bar slot
    double base;  // device position of the value axis origin
    bool oneWay;  // the positions run one way
};

BarLayout Layout(const Context& c) {
    BarLayout l;
    l.horizontal = Horizontal(c.plot.barType);
    l.position = l.horizontal ? &c.scale.y : &c.scale.x;
    l.value = l.horizontal ? &c.scale.x : &c.scale.y;
    std::vector<double> pos(size_t(c.data.Count()));
    for (int i = 0; i < c.data.Count(); ++i) {
        pos[size_t(i)] = l.position->ToDevice(l.horizontal ? c.data.Y(i, 0) : c.data.X(i));
    }
    const double extent = std::abs(l.position->D1() - l.position->D0());
    const double width = std::isfinite(c.plot.barWidth) ? std::clamp(c.plot.barWidth, 0.0, 10.0) : 0.75;
    l.width = width * Spacing(pos, extent / 10.0, l.oneWay);
    l.base = BaseDevice(*l.value, l.horizontal ? c.plot.baseX : c.plot.baseY);
    return l;
}

// The slot across the position axis for a bar at device position p.
std::pair<double, double> Slot(const PlotRecord& plot, double p, double width) {
    if (plot.justify == codes::JustifyMin) {
        return {p, p + width};
    }
    if (plot.justify == codes::JustifyMax) {
        return {p - width, p};
    }
    return {p - width / 2, p + width / 2};
}

int GroupCount(const Context& c) {
    return std::max(1, std::min(c.data.Groups(), int(c.plot.colors.size())));
}

// The bars of each point of a bar plot, in the order they are drawn.
class BarSource {
public:
    virtual ~BarSource() = default;
    virtual int PerPoint() const = 0;
    // The bars of point i into out (PerPoint() of them at most); their number.
    virtual int Bars(int i, Bar* out) const = 0;
    // Positions that run one way: neighbouring points stand in neighbouring columns.
    bool OneWay() const { return layout.oneWay; }
    bool StandsOnY() const { return layout.horizontal; }

protected:
    explicit BarSource(const Context& c) : c(c), layout(Layout(c)) {}
    const Context& c;
    BarLayout layout;
};

class PlainBars : public BarSource {
public:
    explicit PlainBars(const Context& c) : BarSource(c), style_{c.plot.color, c.plot.hatch, c.plot.opaque} {}
    int PerPoint() const override { return 1; }
    int Bars(int i, Bar* out) const override {
        const BarLayout& l = layout;
        const auto [p0, p1] =
            Slot(c.plot, l.position->ToDevice(l.horizontal ? c.data.Y(i, 0) : c.data.X(i)), l.width);
        out[0] = {p0, p1, l.base, l.value->ToDevice(l.horizontal ? c.data.X(i) : c.data.Y(i, 0)), style_};
        return 1;
    }

private:
    BarStyle style_;
};

class FloatingBars : public BarSource {
public:
    explicit FloatingBars(const Context& c)
        : BarSource(c), style_{c.plot.color, c.plot.hatch, c.plot.opaque} {}
    int PerPoint() const override { return 1; }
    int Bars(int i, Bar* out) const override {
        const BarLayout& l = layout;
        const bool two = c.data.Groups() >= 2;
        const auto [p0, p1] = Slot(c.plot, l.position->ToDevice(c.data.X(i)), l.width);
        const double low = c.data.Y(i, 0);
        const double high = two ? c.data.Y(i, 1) : low;
        out[0] = {p0, p1, two ? l.value->ToDevice(low) : l.base, l.value->ToDevice(high), style_};
        return 1;
    }

private:
    BarStyle style_;
};

class GroupBars : public BarSource {
public:
    explicit GroupBars(const Context& c) : BarSource(c), groups_(GroupCount(c)) {
        // Group bars always stand on the X values; with horizontal bars the X axis runs along the values.
        std::vector<double> pos(size_t(c.data.Count()));
        for (int i = 0; i < c.data.Count(); ++i) {
            pos[size_t(i)] = layout.position->ToDevice(c.data.X(i));
        }
        const double width = std::isfinite(c.plot.barWidth) ? std::clamp(c.plot.barWidth, 0.0, 10.0) : 1.0;
        layout.width = width * Spacing(pos, std::abs(layout.position->D1() - layout.position->D0()) / 10.0,
                                       layout.oneWay);
        for (int g = 0; g < groups_; ++g) {
            styles_.push_back(GroupStyle(c.plot, g));
        }
    }
    int PerPoint() const override { return groups_; }
    int Bars(int i, Bar* out) const override {
        const BarLayout& l = layout;
        const int m = groups_;
        const auto [p0, p1] = Slot(c.plot, l.position->ToDevice(c.data.X(i)), l.width);
        double stack = 0.0;
        double stackTop = BaseDevice(*l.value, 0.0); // stacks grow from 0, up or down
        int n = 0;
        for (int gi = 0; gi < m; ++gi) {
            const int g = c.plot.groupKind == codes::GroupDeepBars ? m - 1 - gi : gi;
            const double v = c.data.Y(i, g);
            if (!std::isfinite(v)) {
                continue;
            }
            const BarStyle& style = styles_[size_t(g)];
            switch (c.plot.groupKind) {
            case codes::GroupStackedBars:
                stack += v;
                out[n++] = {p0, p1, stackTop, l.value->ToDevice(stack), style};
                stackTop = l.value->ToDevice(stack);
                break;
            case codes::GroupDeepBars: {
                const double shift = std::min(8.0, l.width / 3) * g;
                const double across = l.horizontal ? -shift : shift;
                out[n++] = {p0 + across, p1 + across, l.base - shift * (l.horizontal ? -1 : 1),
                            l.value->ToDevice(v) - shift * (l.horizontal ? -1 : 1), style};
                break;
            }
            default: {
                const double w = (p1 - p0) / m;
                out[n++] = {p0 + w * g, p0 + w * (g + 1), l.base, l.value->ToDevice(v), style};
                break;
            }
            }
        }
        return n;
    }

private:
    int groups_;
    std::vector<BarStyle> styles_;
};

// One bit for each bar of each point: whether it shows.
class ShownBars {
public:
    ShownBars(int points, int perPoint)
        : per_(perPoint), bits_((size_t(points) * size_t(perPoint) + 63) / 64) {}
    void Set(int i, int k) {
        const size_t b = size_t(i) * size_t(per_) + size_t(k);
        bits_[b / 64] |= std::uint64_t(1) << (b % 64);
    }
    bool Get(int i, int k) const {
        const size_t b = size_t(i) * size_t(per_) + size_t(k);
        return (bits_[b / 64] >> (b % 64)) & 1;
    }
    bool Any(int i) const {
        for (int k = 0; k < per_; ++k) {
            const size_t b = size_t(i) * size_t(per_) + size_t(k);
            if (bits_[b / 64] == 0) { // a whole word of hidden bars
                k += int(63 - b % 64);
            } else if (Get(i, k)) {
                return true;
            }
        }
        return false;
    }

private:
    int per_;
    std::vector<std::uint64_t> bits_;
};

// Sifts the bars from the last to the first (BarSieve.h); null when the plot is not dense enough
// for it to pay, or there is no memory for it: then every bar is drawn.
std::unique_ptr<ShownBars> Sift(const Context& c, const BarSource& source, BarShapes& shapes,
                                std::vector<Bar>& bars) {
    const int n = c.data.Count();
    const CellModel model(c.canvas.ShapeResolution(), c.frame.plotPixels, source.StandsOnY());
    const CellBox& area = model.Area();
    // The slanted faces of 3D bars are not sifted: which pixels QPainter gives their edges is not
    // known well enough to say that one face hides another.
    if (!model.Usable() || !source.OneWay() || n <= area.c1 - area.c0 + 1 || ThreeD(c.plot.barType)) {
        return nullptr;
    }
    try {
        auto shown = std::make_unique<ShownBars>(n, source.PerPoint());
        BarSieve sieve(area);
        for (int i = n - 1; i >= 0; --i) {
            for (int k = source.Bars(i, bars.data()) - 1; k >= 0; --k) {
                if (Shows(c, bars[size_t(k)], model, sieve, shapes)) {
                    shown->Set(i, k);
                }
            }
        }
        return shown;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void DrawAll(Context& c, const BarSource& source) {
    auto shapes = std::make_unique<BarShapes>();
    std::vector<Bar> bars(size_t(source.PerPoint()));
    const std::unique_ptr<ShownBars> shown = Sift(c, source, *shapes, bars);
    for (int i = 0; i < c.data.Count(); ++i) {
        if (shown && !shown->Any(i)) {
            continue;
        }
        const int count = source.Bars(i, bars.data());
        for (int k = 0; k < count; ++k) {
            if ((!shown || shown->Get(i, k)) && ShapesOf(c, bars[size_t(k)], *shapes)) {
                Draw(c, *shapes);
            }
        }
    }
}

} // namespace

BarStyle GroupStyle(const PlotRecord& p, int g) {
    const size_t k = size_t(g);
    return {k < p.colors.size() ? p.colors[k] : 0, k < p.hatches.size() ? p.hatches[k] : -1,
            k < p.opaques.size() && p.opaques[k] != 0};
}

void DrawBars(Context& c) {
    DrawAll(c, PlainBars(c));
}

void DrawGroupBars(Context& c) {
    DrawAll(c, GroupBars(c));
}

void DrawFloatingBars(Context& c) {
    DrawAll(c, FloatingBars(c));
}

} // namespace kestran::plot
