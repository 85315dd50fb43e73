#include "engine/PrintMemory.h"

#include "canvas/PainterCanvas.h"
#include "engine/EngineState.h"
#include "render/BarSieve.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <QColor>
#include <QPen>

namespace kestran {

namespace {

// The page's opening: graphics state, colour spaces and the page's matrix.
constexpr std::size_t kPageStartBytes = 256;
// A number at its longest: nine digits, a point, a sign and a space.
constexpr std::size_t kLongestNumber = 13;
// A path point's operator; closing a path, and painting it.
constexpr std::size_t kOperatorBytes = 2;
constexpr std::size_t kPathEndBytes = 2 + 4;
// A fill: its colour space and operator and the graphics state, before three numbers for its
// colour; a hatch names its pattern too.
constexpr std::size_t kBrushBytes = 8 + 4 + 8;
constexpr std::size_t kPatternBytes = 1 + 4 + 11;
// A pen: its colour space and operator, the operators of width, cap, miter limit, join and dash
// pattern with the cap's and join's codes, around its numbers (PenBytes).
constexpr std::size_t kPenBytes = 8 + 4 + 2 + 4 + 2 + 4 + 2 + 3;
// A graphics state ended and started again; a clip's paths end with their clip operator.
constexpr std::size_t kStateBytes = 4;
constexpr std::size_t kClipBytes = 4 + 5;
// A text: its state, fill, font and matrix; then each glyph's offset and number, twice for a bold
// the font engine makes itself.
constexpr std::size_t kTextBytes = 512;
constexpr std::size_t kGlyphBytes = 128;
// Each hatched fill drawn adds a pattern object (written to the file), with an entry in the file's
// table of objects and in the page's list of patterns: 4 bytes each in lists that grow by doubling.
constexpr std::size_t kPatternTableBytes = 2 * 2 * 4;

// The engine holds a path as elements of 24 bytes and writes it into an array of text before it
// joins the page; both grow by doubling. The canvas's caller holds the path's points too.
constexpr std::size_t kPathBytesPerPoint = 2 * 24 + 2 * (2 * kLongestNumber + kOperatorBytes) + 2 * 16;

// Compressing the page reads and writes it through two buffers of 10 MB; fonts are subset and
// embedded at the end; the painter with its font engines and caches: what any page takes beside
// its drawing (bench_zent's prints: 32 MB of address space for a small chart, 48 MB beside the
// drawing of a large one).
constexpr std::size_t kFixedBytes = 64u << 20;

// Qt's PDF engine writes a number with a trailing space: "0" for a value that is not finite or
// beyond 32 bits; else the sign, the whole digits ("0" for none), and, when a fraction is left
// within the first nine significant digits, a point and the rest of those nine digits.
std::size_t NumberBytes(double value) {
    if (!std::isfinite(value) || std::abs(value) > 4294967295.0) {
        return 2;
    }
    std::size_t bytes = (value < 0 ? 1 : 0) + 1;
    double whole = 0;
    const double fraction = std::modf(std::abs(value), &whole);
    auto digits = static_cast<std::uint32_t>(whole);
    auto ninths = static_cast<long long>(fraction * 1000000000);
    if (ninths == 1000000000) {
        ++digits;
        ninths = 0;
    }
    int wholeDigits = 0;
    for (std::uint32_t d = digits; d != 0; d /= 10) {
        ++wholeDigits;
        ninths /= 10;
    }
    bytes += static_cast<std::size_t>(std::max(wholeDigits, 1));
    if (ninths != 0) {
        bytes += 1 + static_cast<std::size_t>(9 - wholeDigits);
    }
    return bytes;
}

std::size_t PointBytes(const QPointF& p) {
    return NumberBytes(p.x()) + NumberBytes(p.y()) + kOperatorBytes;
}

std::size_t MatrixBytes(const QTransform& t) {
    return NumberBytes(t.m11()) + NumberBytes(t.m12()) + NumberBytes(t.m21()) + NumberBytes(t.m22()) +
           NumberBytes(t.dx()) + NumberBytes(t.dy()) + 3;
}

// The engine writes a colour's components as fractions of single precision, or three times its
// grey in a grey-scale print.
std::size_t ColorBytes(ColorRef color, bool grey) {
    const QColor c = ToQColor(color);
    return grey ? 3 * NumberBytes(qGray(c.rgb()) / 255.0)
                : NumberBytes(c.redF()) + NumberBytes(c.greenF()) + NumberBytes(c.blueF());
}

bool NullPen(const PenSpec& pen) {
    return pen.style == codes::PenNull;
}

// A pen as the painter gets it (PainterCanvas): its colour, width, the miter limit and the dash
// pattern in widths (a thin pen's in pixels), then the pattern's offset.
std::size_t PenBytes(const PenSpec& spec, bool grey) {
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                          Qt::DashDotDotLine};
    QPen pen(ToQColor(spec.color));
    pen.setWidth(std::clamp(spec.width, 0, 100));
    pen.setStyle(spec.style >= 0 && spec.style <= 4 ? styles[spec.style] : Qt::SolidLine);
    const double width = pen.widthF() < 0.001 ? 1.0 : pen.widthF();
    std::size_t bytes = kPenBytes + ColorBytes(spec.color, grey) + NumberBytes(pen.widthF()) +
                        NumberBytes(std::max(1.0, pen.miterLimit())) + NumberBytes(pen.dashOffset() * width);
    for (double dash : pen.style() == Qt::SolidLine ? QList<qreal>() : pen.dashPattern()) {
        bytes += NumberBytes(std::max(dash * width, 0.0001));
    }
    return bytes;
}

// The engine keeps the page's drawing in one array that grows to the next power of two.
std::size_t GrownArray(std::size_t bytes) {
    std::size_t capacity = 4096;
    while (capacity < bytes + 64) {
        capacity *= 2;
    }
    return capacity;
}

bool IsBar(const PlotRecord& plot) {
    return plot.kind == PlotKind::Bar || plot.kind == PlotKind::GroupBar ||
           plot.kind == PlotKind::FloatingBar;
}

// What drawing a plot holds beside the page, per point of its data set: a line is fed from its
// data (its path is counted with the paths); a filled line holds its device points, the fill's
// polygon and the polygon's clipped copies (up to twice the points each, in arrays that grow by
// doubling); stacked lines hold two groups' points, and their fills the same as a line's; bars
// hold their positions and a sorted copy, and a bit for each bar that tells whether it shows.
std::size_t PlotBytesPerPoint(const PlotRecord& plot, const DataSet& data) {
    constexpr std::size_t kPoint = 16;
    constexpr std::size_t kFill = 2 * 2 * kPoint * 3;
    switch (plot.kind) {
    case PlotKind::Line:
        return plot.areaFill || plot.spline ? kPoint + kFill : 0;
    case PlotKind::StackedLine:
        return 2 * kPoint + (plot.areaFill ? kFill : 0);
    case PlotKind::Bar:
    case PlotKind::GroupBar:
    case PlotKind::FloatingBar:
        return 2 * 8 + (static_cast<std::size_t>(std::max(data.Groups(), 1)) + 7) / 8;
    default:
        return 0;
    }
}

// Sifting a dense bar plot's bars holds a tree of the plot's cells across the axis the bars stand
// on (BarSieve.h): four nodes of two sets of spans for each. A plot is sifted only when it has
// more points than cells, and the cells are no more than the page has and the grid's coordinates
// hold.
std::size_t SieveBytes(const PageRecord& page, const Resolution& resolution, std::size_t points) {
    if (resolution.kind == Resolution::Kind::None) {
        return 0;
    }
    const auto units =
        static_cast<std::size_t>(resolution.kind == Resolution::Kind::Grid ? resolution.units : 1);
    const auto longest = static_cast<std::size_t>(std::max({page.width, page.height, 1}));
    const std::size_t cells = std::min({points, longest * units + 2, std::size_t{65536}});
    return 4 * cells * 2 * sizeof(BarSieve::Spans);
}

std::size_t LargestPlotBytes(Handle page, const Resolution& resolution) {
    std::size_t largest = 0;
    const PageRecord* p = S().Page(page);
    if (!p) {
        return 0;
    }
    for (Handle g : p->graphs) {
        if (const GraphRecord* graph = S().Graph(g)) {
            for (const PlotRecord& plot : graph->plots) {
                if (const DataSet* data = S().DataOf(plot.dataset)) {
                    const auto n = static_cast<std::size_t>(std::max(data->Count(), 0));
                    const std::size_t perPoint = PlotBytesPerPoint(plot, *data);
                    const std::size_t sieve = IsBar(plot) ? SieveBytes(*p, resolution, n) : 0;
                    largest = std::max(largest, n * perPoint + sieve);
                }
            }
        }
    }
    return largest;
}

} // namespace

