/*
 * Chooses the rectangle on the printable paper that a page fills for each print style, and the
 * transform that draws the page into it. PrintTarget picks the rectangle from the placement and
 * the device's dpi; PrintTransform turns it into a per-axis scale plus an offset.
 */
#include "engine/PrintLayout.h"

#include "EngineCodes.h"

#include <algorithm>
#include <cmath>

namespace kestran {

namespace {

// Unlike the engine's wider Fraction, this keeps placement fractions on the paper, from 0 to 1.
double Fraction(double v, double fallback) {
    return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : fallback;
}

// The largest rectangle of the page's shape inside area, centred.
QRectF Fit(const QRectF& area, const QSizeF& page) {
    // For a 1000x500 area and an 800x600 page the scale is min(1.25, 0.833), giving 666.7x500,
    // centred across the width.
    const double scale = std::min(area.width() / page.width(), area.height() / page.height());
    const QSizeF size(page.width() * scale, page.height() * scale);
    return QRectF(area.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

} // namespace

QTransform PrintTransform(const QRectF& target, const QSizeF& page) {
    return QTransform(target.width() / page.width(), 0, 0, target.height() / page.height(), target.left(),
                      target.top());
}

QRectF PrintTarget(const PrintPlacement& p, const QRectF& paper, const QSizeF& page, double dpi) {
    if (paper.isEmpty() || page.isEmpty() || !(dpi > 0) || !std::isfinite(dpi)) {
        return QRectF();
    }
    QRectF target;
    switch (p.style) {
    case codes::PrintProportionate:
        target = Fit(paper, page);
        break;
    case codes::PrintExact: {
        // Keeps the page's screen size: at 1200 dpi each page pixel becomes 12.5 device pixels.
        const double scale = dpi / 96.0;
        target = QRectF(paper.left() + Fraction(p.left, 0) * paper.width(),
                        paper.top() + Fraction(p.top, 0) * paper.height(), page.width() * scale,
                        page.height() * scale);
        break;
    }
    case codes::PrintPosition: {
        const QRectF r = QRectF(QPointF(paper.left() + Fraction(p.left, 0) * paper.width(),
                                        paper.top() + Fraction(p.top, 0) * paper.height()),
                                QPointF(paper.left() + Fraction(p.right, 1) * paper.width(),
                                        paper.top() + Fraction(p.bottom, 1) * paper.height()))
                             .normalized();
        // The aspect is kept only inside a non-empty position.
        target = p.keepAspect && !r.isEmpty() ? Fit(r, page) : r;
        break;
    }
    default:
        target = p.keepAspect ? Fit(paper, page) : paper;
        break;
    }
    return target.isEmpty() ? QRectF() : target;
}

} // namespace kestran
