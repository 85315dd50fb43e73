// The report window at any size: a long log with pictures drawn wherever it is scrolled, files
// written byte for byte as a document of the same appends writes them, selecting and copying, the
// window's width and the printed line on each common paper.

#include "report_fixture.h"

#include "Cp1252.h"
#include "DocumentImages.h"
#include "frmPrinterSelect.h"
#include "PlainText.h"
#include "ReportLogCaret.h"
#include "ReportLogView.h"
#include "RtfReader.h"
#include "RtfWriter.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMimeData>
#include <QPageSize>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest/QTest>

namespace {

// A report-width line: 144 x's plus "end", 147 characters.
const QString kLine = QString(144, QLatin1Char('x')) + QStringLiteral("end");

// 48 by 30 pixels, so 1440 red pixels means the whole picture is visible.
QImage redPicture() {
    QImage image(48, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

// Counts only pure red pixels, so text and background add nothing.
int redPixels(const QImage& image) {
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            red += image.pixel(x, y) == qRgb(255, 0, 0);
    return red;
}

// Pastes the clipboard picture into the log and follows it with a caption line.
void pastePicture(RLogClass& log) {
    QApplication::clipboard()->setImage(redPicture());
    log.PasteClipboard();
    log.AddLine("[Clip Board Image]");
}

TEST_F(ReportTest, PicturesInALongLogAreDrawnWhereverItIsScrolled) {
    constexpr int kLines = 100000;
    std::vector<int> pictureLines;
    for (int i = 0; i <= kLines; ++i) {
        // With kLines of 100000, this holds at i = 0, 50000 and 100000: three pictures, at the
        // start, in the middle and at the end.
        if (i % (kLines / 2) == 0) {
            // Records the index of the log's last line, where the picture goes.
            pictureLines.push_back(log.Form().Text().LineCount() - 1);
            pastePicture(log);
        }
        // The last pass only adds the final picture, so exactly kLines text lines are added.
        if (i < kLines)
            log.AddLine(kLine);
    }
    FrmReport& w = log.Form();
    w.show();
    QApplication::processEvents();
    ReportLogView& view = *w.rtbLog;
    EXPECT_EQ(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum()) << "shown at the end";
    for (const int line : pictureLines) {
        view.ScrollToLine(line);
        QApplication::processEvents();
        // ScrollToLine may leave the line below the top but never above the first visible line.
        EXPECT_LE(view.FirstVisibleLine(), line);
        EXPECT_GE(redPixels(view.viewport()->grab().toImage()), 48 * 30) << "picture of line " << line;
    }
    view.ScrollToLine(kLines / 4);
    QApplication::processEvents();
    EXPECT_EQ(redPixels(view.viewport()->grab().toImage()), 0);
    log.AddLine("appended while shown");
    QApplication::processEvents();
    // The caret was at the end, so the append keeps it there and the view scrolls to follow.
    EXPECT_TRUE(view.CaretAtEnd());
    EXPECT_EQ(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum()) << "the view follows";
    w.hide();
}

// What the log wrote when a rich text document held it: the same appends into a document, written
// by the document writer.
TEST_F(ReportTest, SavedFilesAreByteIdenticalToWhatADocumentOfTheLogGave) {
    QTextDocument doc;
    QTextCursor cursor(&doc);
    QTextCharFormat format;
    // Each piece goes into the log and into the document with the same format, so both hold the
    // same text and attributes.
    const auto append = [&](const QString& text) {
        log.Add(text);
        cursor.insertText(text, format);
    };
    const auto attributes = [&](bool bold, bool italic, bool underline) {
        log.Bold(bold);
        log.Italic(italic);
        log.Underline(underline);
        format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(italic);
        format.setFontUnderline(underline);
    };
    attributes(true, false, true);
    append("  Dist     Frq\r\n");
    attributes(false, false, false);
    // Characters RTF must escape or encode: backslash, braces, tab, non-ASCII letters and symbols,
    // a line separator and a control character.
    append("a\\b{c}\td\u00e9\u20ac\u4e2d\u2028e\x01");
    attributes(false, true, true);
    // A bare line feed and a bare carriage return as well as CRLF.
    append(" under\nline\rcr\r\n");
    attributes(false, false, false);
    QApplication::clipboard()->setImage(graphPicture());
    log.PasteClipboard();
    richtext::InsertImage(cursor, graphPicture());
    append("[Clip Board Image]\r\n");
    attributes(true, false, false);
    append("bold to the end");

    ASSERT_TRUE(log.SaveFile(path("log.rtf")));
    EXPECT_EQ(testsupport::FileBytes(path("log.rtf")), richtext::WriteRtf(doc));
    // The size the log counts for its limit must match the bytes actually written.
    EXPECT_EQ(log.Form().Text().RtfFileSize(), QFileInfo(path("log.rtf")).size())
        << "what the size limit counts";
    chosenName = path("log.txt");
    log.Form().cmdFile_Click();
    // The text file is the document's plain text in code page 1252, followed by a final CRLF.
    EXPECT_EQ(testsupport::FileBytes(path("log.txt")), richtext::ToCp1252(richtext::PlainText(doc) + "\r\n"));
}

// Copy gives what a rich-text box gives: the text, the rich text with attributes and pictures, and
// the picture as an image.
TEST_F(ReportTest, CopyOfASelectionWithAPicturePutsTextRichTextAndTheImageOnTheClipboard) {
    log.AddLine("first line");
    QApplication::clipboard()->setImage(graphPicture());
    log.PasteClipboard();
    log.Bold(true);
    log.AddLine("second");
    ReportLogView& view = *log.Form().rtbLog;
    view.Select({0, 6}, {1, 7});
    view.Copy();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->text(), "line\r\nsecond");
    EXPECT_EQ(qvariant_cast<QImage>(copied->imageData()).convertToFormat(QImage::Format_ARGB32),
              graphPicture());
    const std::optional<ReportLogText> rich = ReportLogText::FromRtf(copied->data("text/rtf"));
    ASSERT_TRUE(rich.has_value());
    EXPECT_EQ(runsOf(*rich->ToDocument(QTextCharFormat())),
              (std::vector<std::string>{":line", "|", "[pict]", "B:second"}));

    view.Select({0, 0}, {0, 5});
    view.Copy();
    // A selection without a picture puts no image on the clipboard.
    EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasImage());
    view.SelectAll();
    // Selecting everything includes the line end after the last line.
    EXPECT_EQ(view.SelectedText(), "first line\r\nsecond\r\n");
}

// The keys of a read-only rich-text box: each moves the caret, and with Shift selects.
TEST_F(ReportTest, KeysMoveTheCaretAndShiftSelects) {
    log.AddLine("first line");
    log.AddLine("second");
    log.AddLine("third row");
    FrmReport& w = log.Form();
    w.show();
    ReportLogView& view = *w.rtbLog;
    using Key = std::pair<Qt::Key, Qt::KeyboardModifiers>;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ShiftModifier | Qt::ControlModifier;
    const struct {
        ReportLogView::Place caret;
        std::vector<Key> keys;
        const char* selected;
    } cases[] = {
        {{0, 0}, {{Qt::Key_Right, shift}, {Qt::Key_Right, shift}, {Qt::Key_Right, shift}}, "fir"},
        {{0, 0}, {{Qt::Key_Right, {}}, {Qt::Key_Right, {}}, {Qt::Key_Right, shift}}, "r"},
        {{0, 3}, {{Qt::Key_Left, shift}, {Qt::Key_Left, shift}}, "ir"},
        {{0, 0}, {{Qt::Key_Right, shift}, {Qt::Key_Left, {}}}, ""},
        {{0, 6}, {{Qt::Key_End, shift}}, "line"},
        {{0, 6}, {{Qt::Key_Home, shift}}, "first "},
        {{0, 6}, {{Qt::Key_Down, shift}}, "line\r\nsecond"},
        {{1, 3}, {{Qt::Key_Up, shift}}, "st line\r\nsec"},
        {{0, 8}, {{Qt::Key_Down, {}}, {Qt::Key_Down, shift}}, "\r\nthird ro"}, // the column it came from
        {{0, 0}, {{Qt::Key_Right, ctrlShift}}, "first "},
        {{1, 2}, {{Qt::Key_End, ctrlShift}}, "cond\r\nthird row\r\n"},
        {{1, 2}, {{Qt::Key_Home, ctrlShift}}, "first line\r\nse"},
        {{0, 0}, {{Qt::Key_PageDown, shift}}, "first line\r\nsecond\r\nthird row\r\n"},
        {{2, 0}, {{Qt::Key_PageUp, shift}}, "first line\r\nsecond\r\n"},
    };
    for (const auto& c : cases) {
        view.Select(c.caret, c.caret);
        for (const Key& key : c.keys)
            QTest::keyClick(&view, key.first, key.second);
        EXPECT_EQ(view.SelectedText(), c.selected) << c.selected;
    }
    w.hide();
}

// The caret without a window: lines 10 pixels tall, columns 10 pixels wide, a page of two lines.
struct GridLayout : ReportLogCaret::Layout {
    explicit GridLayout(const ReportLogText& text) : text(text) {}
    int ColumnX(int, int column) const override { return 10 * column; }
    int NearestColumn(int line, int x) const override {
        return std::min((x + 5) / 10, static_cast<int>(text.Line(line).size()));
    }
    qint64 LineTop(int line) const override { return 10 * line; }
    int LineAt(qint64 y) const override { return std::min(static_cast<int>(y / 10), text.LineCount() - 1); }
    int PageHeight() const override { return 20; }
    void ScrollBy(int pixels) override { scrolled += pixels; }
    const ReportLogText& text;
    int scrolled = 0;
};

// A line, a shorter one, an empty one and the last one, without a line end.
ReportLogText fourLines() {
    // The lines are 10, 6, 0 and 9 characters long.
    ReportLogText text;
    text.Append(u"first line\nsecond\n\nthird row", {});
    return text;
}

// Where the keys stop at the ends of lines and of the log, and keep their column over a short line.
TEST(ReportLogCaretTest, KeysStopAtTheEndsAndKeepTheirColumn) {
    const ReportLogText text = fourLines();
    GridLayout layout(text);
    using Place = ReportLogCaret::Place;
    using Key = std::pair<Qt::Key, Qt::KeyboardModifiers>;
    const Qt::KeyboardModifiers none, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
    const struct {
        Place start;
        std::vector<Key> keys;
        Place caret;
        Place anchor;
        int scrolled;
    } cases[] = {
        {{0, 0}, {{Qt::Key_Left, none}, {Qt::Key_Up, none}}, {0, 0}, {0, 0}, 0},
        {{3, 9}, {{Qt::Key_Right, none}, {Qt::Key_Down, none}}, {3, 9}, {3, 9}, 0},
        {{0, 10}, {{Qt::Key_Right, none}}, {1, 0}, {1, 0}, 0},
        {{1, 0}, {{Qt::Key_Left, none}}, {0, 10}, {0, 10}, 0},
        {{1, 0}, {{Qt::Key_Left, ctrl}}, {0, 10}, {0, 10}, 0},
        {{1, 6}, {{Qt::Key_Right, ctrl}}, {2, 0}, {2, 0}, 0},
        {{0, 8}, {{Qt::Key_Left, ctrl}}, {0, 6}, {0, 6}, 0},
        {{0, 8}, {{Qt::Key_Down, none}, {Qt::Key_Down, none}, {Qt::Key_Down, none}}, {3, 8}, {3, 8}, 0},
        // A move sideways forgets the column the vertical moves kept.
        {{0, 8}, {{Qt::Key_Down, none}, {Qt::Key_Left, none}, {Qt::Key_Up, none}}, {0, 5}, {0, 5}, 0},
        {{0, 3}, {{Qt::Key_PageDown, none}, {Qt::Key_PageDown, shift}}, {3, 3}, {2, 0}, 40},
        {{1, 5}, {{Qt::Key_PageUp, none}}, {0, 5}, {0, 5}, -20},
        // An arrow without Shift leaves a selection at the edge it points to.
        {{0, 2}, {{Qt::Key_Right, shift}, {Qt::Key_Right, shift}, {Qt::Key_Left, none}}, {0, 2}, {0, 2}, 0},
        {{0, 4}, {{Qt::Key_Left, shift}, {Qt::Key_Left, shift}, {Qt::Key_Right, none}}, {0, 4}, {0, 4}, 0},
    };
    for (const auto& c : cases) {
        ReportLogCaret caret(text, layout);
        caret.Reset(c.start);
        // Cleared for each case, so each case counts only its own scrolling.
        layout.scrolled = 0;
        for (const Key& key : c.keys)
            EXPECT_TRUE(caret.Key(QKeyEvent(QEvent::KeyPress, key.first, key.second)));
        const std::string at = std::to_string(c.start.line) + ":" + std::to_string(c.start.column);
        EXPECT_EQ(caret.Caret(), c.caret) << at;
        EXPECT_EQ(caret.SelectionStart(), std::min(c.anchor, c.caret)) << at;
        EXPECT_EQ(caret.SelectionEnd(), std::max(c.anchor, c.caret)) << at;
        EXPECT_EQ(layout.scrolled, c.scrolled) << at;
    }
    ReportLogCaret caret(text, layout);
    // A letter key is not a caret key, and Key() reports that it was not handled.
    EXPECT_FALSE(caret.Key(QKeyEvent(QEvent::KeyPress, Qt::Key_A, none)));
}

// Places out of the log are kept within it; a word is looked for on the line, not past its end.
TEST(ReportLogCaretTest, SelectionsStayWithinTheLog) {
    const ReportLogText text = fourLines();
    GridLayout layout(text);
    ReportLogCaret caret(text, layout);
    using Place = ReportLogCaret::Place;
    // (9,99) clamps to the log's end at (3,9), and (-1,-5) clamps to (0,0).
    caret.Select({9, 99}, {-1, -5});
    EXPECT_EQ(caret.SelectionStart(), (Place{0, 0}));
    EXPECT_EQ(caret.SelectionEnd(), (Place{3, 9}));
    caret.Select({1, 99}, {1, 99});
    EXPECT_EQ(caret.Caret(), (Place{1, 6}));
    // Column 50 clamps to column 10, so the word before it, "line", is chosen.
    caret.SelectWord({0, 50});
    EXPECT_EQ(caret.SelectionStart(), (Place{0, 6}));
    EXPECT_EQ(caret.SelectionEnd(), (Place{0, 10}));
    // The empty line has no word, so nothing is selected.
    caret.SelectWord({2, 0});
    EXPECT_FALSE(caret.HasSelection());
    caret.Press({1, 1}, false);
    EXPECT_TRUE(caret.Drag({0, 3}));
    // The Shift click keeps the anchor the earlier press set at (1,1).
    caret.Press({3, 2}, true);
    EXPECT_EQ(caret.SelectionStart(), (Place{1, 1})) << "Shift and a click extend from the anchor";
    EXPECT_EQ(caret.SelectionEnd(), (Place{3, 2}));
    caret.Reset(caret.End());
    EXPECT_FALSE(caret.Drag({0, 0})) << "no drag without a press";
}

TEST_F(ReportTest, TheCaretShowsWhereItIs) {
    log.AddLine("first line");
    FrmReport& w = log.Form();
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ReportLogView& view = *w.rtbLog;
    EXPECT_TRUE(view.hasFocus()) << "the keys go to the log when the window opens";
    // The added line ends with a line end, so the caret starts on the empty line after it. Up and
    // End bring it to column 10 of the first line.
    QTest::keyClick(&view, Qt::Key_Up);
    QTest::keyClick(&view, Qt::Key_End);
    const QRect caret = view.CaretRect();
    // Ten columns of the width of M put the caret ten characters in.
    EXPECT_EQ(caret.left(), qRound(10 * QFontMetricsF(view.font()).horizontalAdvance('M')));
    const QImage shown = view.viewport()->grab().toImage();
    int dark = 0;
    for (int y = caret.top(); y <= caret.bottom(); ++y)
        dark += qGray(shown.pixel(caret.left(), y)) < 128;
    // Every pixel down the caret's column must be dark, so the caret is drawn for its full height.
    EXPECT_EQ(dark, caret.height());
    w.hide();
}

// A double-click selects the word under the pointer: a number with its decimals, a word of two.
TEST_F(ReportTest, DoubleClickSelectsAWord) {
    log.AddLine("  Dist 146.21 Small/Medium");
    FrmReport& w = log.Form();
    w.show();
    ReportLogView& view = *w.rtbLog;
    const double column = QFontMetricsF(view.font()).horizontalAdvance('M');
    const struct {
        int column;
        const char* word;
    } cases[] = {{9, "146.21"}, {3, "Dist"}, {22, "Medium"}, {19, "/"}};
    for (const auto& c : cases) {
        // The centre of the column, halfway down the first line.
        const QPoint at(qRound((c.column + 0.5) * column), view.LineHeight(0) / 2);
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, at);
        EXPECT_EQ(view.SelectedText(), c.word);
    }
    w.hide();
}

