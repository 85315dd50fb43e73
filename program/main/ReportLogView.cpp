/*
 * Draws a ReportLogText in a scroll area and serves as the caret's Layout. measure() turns each
 * new picture of the log into a TallLine entry, so LineTop and LineHeight can place any line by a
 * binary search over the few tall lines, and LineAt inverts LineTop by another binary search.
 * paintEvent walks only the lines between the scroll value and the viewport's bottom. It draws
 * each run with one of eight attribute fonts or with a pixmap from a small recently-used cache,
 * then redraws the selected span in the highlight colours. Input events hand places from placeAt
 * to ReportLogCaret, and caretMoved restarts the blink and scrolls to the caret.
 */
#include "ReportLogView.h"

#include "ReportLogCopy.h"

#include <algorithm>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QtMath>
#include <utility>

namespace {

// Decoded pictures kept for drawing: those of a screen or two.
constexpr std::size_t kKeptPixmaps = 12;

// Packs the three attributes into an index of m_fonts from 0 to 7, with the same bits measureFont
// sets: bold and italic give 1|2 = 3.
int AttributeIndex(const ReportLogText::Attributes& a) {
    return (a.bold ? 1 : 0) | (a.italic ? 2 : 0) | (a.underline ? 4 : 0);
}

} // namespace

ReportLogView::ReportLogView(const ReportLogText& text, QWidget* parent)
    : QAbstractScrollArea(parent), m_text(text), m_caret(text, *this) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    // Must come before TextChanged, because measure() and the scroll ranges use the line height
    // and column width it sets.
    measureFont();
    TextChanged();
}

void ReportLogView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    // A new font moves every line top and column, so the measured tall lines and decoded pictures
    // are dropped and everything is measured again.
    if (event->type() == QEvent::FontChange) {
        measureFont();
        TextReset();
    }
}

void ReportLogView::measureFont() {
    for (int i = 0; i < 8; ++i) {
        m_fonts[i] = font();
        m_fonts[i].setBold(i & 1);
        m_fonts[i].setItalic(i & 2);
        m_fonts[i].setUnderline(i & 4);
    }
    const QFontMetrics metrics(font());
    // At least one pixel, so line tops keep rising with the line number and LineAt's search stays
    // ordered.
    m_lineHeight = std::max(1, metrics.height());
    m_ascent = metrics.ascent();
    // A fixed-pitch face's advance is rarely a whole pixel: columns are placed at their exact
    // positions, as the text is drawn.
    m_columnWidth = std::max(1.0, QFontMetricsF(font()).horizontalAdvance(QLatin1Char('M')));
}

const QFont& ReportLogView::fontFor(const ReportLogText::Attributes& a) const {
    return m_fonts[AttributeIndex(a)];
}

void ReportLogView::TextReset() {
    // The value that measure() compares with the log's revision, so that its next call does not
    // return early.
    m_measured = ~quint64(0);
    m_tall.clear();
    m_pictureCount = 0;
    m_widestPictureLine = 0;
    m_pixmaps.clear();
    // The caret goes back to the start, since its old place may not exist in the new text.
    m_caret.Reset(Place());
    TextChanged();
}

