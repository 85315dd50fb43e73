/*
 * Keeps a caret and an anchor, each a line and column in the log text, with the selection lying
 * between them. It turns presses, drags, double-clicks and the platform's standard movement keys
 * into new positions. Key looks up each standard key pair: the select variant moves only the
 * caret, while the move variant also brings the anchor onto it. Character, word, line-end and
 * document moves are resolved by moved from line lengths and word boundaries. Up, down and page
 * moves go to movedVertically, which uses m_layout for x positions and keeps one goal x in m_goalX
 * across repeated vertical moves.
 */
#include "ReportLogCaret.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QTextBoundaryFinder>
#include <utility>

namespace {

// The word, or the run of other characters, that holds the character at a column.
std::pair<int, int> WordAround(QStringView line, int column) {
    if (line.isEmpty())
        return {0, 0};
    // A column past the line's end is clamped onto the last character. For "ab cd" (size 5),
    // column 9 becomes 4, the "d".
    column = std::clamp(column, 0, static_cast<int>(line.size()) - 1);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, line.data(), line.size());
    finder.setPosition(column);
    // For "ab cd" at column 4 there is no boundary, so begin is the previous boundary 3 and end
    // the next one 5, giving "cd". At column 2 the finder is on a boundary, so the range is just
    // the space, {2, 3}.
    const qsizetype begin = finder.isAtBoundary() ? column : finder.toPreviousBoundary();
    // toPreviousBoundary moved the finder, so it is set back before searching forward.
    finder.setPosition(column);
    const qsizetype end = finder.toNextBoundary();
    // The finder returns -1 when it finds no boundary; that becomes the line's start or end.
    return {static_cast<int>(std::max<qsizetype>(begin, 0)), static_cast<int>(end < 0 ? line.size() : end)};
}

// Where Ctrl+Right and Ctrl+Left go within a line: the start of the next or the previous word, or
// the line's end or start.
int NextWordStart(QStringView line, int column) {
    if (column >= line.size())
        return static_cast<int>(line.size());
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, line.data(), line.size());
    finder.setPosition(column);
    for (qsizetype p = finder.toNextBoundary(); p >= 0; p = finder.toNextBoundary()) {
        // Boundaries that only end a word are skipped, so spaces and punctuation are jumped over.
        // For "ab cd" from column 0, boundary 2 ends "ab" and is skipped; boundary 3 starts "cd"
        // and is returned.
        if (p == line.size() || (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem))
            return static_cast<int>(p);
    }
    return static_cast<int>(line.size());
}

int PreviousWordStart(QStringView line, int column) {
    if (column <= 0 || line.isEmpty())
        return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, line.data(), line.size());
    // A column past the end is searched back from the line's end.
    finder.setPosition(std::min<qsizetype>(column, line.size()));
    for (qsizetype p = finder.toPreviousBoundary(); p >= 0; p = finder.toPreviousBoundary()) {
        // For "ab cd" from column 5 the result is 3. From column 3, boundary 2 only ends a word,
        // so the search reaches 0.
        if (p == 0 || (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem))
            return static_cast<int>(p);
    }
    return 0;
}

} // namespace

ReportLogCaret::Place ReportLogCaret::End() const {
    const int last = m_text.LineCount() - 1;
    return Place{last, lineSize(last)};
}

// Both ends are clamped to existing lines and to their lengths, so callers may pass places out of
// range. The goal x is dropped.
void ReportLogCaret::Select(Place from, Place to) {
    const Place end = End();
    for (Place* p : {&from, &to}) {
        p->line = std::clamp(p->line, 0, end.line);
        p->column = std::clamp(p->column, 0, lineSize(p->line));
    }
    m_anchor = from;
    m_caret = to;
    m_goalX = -1;
}

void ReportLogCaret::Reset(Place at) {
    m_anchor = m_caret = at;
    m_pressed = false;
    m_goalX = -1;
}

// With extend (a Shift-click, for example) the anchor stays, so the press widens the selection.
void ReportLogCaret::Press(Place at, bool extend) {
    m_caret = at;
    if (!extend)
        m_anchor = at;
    m_pressed = true;
    m_goalX = -1;
}

// A drag counts only after Press. Reset and SelectWord clear m_pressed, so a mouse move after a
// double-click does not shrink the word selection.
bool ReportLogCaret::Drag(Place to) {
    if (!m_pressed)
        return false;
    m_caret = to;
    return true;
}

