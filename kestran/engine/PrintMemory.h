#pragma once
// What printing a page takes in memory at most. Qt's PDF engine (a PDF file, and the print system's
// spool of a printer) keeps a page's drawing as text until the painter ends, then compresses it
// into its output file; an allocation that fails on the way aborts the program, so a print first
// checks that this much memory is there. The measure follows what is really drawn: the page is
// drawn onto a canvas that counts the text the engine keeps for each primitive, after the clipping
// and the reduction of dense lines, and for each change of pen, fill and clip only when something
// is drawn with it. The canvas takes the printer's part where the drawing asks the canvas: it
// shows shapes as finely as the printer does, so a dense bar plot leaves out the very bars the
// print leaves out, and on a printer drawn pixel for pixel its thin lines are the raster's runs.

#include "canvas/Canvas.h"
#include "canvas/LineRaster.h"
#include "Kestran.h"
#include "render/Render.h"

#include <cstddef>
#include <QSize>
#include <QTransform>
#include <vector>

namespace kestran {

// The page's drawing as Qt's PDF engine writes it, counted from above: numbers at the length the
// engine writes them, state changes at their longest, texts at a length per character.
class PdfStreamCounter : public Canvas {
public:
    // transform: the painter's, from page pixels to the device; device: the device's size in its
    // dots; grey: the engine writes colours as greys (a printer in grey scale).
    PdfStreamCounter(const QTransform& transform, const QSize& device, bool grey);

    std::size_t StreamBytes() const { return stream_; }
    // What the engine keeps beside the text: the entries of each hatched fill's pattern.
    std::size_t TableBytes() const { return tables_; }
    // The points of the largest path handed to the engine, which it holds as a path and as text
    // before the text joins the page.
    int LargestPath() const { return largestPath_; }

    void SetPen(const PenSpec& pen) override;
    void SetBrush(const BrushSpec& brush) override;
    void Polyline(const QPointF* points, int count) override;
    void Polygon(const QPointF* points, int count) override;
    void Rectangle(const QRectF& rect) override;
    void Ellipse(const QRectF& rect) override;
    void SetClip(const QRectF& rect) override;
    void ClearClip() override;
    bool NeedsEveryPoint() const override { return rasterWidth_ > 0 && !pattern_.empty(); }
    Resolution ShapeResolution() const override;

protected:
    void DrawText(const QPointF& baseline, const QString& text) override;

private:
    // The state a primitive writes first when it is the first drawn since a change.
    void Drawing(bool fills);
    // A path as the engine writes it; without points, at the longest the numbers can be.
    void Path(const QPointF* points, int count, bool closed);
    void OpaqueHatchUnder(const QPointF* points, int count);
    // A thin line on a printer drawn pixel for pixel: its runs of pixels, filled as rectangles.
    void RasterLine(const QPointF* points, int count);
    // Whether the engine writes points as given (a pen at least a pixel wide) or mapped to the
    // device with the transform first.
    bool WritesPointsAsGiven() const;

    const QTransform transform_;
    const bool grey_;
    const bool pixels_;   // the painter draws the device pixel for pixel (PainterCanvas)
    QRect deviceBounds_;  // then the device, in page pixels
    QRect clipPixels_;    // and the pixels inside the clip
    int rasterWidth_ = 0; // a pen the painter's canvas rasters itself, and its dashes
    std::vector<int> pattern_;
    std::vector<quint64> bits_; // the raster's scratch memory
    std::vector<PixelRun> runs_;
    std::size_t stream_;
    std::size_t tables_ = 0;
    int largestPath_ = 0;
    PenSpec pen_;
    BrushSpec brush_;
    QRectF clip_;
    bool clipping_ = false;
    bool penDirty_ = true, brushDirty_ = true, clipDirty_ = true, transformDirty_ = true;
};

// The bytes printing the page takes at most beyond what the process holds, drawn with the
// painter's transform on a device of that size in colour or in grey scale; false when the page
// could not be drawn (the engine's error tells why).
bool PrintMemoryBytes(Handle page, const RenderOptions& options, const QTransform& transform,
                      const QSize& device, bool grey, std::size_t& bytes);

} // namespace kestran