// Only lines with pictures differ from the face's height; they are measured once, as they come.
void ReportLogView::measure() {
    // Does its work once per revision of the log, however often paint, keys and scrolling call it.
    if (m_measured == m_text.Revision())
        return;
    m_measured = m_text.Revision();
    const auto& pictures = m_text.Pictures();
    // Fewer pictures than were counted means the log lost some, so the tall lines are rebuilt from
    // the first picture.
    if (pictures.size() < m_pictureCount) {
        m_tall.clear();
        m_pictureCount = 0;
        m_widestPictureLine = 0;
    }
    // Pictures come in log order, so tall lines are appended in ascending line order, as LineTop's
    // binary search needs. Example: line height 14, ascent 11 and a picture 40 high give height 40
    // + 3 = 43 and extra 29.
    for (; m_pictureCount < pictures.size(); ++m_pictureCount) {
        const ReportLogText::PictureAt& at = pictures[m_pictureCount];
        const int line = m_text.LineOf(at.position);
        const int height = at.picture->shown.height() + (m_lineHeight - m_ascent);
        const int extra = std::max(0, height - m_lineHeight);
        // Several pictures on one line share one entry, which keeps the tallest extra.
        if (!m_tall.empty() && m_tall.back().line == line) {
            m_tall.back().extra = std::max(m_tall.back().extra, extra);
        } else {
            // Running sum of every earlier tall line's extra, so LineTop needs only the entry just
            // before a line.
            const qint64 above = m_tall.empty() ? 0 : m_tall.back().extraAbove + m_tall.back().extra;
            m_tall.push_back(TallLine{line, extra, above});
        }
        m_widestPictureLine = std::max(m_widestPictureLine, lineWidth(line));
    }
    // Text goes on after a picture on its line ("[Clip Board Image]").
    if (!m_tall.empty())
        m_widestPictureLine = std::max(m_widestPictureLine, lineWidth(m_tall.back().line));
}

qint64 ReportLogView::LineTop(int line) const {
    const auto it = std::lower_bound(m_tall.begin(), m_tall.end(), line,
                                     [](const TallLine& t, int l) { return t.line < l; });
    const qint64 extra = it == m_tall.begin() ? 0 : std::prev(it)->extraAbove + std::prev(it)->extra;
    return qint64(line) * m_lineHeight + extra;
}

int ReportLogView::LineHeight(int line) const {
    const auto it = std::lower_bound(m_tall.begin(), m_tall.end(), line,
                                     [](const TallLine& t, int l) { return t.line < l; });
    return m_lineHeight + (it != m_tall.end() && it->line == line ? it->extra : 0);
}

int ReportLogView::LineAt(qint64 y) const {
    int low = 0;
    int high = m_text.LineCount() - 1;
    while (low < high) {
        const int mid = low + (high - low + 1) / 2;
        if (LineTop(mid) <= y)
            low = mid;
        else
            high = mid - 1;
    }
    return low;
}

// Adds up the runs before `column`: a picture counts its whole shown width once the column passes
// its start, and text counts exact column widths, rounded only at the end so long lines do not
// drift.
int ReportLogView::ColumnX(int line, int column) const {
    qreal x = 0;
    for (const ReportLogText::Run& run : m_text.Runs(line)) {
        if (column <= run.begin)
            break;
        if (run.picture != nullptr)
            x += run.picture->shown.width();
        else
            x += (std::min(column, run.end) - run.begin) * m_columnWidth;
    }
    return qRound(x);
}

int ReportLogView::lineWidth(int line) const {
    return ColumnX(line, static_cast<int>(m_text.Line(line).size()));
}

void ReportLogView::TextChanged() {
    measure();
    updateScrollBars();
    viewport()->update();
}

void ReportLogView::updateScrollBars() {
    // The whole height is the bottom of the last line.
    const qint64 total = LineTop(m_text.LineCount() - 1) + LineHeight(m_text.LineCount() - 1);
    const int page = viewport()->height();
    verticalScrollBar()->setRange(0, static_cast<int>(std::clamp<qint64>(total - page, 0, INT_MAX)));
    verticalScrollBar()->setPageStep(page);
    verticalScrollBar()->setSingleStep(m_lineHeight);
    // Text is measured by its longest line in columns, pictures by the widest line holding one;
    // one more column leaves room for the caret after the last character.
    const int width =
        std::max(qCeil(m_text.LongestLine() * m_columnWidth), m_widestPictureLine) + ColumnWidth();
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(ColumnWidth());
}

void ReportLogView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

int ReportLogView::FirstVisibleLine() const {
    return LineAt(verticalScrollBar()->value());
}