void ReportLogCaret::SelectWord(Place character) {
    const auto [begin, end] = WordAround(m_text.Line(character.line), character.column);
    m_pressed = false;
    Select(Place{character.line, begin}, Place{character.line, end});
}

bool ReportLogCaret::Key(const QKeyEvent& key) {
    static const struct {
        QKeySequence::StandardKey move;
        QKeySequence::StandardKey select;
        Move how;
    } keys[] = {
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, Move::PreviousChar},
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, Move::NextChar},
        {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, Move::PreviousWord},
        {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, Move::NextWord},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, Move::PreviousLine},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, Move::NextLine},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, Move::PreviousPage},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, Move::NextPage},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, Move::StartOfLine},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, Move::EndOfLine},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, Move::StartOfDocument},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, Move::EndOfDocument},
    };
    for (const auto& k : keys) {
        const bool extend = key.matches(k.select);
        if (extend || key.matches(k.move)) {
            // moved reads the old caret and selection before the anchor follows it.
            m_caret = moved(k.how, extend);
            if (!extend)
                m_anchor = m_caret;
            return true;
        }
    }
    return false;
}

ReportLogCaret::Place ReportLogCaret::moved(Move how, bool extend) {
    const Place end = End();
    const Place at = m_caret;
    const bool vertical = how == Move::PreviousLine || how == Move::NextLine || how == Move::PreviousPage ||
                          how == Move::NextPage;
    // Any move other than a vertical one forgets the goal x, so the next vertical move measures it
    // again.
    if (!vertical)
        m_goalX = -1;
    switch (how) {
    case Move::PreviousChar:
        // An arrow without Shift leaves a selection at its edge.
        if (!extend && HasSelection())
            return SelectionStart();
        if (at.column > 0)
            return Place{at.line, at.column - 1};
        // At column 0 the caret goes to the end of the previous line; at the very start of the
        // document it stays where it is.
        return at.line > 0 ? Place{at.line - 1, lineSize(at.line - 1)} : at;
    case Move::NextChar:
        if (!extend && HasSelection())
            return SelectionEnd();
        if (at.column < lineSize(at.line))
            return Place{at.line, at.column + 1};
        return at.line < end.line ? Place{at.line + 1, 0} : at;
    case Move::PreviousWord:
        // At a line's start, a word move only crosses to the end of the previous line and does not
        // go to that line's last word.
        if (at.column == 0)
            return at.line > 0 ? Place{at.line - 1, lineSize(at.line - 1)} : at;
        return Place{at.line, PreviousWordStart(m_text.Line(at.line), at.column)};
    case Move::NextWord:
        if (at.column >= lineSize(at.line))
            return at.line < end.line ? Place{at.line + 1, 0} : at;
        return Place{at.line, NextWordStart(m_text.Line(at.line), at.column)};
    case Move::StartOfLine:
        return Place{at.line, 0};
    case Move::EndOfLine:
        return Place{at.line, lineSize(at.line)};
    case Move::StartOfDocument:
        return Place();
    case Move::EndOfDocument:
        return end;
    case Move::PreviousLine:
    case Move::NextLine:
    case Move::PreviousPage:
    case Move::NextPage:
        break;
    }
    return movedVertically(how);
}

ReportLogCaret::Place ReportLogCaret::movedVertically(Move how) {
    const Place at = m_caret;
    // The goal x is measured once, at the first vertical move. Passing through a short line and
    // back therefore returns the caret to its first column.
    if (m_goalX < 0)
        m_goalX = m_layout.ColumnX(at.line, at.column);
    int line = at.line;
    if (how == Move::PreviousLine) {
        line = std::max(0, at.line - 1);
    } else if (how == Move::NextLine) {
        line = std::min(End().line, at.line + 1);
    } else {
        // A page is the view's height: the view scrolls by as much, so the caret keeps its place in it.
        const int step = how == Move::NextPage ? m_layout.PageHeight() : -m_layout.PageHeight();
        m_layout.ScrollBy(step);
        line = m_layout.LineAt(std::max<qint64>(0, m_layout.LineTop(at.line) + step));
    }
    // The column closest to the goal x on the new line.
    return Place{line, m_layout.NearestColumn(line, m_goalX)};
}