TEST_F(ReportTest, WindowOpensWideEnoughForAWholeReportLine) {
    log.AddLine(kLine);
    FrmReport& w = log.Form();
    w.show();
    QApplication::processEvents();
    // As wide as the line, or as the screen allows (the offscreen screen is 800 pixels wide).
    const int screen = w.screen()->availableGeometry().width();
    const bool whole = w.rtbLog->viewport()->width() >= FrmReport::kReportColumns * w.rtbLog->ColumnWidth();
    // Either the viewport shows the whole report line, or the window has grown to within 40 pixels
    // of the screen's width.
    EXPECT_TRUE(whole || w.width() >= screen - 40) << w.width() << " of " << screen;
    // A window wide enough for the whole line needs no horizontal scrolling.
    EXPECT_TRUE(!whole || w.rtbLog->horizontalScrollBar()->maximum() == 0);
    EXPECT_LE(w.width(), screen);
    w.hide();
}

TEST_F(ReportTest, PrinterSelectionOpensWideEnoughForItsTitle) {
    frmPrinterSelect dialog;
    EXPECT_GE(dialog.FittingSize().width(), 300);
    EXPECT_GE(dialog.FittingSize().height(), dialog.minimumSizeHint().height());
}

// The print keeps 2 cm on either side; a report line must fit between them.
TEST_F(ReportTest, EveryLinePrintsWholeOnTheLandscapePageOfEachCommonPaper) {
    QPrinter& printer = printing::ProgramPrinter::Instance().Printer();
    const QPageSize original = printer.pageLayout().pageSize();
    for (const auto paper : {QPageSize::Letter, QPageSize::Legal, QPageSize::A4, QPageSize::A3}) {
        printer.setPageSize(QPageSize(paper));
        printing::ProgramPrinter::Instance().SetOrientation(printing::vbPRORLandscape);
        const QFont font = FrmReport::PrintedFont();
        EXPECT_LE(font.pointSizeF(), 8.25);
        const double line = FrmReport::kReportColumns * QFontMetricsF(font, &printer).horizontalAdvance('M');
        // The page width minus 2 cm on each side, in printer pixels: 2/2.54 inch times the dots
        // per inch, taken twice.
        const double width = printer.width() - 2 * (2 / 2.54) * printer.logicalDpiX();
        EXPECT_LE(line, width) << QPageSize(paper).name().toStdString();
        // line / pointSize * 8.25 is the line's width at 8.25 points. The font may not shrink
        // below 90% of what fits, or of the 8.25-point width when that is smaller.
        EXPECT_GT(line, 0.9 * std::min(width, line / font.pointSizeF() * 8.25)) << "no smaller than it needs";
    }
    // The printer is shared by the whole program, so its paper size is put back afterwards.
    printer.setPageSize(original);
}

// The seed files of the RTF fuzzer: our own files, a word processor's, and broken ones.
TEST_F(ReportTest, EverySampleFileReadsIntoTheLogAsIntoADocument) {
    QTextCharFormat base;
    // Both readers get the same 8.25-point base format, so their runs can be compared.
    base.setFontPointSize(8.25);
    const QDir samples(QStringLiteral(RTF_SAMPLES));
    ASSERT_FALSE(samples.entryList(QDir::Files).isEmpty());
    for (const QString& name : samples.entryList(QDir::Files)) {
        const QByteArray bytes = testsupport::FileBytes(samples.filePath(name));
        QTextDocument doc;
        const bool read = richtext::ReadRtf(bytes, doc, base);
        const std::optional<ReportLogText> text = ReportLogText::FromRtf(bytes);
        // The log's reader and the document reader must accept and refuse the same files.
        ASSERT_EQ(text.has_value(), read) << name.toStdString();
        if (read) {
            EXPECT_EQ(runsOf(*text->ToDocument(base)), runsOf(doc)) << name.toStdString();
        }
    }
}

} // namespace