void ReportLogView::ScrollToLine(int line) {
    // Measures first, so that lines that just arrived have tops and are within the scroll range;
    // setValue keeps the value in that range, so lines near the end stop at the bottom.
    measure();
    updateScrollBars();
    line = std::clamp(line, 0, m_text.LineCount() - 1);
    verticalScrollBar()->setValue(static_cast<int>(std::min<qint64>(LineTop(line), INT_MAX)));
}

void ReportLogView::MoveCaretToEnd() {
    // Reset does not repaint, so an old selection's highlight is erased here.
    if (HasSelection())
        viewport()->update();
    m_caret.Reset(m_caret.End());
}

void ReportLogView::FollowCaret() {
    if (isVisible())
        ensureCaretVisible();
}

void ReportLogView::Select(Place from, Place to) {
    m_caret.Select(from, to);
    caretMoved();
}

void ReportLogView::SelectAll() {
    Select(Place(), m_caret.End());
}

QString ReportLogView::SelectedText() const {
    const Place from = m_caret.SelectionStart();
    const Place to = m_caret.SelectionEnd();
    if (from == to)
        return QString();
    return m_text.PlainText(from.line, from.column, to.line, to.column);
}

void ReportLogView::Copy() {
    if (!HasSelection())
        return;
    const Place from = m_caret.SelectionStart();
    const Place to = m_caret.SelectionEnd();
    // The clipboard takes the data over.
    QGuiApplication::clipboard()->setMimeData(
        CopiedData(m_text, from.line, from.column, to.line, to.column).release());
}

QRect ReportLogView::CaretRect() const {
    const Place caret = m_caret.Caret();
    const qint64 top = LineTop(caret.line) - verticalScrollBar()->value();
    const int x = ColumnX(caret.line, caret.column) - horizontalScrollBar()->value();
    const int width = std::max(1, style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
    const int height = LineHeight(caret.line);
    // The top is kept between just above and just below the viewport, so a caret far away in a
    // long log still fits an int rectangle.
    return QRect(x, static_cast<int>(std::clamp<qint64>(top, -height, viewport()->height())), width, height);
}

// The caret shows at once after any change; each phase lasts half the flash time, making one
// on-off cycle per flash time. A flash time under 2 keeps the caret steadily on.
void ReportLogView::restartBlink() {
    m_caretOn = true;
    const int flash = QApplication::cursorFlashTime();
    if (flash >= 2 && hasFocus())
        m_blink.start(flash / 2, this);
    else
        m_blink.stop();
}

void ReportLogView::timerEvent(QTimerEvent* event) {
    // Other timers go to the base class.
    if (event->timerId() != m_blink.timerId())
        return QAbstractScrollArea::timerEvent(event);
    m_caretOn = !m_caretOn;
    viewport()->update(CaretRect());
}

void ReportLogView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    restartBlink();
    viewport()->update();
}

void ReportLogView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    m_blink.stop();
    viewport()->update();
}

void ReportLogView::ensureCaretVisible() {
    measure();
    updateScrollBars();
    const Place caret = m_caret.Caret();
    const qint64 top = LineTop(caret.line);
    const int height = LineHeight(caret.line);
    QScrollBar* v = verticalScrollBar();
    // Scrolls as little as possible: up until the caret line's top meets the view's top, or down
    // until its bottom meets the view's bottom; sideways likewise, keeping one column of room.
    if (top < v->value())
        v->setValue(static_cast<int>(std::min<qint64>(top, INT_MAX)));
    else if (top + height > qint64(v->value()) + viewport()->height())
        v->setValue(static_cast<int>(std::min<qint64>(top + height - viewport()->height(), INT_MAX)));
    const int x = ColumnX(caret.line, caret.column);
    QScrollBar* h = horizontalScrollBar();
    if (x < h->value())
        h->setValue(x);
    else if (x + ColumnWidth() > h->value() + viewport()->width())
        h->setValue(x + ColumnWidth() - viewport()->width());
}