PdfStreamCounter::PdfStreamCounter(const QTransform& transform, const QSize& device, bool grey)
    : transform_(transform), grey_(grey), pixels_(PainterCanvas::DrawsPixels(transform, QTransform())),
      stream_(kPageStartBytes) {
    if (pixels_) {
        deviceBounds_ = QRect(-QPoint(int(transform.dx()), int(transform.dy())), device);
    }
}

// A printer's painter has no transform of its own to the device.
Resolution PdfStreamCounter::ShapeResolution() const {
    return pixels_ ? Resolution{Resolution::Kind::Pixels, 1} : PainterCanvas::ScaledResolution(transform_);
}

// A painter given the pen it has already changes nothing. Between a pen and none, and between
// thin (width 0) and wide pens, the engine starts a new graphics state.
void PdfStreamCounter::SetPen(const PenSpec& pen) {
    if (pen == pen_) {
        return;
    }
    penDirty_ = true;
    if (NullPen(pen) != NullPen(pen_) || (pen.width <= 0) != (pen_.width <= 0)) {
        transformDirty_ = true;
    }
    pen_ = pen;
    const int width = std::clamp(pen.width, 0, 100);
    rasterWidth_ = pixels_ && !NullPen(pen) && width <= PainterCanvas::kRasterWidth ? std::max(width, 1) : 0;
    pattern_ = rasterWidth_ > 0 ? PainterCanvas::RasterPattern(pen.style, rasterWidth_) : std::vector<int>();
}

