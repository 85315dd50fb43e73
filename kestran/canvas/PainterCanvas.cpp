/*
 * Draws the engine's canvas primitives through a QPainter, choosing at construction how lines
 * reach the device. When the world and device transforms only move by whole pixels, pens up to
 * kRasterWidth wide are rastered by LineRaster: straight into a 32-bit QImage when the painter has
 * no clip, blending or opacity, or else as filled rectangles drawn by QPainter. On any other
 * device, and for wider pens, QPainter strokes the pen itself. SetPen decides between these paths
 * from the fields the constructor fills. SetClip and ClearClip keep the painter's own clip so it
 * can be put back, and opaque hatched brushes get a white fill under their hatch.
 */
#include "canvas/PainterCanvas.h"

#include "canvas/LineRaster.h"
#include "EngineCodes.h"

#include <algorithm>
#include <cmath>
#include <QImage>
#include <QPainterPath>

namespace kestran {

namespace {

// Engine pen styles 0 to 5 map to Qt styles; any other value draws solid.
Qt::PenStyle QtPenStyle(int style) {
    static const Qt::PenStyle table[] = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                         Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen};
    return style >= 0 && style <= 5 ? table[style] : Qt::SolidLine;
}

// Hatches 0 to 5 map to Qt hatch patterns; any other value, such as a negative one, fills solid.
Qt::BrushStyle QtHatch(int hatch) {
    static const Qt::BrushStyle table[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                           Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    return hatch >= 0 && hatch <= 5 ? table[hatch] : Qt::SolidPattern;
}

// Drawing memory kept from one draw to the next: a page draws many lines, and a buffer that is
// given back after each costs the kernel's time to map it again.
struct RasterScratch {
    std::vector<quint64> bits;
    std::vector<PixelRun> runs;
    std::vector<QRect> rects;
    // One line over a huge screen or of scattered dashes should not hold its memory for good.
    void Trim() {
        // The limit is 65536 elements. runs and rects are dropped together because rects is built
        // with one entry per run.
        constexpr size_t kKept = 1 << 16;
        if (bits.capacity() > kKept) {
            std::vector<quint64>().swap(bits);
        }
        if (runs.capacity() > kKept || rects.capacity() > kKept) {
            std::vector<PixelRun>().swap(runs);
            std::vector<QRect>().swap(rects);
        }
    }
};

// A function-local static, created on first use and shared by every PainterCanvas in this file.
RasterScratch& Scratch() {
    static RasterScratch scratch;
    return scratch;
}

// True only for the identity or a pure translation by whole numbers: a translation by (10, 5)
// passes, while one by (10.5, 5) or any scale fails.
bool WholePixels(const QTransform& t) {
    return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) &&
           t.dy() == std::floor(t.dy());
}

} // namespace

PainterCanvas::PainterCanvas(QPainter& painter) : painter_(painter) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    QPaintDevice* device = painter_.device();
    // Raster drawing needs a device, and both transforms must move by whole pixels only.
    pixelDevice_ = device && DrawsPixels(painter_.worldTransform(), painter_.deviceTransform());
    if (pixelDevice_) {
        // The device rectangle in page pixels: a world translation of (20, 10) on a 640 x 480
        // device gives a rectangle from (-20, -10) of that size.
        const QPoint world(int(painter_.worldTransform().dx()), int(painter_.worldTransform().dy()));
        deviceBounds_ = QRect(-world, QSize(device->width(), device->height()));
    }
    // Writing pixels directly would bypass a painter clip, composition mode or opacity, so it is
    // used only when none is set, and only on the three 32-bit formats this checks.
    if (pixelDevice_ && device->devType() == QInternal::Image && !painter_.hasClipping() &&
        painter_.compositionMode() == QPainter::CompositionMode_SourceOver && painter_.opacity() == 1.0) {
        auto* image = static_cast<QImage*>(device);
        const QImage::Format f = image->format();
        if (f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
            f == QImage::Format_ARGB32_Premultiplied) {
            image_ = image;
            imageOffset_ = QPoint(int(painter_.deviceTransform().dx()), int(painter_.deviceTransform().dy()));
        }
    }
    // These come after pixelDevice_ is set, because SetPen reads it to choose between rastering
    // and stroking.
    SetPen(PenSpec{});
    SetBrush(BrushSpec{});
    SetFont(FontSpec{});
}

bool PainterCanvas::DrawsPixels(const QTransform& world, const QTransform& device) {
    return WholePixels(world) && WholePixels(device);
}