ReportLogView::Place ReportLogView::placeAt(const QPoint& point, bool nearest) const {
    // Points above or left of the viewport count as its edge, so a drag past the top still gives
    // the first line in view.
    const qint64 y = qint64(verticalScrollBar()->value()) + std::max(0, point.y());
    const int line = LineAt(y);
    return Place{line, columnAt(line, horizontalScrollBar()->value() + std::max(0, point.x()), nearest)};
}

// With nearest, x gives the gap closest to it: text rounds by half a column, and a picture gives
// its end once x is past its middle; without it, the character under x. Example: width 8, run from
// column 0, x 13: nearest gives int(17 / 8) = 2, otherwise int(13 / 8) = 1. Past every run it
// gives the line's length.
int ReportLogView::columnAt(int line, int x, bool nearest) const {
    qreal left = 0;
    for (const ReportLogText::Run& run : m_text.Runs(line)) {
        if (run.picture != nullptr) {
            const int w = run.picture->shown.width();
            if (x < left + w)
                return nearest && x >= left + w / 2 ? run.end : run.begin;
            left += w;
            continue;
        }
        const qreal w = (run.end - run.begin) * m_columnWidth;
        if (x < left + w)
            return run.begin + int((x - left + (nearest ? m_columnWidth / 2 : 0)) / m_columnWidth);
        left += w;
    }
    return static_cast<int>(m_text.Line(line).size());
}

// Kept in order of use: a hit moves to the back, a miss decodes the picture and drops the front
// entry once kKeptPixmaps are held. Entries are keyed by address, so TextReset clears them when
// pictures may go. The reference returned is used before the next call, since emplace_back may
// move the entries.
const QPixmap& ReportLogView::pixmapOf(const LogPicture& picture) {
    const auto it = std::find_if(m_pixmaps.begin(), m_pixmaps.end(),
                                 [&picture](const auto& p) { return p.first == &picture; });
    if (it != m_pixmaps.end()) {
        std::rotate(it, it + 1, m_pixmaps.end());
        return m_pixmaps.back().second;
    }
    if (m_pixmaps.size() >= kKeptPixmaps)
        m_pixmaps.erase(m_pixmaps.begin());
    QPixmap pixmap;
    pixmap.loadFromData(picture.encoded);
    m_pixmaps.emplace_back(&picture, std::move(pixmap));
    return m_pixmaps.back().second;
}

void ReportLogView::drawLine(QPainter& painter, int line, int top, const QColor& pen) {
    const QStringView text = m_text.Line(line);
    const int height = LineHeight(line);
    // Text and pictures share a baseline at the line's bottom less the face's descent, so a tall
    // line's extra height lies above its text.
    const int baseline = top + height - (m_lineHeight - m_ascent);
    qreal x = -horizontalScrollBar()->value();
    const int right = viewport()->width();
    painter.setPen(pen);
    for (const ReportLogText::Run& run : m_text.Runs(line)) {
        if (x > right)
            break;
        if (run.picture != nullptr) {
            const QSize shown = run.picture->shown;
            if (x + shown.width() >= 0)
                painter.drawPixmap(QRect(QPoint(qRound(x), baseline - shown.height()), shown),
                                   pixmapOf(*run.picture));
            x += shown.width();
            continue;
        }
        const qreal width = (run.end - run.begin) * m_columnWidth;
        if (x + width >= 0) {
            // Only the columns in view: a pasted text may make one line very long.
            const int first = std::max(0, int(-x / m_columnWidth) - 1);
            const int last = std::min(run.end - run.begin, int((right - x) / m_columnWidth) + 2);
            painter.setFont(fontFor(run.attributes));
            painter.drawText(QPointF(x + first * m_columnWidth, baseline),
                             text.sliced(run.begin + first, last - first).toString());
        }
        x += width;
    }
}