void PdfStreamCounter::SetBrush(const BrushSpec& brush) {
    brushDirty_ = true;
    brush_ = brush;
}

// A painter drawn pixel for pixel clips to the pixels a fill of the rectangle covers.
void PdfStreamCounter::SetClip(const QRectF& rect) {
    clipDirty_ = true;
    clipping_ = true;
    clipPixels_ = PixelsOf(rect);
    clip_ = pixels_ ? QRectF(clipPixels_) : rect.normalized();
}

void PdfStreamCounter::ClearClip() {
    clipDirty_ = true;
    clipping_ = false;
}

bool PdfStreamCounter::WritesPointsAsGiven() const {
    return !NullPen(pen_) && pen_.width > 0;
}

// State changes reach the engine with the next primitive, which writes them first: a new clip
// ends the state and writes its rectangle; a new state writes the matrix (unless the engine maps
// the points itself), the fill and the pen (unless there is none).
void PdfStreamCounter::Drawing(bool fills) {
    if (clipDirty_) {
        stream_ += kClipBytes;
        if (clipping_) {
            const QPointF corners[4] = {clip_.topLeft(), clip_.topRight(), clip_.bottomRight(),
                                        clip_.bottomLeft()};
            for (int i = 0; i <= 4; ++i) {
                stream_ += PointBytes(transform_.map(corners[i % 4]));
            }
        }
        transformDirty_ = true;
    }
    if (transformDirty_) {
        stream_ += kStateBytes + (WritesPointsAsGiven() ? MatrixBytes(transform_) : 0);
        penDirty_ = brushDirty_ = true;
    }
    if (brushDirty_ && !brush_.hollow) {
        stream_ += kBrushBytes + ColorBytes(brush_.color, grey_);
        if (fills && brush_.hatch >= 0) {
            stream_ += kPatternBytes;
            tables_ += kPatternTableBytes;
        }
    }
    if (penDirty_ && !NullPen(pen_)) {
        stream_ += PenBytes(pen_, grey_);
    }
    clipDirty_ = transformDirty_ = penDirty_ = brushDirty_ = false;
}

// A closed path ends at its first point again.
void PdfStreamCounter::Path(const QPointF* points, int count, bool closed) {
    const int written = count + (closed ? 1 : 0);
    largestPath_ = std::max(largestPath_, written);
    if (!points) {
        stream_ += static_cast<std::size_t>(written) * (2 * kLongestNumber + kOperatorBytes) + kPathEndBytes;
        return;
    }
    const bool given = WritesPointsAsGiven();
    for (int i = 0; i < written; ++i) {
        const QPointF& p = points[i < count ? i : 0];
        stream_ += PointBytes(given ? p : transform_.map(p));
    }
    stream_ += kPathEndBytes;
}