// A scaled device (a printer, a page drawn into another's rectangle) is taken at its own dots,
// rounded to whole dots per page pixel; rotated or sheared ones show every shape.
Resolution PainterCanvas::ScaledResolution(const QTransform& t) {
    // Rotation, shear, projection, or a scale that is not positive (the negated test also catches
    // NaN) gives a default Resolution. For example, scales of 2.4 and 3 take the smaller, 2.4,
    // which rounds to Grid 2. A scale of 0.3 rounds to 0 and is raised to 1, and anything above
    // 1000 is capped at 1000.
    if (t.type() > QTransform::TxScale || !(t.m11() > 0) || !(t.m22() > 0)) {
        return {};
    }
    const double dots = std::min({t.m11(), t.m22(), 1000.0});
    return {Resolution::Kind::Grid, std::max(1, int(std::lround(dots)))};
}

// Each entry of Qt's dash pattern for a one-pixel pen is rounded to whole pixels, at least 1, and
// then multiplied by the pen width, so an entry of 1.0 at width 3 gives 3. Solid and no-pen styles
// give an empty pattern, which means no dashing.
std::vector<int> PainterCanvas::RasterPattern(int style, int width) {
    std::vector<int> pattern;
    const Qt::PenStyle s = QtPenStyle(style);
    if (s != Qt::SolidLine && s != Qt::NoPen) {
        for (qreal v : QPen(Qt::black, 1, s).dashPattern()) {
            pattern.push_back(std::max(1, int(std::lround(v))) * width);
        }
    }
    return pattern;
}

// A painter through which what lies below shows draws every shape.
Resolution PainterCanvas::ShapeResolution() const {
    // A default Resolution is returned whenever what lies below can show through. Pixel devices
    // then give Pixels 1, and all others give the combined transform's grid.
    if (painter_.opacity() != 1.0 || painter_.compositionMode() != QPainter::CompositionMode_SourceOver) {
        return {};
    }
    if (pixelDevice_) {
        return {Resolution::Kind::Pixels, 1};
    }
    return ScaledResolution(painter_.combinedTransform());
}

void PainterCanvas::SetPen(const PenSpec& pen) {
    QPen p(ToQColor(pen.color));
    // A width of 0 stays a Qt cosmetic pen here, and on pixel devices it is rastered one pixel
    // wide.
    p.setWidth(std::clamp(pen.width, 0, 100));
    p.setStyle(QtPenStyle(pen.style));
    p.setCapStyle(Qt::FlatCap);
    p.setJoinStyle(Qt::MiterJoin);
    penNull_ = p.style() == Qt::NoPen;
    painter_.setPen(p);
    // Resetting to 0 sends wide pens, invisible pens and non-pixel devices back to QPainter
    // stroking.
    rasterWidth_ = 0;
    pattern_.clear();
    if (pixelDevice_ && p.width() <= kRasterWidth && !penNull_) {
        rasterWidth_ = std::max(p.width(), 1);
        rasterColor_ = p.color().rgb();
        // A non-empty pattern makes NeedsEveryPoint true, so dashed raster lines are not reduced
        // to a few points per column.
        pattern_ = RasterPattern(pen.style, rasterWidth_);
    }
}

void PainterCanvas::SetBrush(const BrushSpec& brush) {
    // The spec is kept even when the brush is hollow, because the opaque-fill checks read it.
    brush_ = brush;
    if (brush.hollow) {
        painter_.setBrush(Qt::NoBrush);
        return;
    }
    painter_.setBrush(QBrush(ToQColor(brush.color), QtHatch(brush.hatch)));
}

void PainterCanvas::SetFont(const FontSpec& font) {
    Canvas::SetFont(font);
    painter_.setFont(Font().ToQFont());
    // Kept apart from the pen, since DrawText swaps it in only while drawing text.
    textColor_ = ToQColor(font.color);
}

void PainterCanvas::FillOpaqueUnder(const QPainterPath& path) {
    // White goes under an opaque hatch so the hatch's gaps show white and not what was drawn
    // before. Solid fills (hatch below 0) need no white fill.
    if (!brush_.hollow && brush_.opaque && brush_.hatch >= 0) {
        painter_.fillPath(path, Qt::white);
    }
}

void PainterCanvas::Polyline(const QPointF* points, int count) {
    // Fewer than two points, or an invisible pen, draws nothing.
    if (count < 2 || penNull_) {
        return;
    }
    if (rasterWidth_ == 0) {
        painter_.drawPolyline(points, count);
        return;
    }
    // A pixel this far outside the limit still reaches it through its stamp.
    const int reach = rasterWidth_ - 1;
    const QRect limit = RasterLimit();
    // An empty limit means no pixel can land, so nothing is rastered.
    if (limit.isEmpty()) {
        return;
    }
    // For a width of 3, reach is 2 and the bounds grow by 2 on each side. The direct-image path
    // also receives limit so it can cut stamps to it, while the painter path relies on the painter
    // clip that SetClip sets to the same pixels.
    const QRect bounds = limit.adjusted(-reach, -reach, reach, reach);
    if (image_) {
        RasterToImage(points, count, bounds, pattern_, *image_, imageOffset_, rasterWidth_, rasterColor_,
                      limit);
    } else {
        RasterToPainter(points, count, bounds);
    }
}