void ReportLogView::paintEvent(QPaintEvent*) {
    measure();
    QPainter painter(viewport());
    const qint64 scroll = verticalScrollBar()->value();
    const int height = viewport()->height();
    const Place from = m_caret.SelectionStart();
    const Place to = m_caret.SelectionEnd();
    const QColor text = palette().color(QPalette::Text);
    const QColor highlighted = palette().color(QPalette::HighlightedText);
    // Starts at the line under the scroll position and stops at the first line whose top is below
    // the viewport.
    for (int line = LineAt(scroll); line < m_text.LineCount(); ++line) {
        const qint64 top = LineTop(line) - scroll;
        if (top >= height)
            break;
        const int y = static_cast<int>(top);
        drawLine(painter, line, y, text);
        if (from == to || line < from.line || line > to.line)
            continue;
        // The selected part of the line, its end included when the selection goes on below.
        const int begin = line == from.line ? ColumnX(line, from.column) : 0;
        // When the selection goes on below this line, one column past the line's end is
        // highlighted too, so a selected empty line still shows.
        int end = line == to.line ? ColumnX(line, to.column) : lineWidth(line) + ColumnWidth();
        const int offset = horizontalScrollBar()->value();
        const QRect selected(begin - offset, y, end - begin, LineHeight(line));
        // An empty span, as when the selection starts at this line's end, draws nothing.
        if (selected.width() <= 0)
            continue;
        painter.fillRect(selected, palette().brush(QPalette::Highlight));
        painter.save();
        // The line is drawn again in the highlighted colour only inside the highlight, so only its
        // selected part changes colour.
        painter.setClipRect(selected);
        drawLine(painter, line, y, highlighted);
        painter.restore();
    }
    if (hasFocus() && m_caretOn)
        painter.fillRect(CaretRect(), text);
}

void ReportLogView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(event);
    // Shift is passed on, so the press can extend the selection instead of starting one.
    m_caret.Press(placeAt(event->position().toPoint()), event->modifiers().testFlag(Qt::ShiftModifier));
    restartBlink();
    viewport()->update();
}

void ReportLogView::mouseMoveEvent(QMouseEvent* event) {
    // A drag counts only while the left button is held and the caret accepted the press that
    // started it.
    if (!(event->buttons() & Qt::LeftButton) || !m_caret.Drag(placeAt(event->position().toPoint())))
        return QAbstractScrollArea::mouseMoveEvent(event);
    ensureCaretVisible();
    viewport()->update();
}

void ReportLogView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mouseDoubleClickEvent(event);
    // Not nearest: the word under the pointer, not the one beside the gap nearest to it.
    m_caret.SelectWord(placeAt(event->position().toPoint(), false));
    caretMoved();
}

void ReportLogView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy))
        return Copy();
    if (event->matches(QKeySequence::SelectAll))
        return SelectAll();
    // Lines that arrived since the last paint are measured before the caret asks for line tops and
    // page heights.
    measure();
    if (!m_caret.Key(*event))
        return QAbstractScrollArea::keyPressEvent(event);
    caretMoved();
}

void ReportLogView::caretMoved() {
    restartBlink();
    ensureCaretVisible();
    viewport()->update();
}

int ReportLogView::PageHeight() const {
    return viewport()->height();
}

void ReportLogView::ScrollBy(int pixels) {
    // Used by the page moves; the scroll bar keeps the value within its range.
    verticalScrollBar()->setValue(verticalScrollBar()->value() + pixels);
}

void ReportLogView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* copy = menu.addAction(QStringLiteral("&Copy"), this, &ReportLogView::Copy);
    // Copy is offered only while there is a selection.
    copy->setEnabled(HasSelection());
    menu.addAction(QStringLiteral("Select &All"), this, &ReportLogView::SelectAll);
    menu.exec(event->globalPos());
}