// An opaque hatch is first filled white without a pen; the pen and fill come back after it.
void PdfStreamCounter::OpaqueHatchUnder(const QPointF* points, int count) {
    if (brush_.hollow || !brush_.opaque || brush_.hatch < 0) {
        return;
    }
    const PenSpec pen = pen_;
    const BrushSpec brush = brush_;
    pen_ = PenSpec{0, 0, codes::PenNull};
    brush_ = BrushSpec{0xFFFFFF, -1, false, false};
    transformDirty_ = true;
    Drawing(true);
    Path(points, count, false);
    pen_ = pen;
    brush_ = brush;
    transformDirty_ = true;
}

void PdfStreamCounter::Polyline(const QPointF* points, int count) {
    if (count < 2 || NullPen(pen_)) {
        return;
    }
    if (rasterWidth_ > 0) {
        RasterLine(points, count);
        return;
    }
    Drawing(false);
    Path(points, count, false);
}

// The runs go to the engine as rectangles of the pen's colour without a pen: in a state of their
// own, under the matrix unless it is none, and the pen and fill come back after them.
void PdfStreamCounter::RasterLine(const QPointF* points, int count) {
    const QRect limit = clipping_ ? deviceBounds_ & clipPixels_ : deviceBounds_;
    if (limit.isEmpty()) {
        return;
    }
    const int reach = rasterWidth_ - 1;
    RasterRuns(points, count, limit.adjusted(-reach, -reach, reach, reach), pattern_, bits_, runs_);
    const PenSpec pen = pen_;
    const BrushSpec brush = brush_;
    pen_ = PenSpec{0, 0, codes::PenNull};
    brush_ = BrushSpec{pen.color, -1, false, false};
    transformDirty_ = true;
    Drawing(true);
    if (!transform_.isIdentity()) {
        stream_ += kStateBytes + MatrixBytes(transform_);
    }
    const int back = rasterWidth_ / 2;
    for (const PixelRun& r : runs_) {
        stream_ += NumberBytes(r.x - back) + NumberBytes(r.y0 - back) + NumberBytes(rasterWidth_) +
                   NumberBytes(r.y1 - r.y0 + rasterWidth_) + kOperatorBytes + 1;
    }
    stream_ += kOperatorBytes;
    pen_ = pen;
    brush_ = brush;
    transformDirty_ = true;
}

void PdfStreamCounter::Polygon(const QPointF* points, int count) {
    if (count < 3) {
        return;
    }
    OpaqueHatchUnder(points, count);
    Drawing(true);
    Path(points, count, true);
}

// Without a pen the engine writes the rectangle's own numbers under the matrix, in a state of
// its own.
void PdfStreamCounter::Rectangle(const QRectF& rect) {
    if (NullPen(pen_)) {
        stream_ += MatrixBytes(transform_) + kStateBytes + kOperatorBytes;
    }
    const QPointF corners[4] = {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()};
    Polygon(corners, 4);
}

// Four Bézier curves of three points each, after the first point.
void PdfStreamCounter::Ellipse(const QRectF&) {
    OpaqueHatchUnder(nullptr, 13);
    Drawing(true);
    Path(nullptr, 13, true);
}

// The text is drawn with a pen of its colour, and the pen before it comes back after.
void PdfStreamCounter::DrawText(const QPointF&, const QString& text) {
    transformDirty_ = true;
    Drawing(false);
    stream_ += kTextBytes + static_cast<std::size_t>(text.size()) * kGlyphBytes;
    transformDirty_ = true;
}

bool PrintMemoryBytes(Handle page, const RenderOptions& options, const QTransform& transform,
                      const QSize& device, bool grey, std::size_t& bytes) {
    PdfStreamCounter counter(transform, device, grey);
    if (!PaintPage(page, counter, options)) {
        return false;
    }
    bytes = GrownArray(counter.StreamBytes()) + counter.TableBytes() +
            static_cast<std::size_t>(counter.LargestPath()) * kPathBytesPerPoint +
            LargestPlotBytes(page, counter.ShapeResolution()) + kFixedBytes;
    return true;
}

} // namespace kestran