// Where raster lines may put pixels: the device, within the clip.
QRect PainterCanvas::RasterLimit() const {
    return clipping_ ? deviceBounds_ & clipPixels_ : deviceBounds_;
}

void PainterCanvas::SetClip(const QRectF& rect) {
    // Only the first SetClip after a clear saves the painter's clip. Later calls reuse that saved
    // clip, so each new clip replaces the previous SetClip's clip instead of narrowing it.
    if (!clipping_) {
        painterClipped_ = painter_.hasClipping();
        painterClip_ = painterClipped_ ? painter_.clipRegion() : QRegion();
    }
    clipping_ = true;
    clipPixels_ = PixelsOf(rect);
    // Pixel devices clip to the very pixels the raster keeps to; others, scaled, to the rectangle.
    const Qt::ClipOperation op = painterClipped_ ? Qt::IntersectClip : Qt::ReplaceClip;
    if (painterClipped_) {
        // The saved clip is restored first, so the intersection below is taken with the painter's
        // own clip and not with the previous SetClip rectangle.
        painter_.setClipRegion(painterClip_);
    }
    if (pixelDevice_) {
        painter_.setClipRect(clipPixels_, op);
    } else {
        painter_.setClipRect(rect.normalized(), op);
    }
}

void PainterCanvas::ClearClip() {
    if (!clipping_) {
        return;
    }
    clipping_ = false;
    // Either the painter's saved clip comes back, or clipping is switched off when it had none.
    if (painterClipped_) {
        painter_.setClipRegion(painterClip_);
    } else {
        painter_.setClipping(false);
    }
}

// Each pixel once, as few rectangles as the columns allow: QPainter's cost is per rectangle.
void PainterCanvas::RasterToPainter(const QPointF* points, int count, const QRect& bounds) {
    RasterScratch& s = Scratch();
    RasterRuns(points, count, bounds, pattern_, s.bits, s.runs);
    s.rects.clear();
    // Each run becomes one stamp-wide rectangle shifted back by half the width. With width 3, back
    // is 1, and a run at x 10 from y0 4 to y1 7 becomes QRect(9, 3, 3, 6).
    const int back = rasterWidth_ / 2;
    for (const PixelRun& r : s.runs) {
        s.rects.push_back(QRect(r.x - back, r.y0 - back, rasterWidth_, r.y1 - r.y0 + rasterWidth_));
    }
    // The rectangles are filled with no outline in the raster colour, and the caller's pen and
    // brush are put back afterwards.
    const QPen pen = painter_.pen();
    const QBrush brush = painter_.brush();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(QColor(rasterColor_));
    painter_.drawRects(s.rects.data(), int(s.rects.size()));
    painter_.setPen(pen);
    painter_.setBrush(brush);
    // Trimming after each draw frees any buffer that one large line made grow past the limit.
    s.Trim();
}

void PainterCanvas::Polygon(const QPointF* points, int count) {
    // Fewer than three points draws nothing.
    if (count < 3) {
        return;
    }
    if (brush_.opaque && brush_.hatch >= 0) {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        FillOpaqueUnder(path);
    }
    painter_.drawPolygon(points, count);
}

void PainterCanvas::Rectangle(const QRectF& rect) {
    if (brush_.opaque && brush_.hatch >= 0) {
        // A rectangle needs no path, so its white underlay is filled directly.
        painter_.fillRect(rect, Qt::white);
    }
    painter_.drawRect(rect);
}

void PainterCanvas::Ellipse(const QRectF& rect) {
    if (brush_.opaque && brush_.hatch >= 0) {
        QPainterPath path;
        path.addEllipse(rect);
        FillOpaqueUnder(path);
    }
    painter_.drawEllipse(rect);
}

void PainterCanvas::DrawText(const QPointF& baseline, const QString& text) {
    const QPen old = painter_.pen();
    painter_.setPen(textColor_);
    if (Font().angle != 0) {
        painter_.save();
        painter_.translate(baseline);
        // Qt turns a positive angle clockwise on a y-down device, so the negation turns text
        // counterclockwise by Font().angle degrees about its baseline point.
        painter_.rotate(-Font().angle);
        painter_.drawText(QPointF(0, 0), text);
        painter_.restore();
    } else {
        painter_.drawText(baseline, text);
    }
    painter_.setPen(old);
}

} // namespace kestran
