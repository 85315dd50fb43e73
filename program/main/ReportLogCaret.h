#pragma once
// The caret and selection of the report window's text area, as in a read-only rich-text box: the
// arrow, Page, Home and End keys move the caret (Ctrl+Home/End to the ends of the log, Ctrl with an
// arrow by words), Shift with any of them or with a click extends the selection from its anchor,
// and a double-click selects a word. Up, Down and the Page keys keep the caret at the column it came
// from, as far as the lines allow.
//
// No window here: where lines and columns stand on screen comes from the view through Layout.

#include "ReportLogText.h"

#include <algorithm>
#include <QtGlobal>

class QKeyEvent;

class ReportLogCaret {
public:
    // A line and column of the log.
    struct Place {
        int line = 0;
        int column = 0;
        bool operator==(const Place& o) const { return line == o.line && column == o.column; }
        bool operator!=(const Place& o) const { return !(*this == o); }
        bool operator<(const Place& o) const {
            return line < o.line || (line == o.line && column < o.column);
        }
    };

    // Where the view shows the lines, in pixels of the whole log, and the page it shows.
    class Layout {
    public:
        virtual int ColumnX(int line, int column) const = 0;
        // The caret column nearest to x.
        virtual int NearestColumn(int line, int x) const = 0;
        virtual qint64 LineTop(int line) const = 0;
        virtual int LineAt(qint64 y) const = 0;
        virtual int PageHeight() const = 0;
        virtual void ScrollBy(int pixels) = 0;

    protected:
        ~Layout() = default;
    };

    ReportLogCaret(const ReportLogText& text, Layout& layout) : m_text(text), m_layout(layout) {}

    Place Caret() const { return m_caret; }
    bool HasSelection() const { return m_anchor != m_caret; }
    // The selection's ends in the order of the log.
    Place SelectionStart() const { return std::min(m_anchor, m_caret); }
    Place SelectionEnd() const { return std::max(m_anchor, m_caret); }
    Place End() const;

    // From one place to the other (the caret at `to`), each kept within the log.
    void Select(Place from, Place to);
    // The caret to a place, no selection: where the log's text starts over, or at its end.
    void Reset(Place at);
    // Moves the caret as a key asks; false for a key that does not move it.
    bool Key(const QKeyEvent& key);

    // The left button pressed at a place, with Shift extending the selection; the pointer dragged
    // while it is held down (false when the press did not start a selection here).
    void Press(Place at, bool extend);
    bool Drag(Place to);
    // The word, or the run of other characters, that holds the character at a place.
    void SelectWord(Place character);

private:
    enum class Move {
        PreviousChar,
        NextChar,
        PreviousWord,
        NextWord,
        PreviousLine,
        NextLine,
        PreviousPage,
        NextPage,
        StartOfLine,
        EndOfLine,
        StartOfDocument,
        EndOfDocument,
    };
    // Where a key's move takes the caret.
    Place moved(Move how, bool extend);
    Place movedVertically(Move how);
    int lineSize(int line) const { return static_cast<int>(m_text.Line(line).size()); }

    const ReportLogText& m_text;
    Layout& m_layout;
    Place m_anchor;
    Place m_caret;
    bool m_pressed = false;
    // The x the vertical moves keep, from the column the first of them left; -1 when none.
    int m_goalX = -1;
};
