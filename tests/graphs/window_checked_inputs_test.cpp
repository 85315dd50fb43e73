// A graph window opened from the keyboard while a main-window box holds a value that has not been
// checked: the menu does not take the focus from the box, so the box is checked as the window
// copies the inputs, once, and the window draws the checked values.

#include "window_fixture.h"

#include "ChartConstants.h"
#include "FrmOkumFieldStrength.h"
#include "GraphForm.h"
#include "ProgramState.h"

#include <cmath>
#include <functional>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

namespace {

using automation::Variant;

constexpr int kYDataValues = 175;
constexpr int kPointCount = 150;

// The points of every enabled data set of the chart, as long as each is a number; -1 when one is not.
int PointsOfNumbers(automation::IDispatch& chart) {
    int points = 0;
    for (int set = 0; set <= chartcode::kLastDataSet; ++set) {
        const Variant on = GraphWindowTest::Get(chart, chartid::SDataEnable, set);
        if (on.vt() != automation::VT_BOOL || !on.AsBool())
            continue;
        const int count =
            static_cast<int>(GraphWindowTest::Number(GraphWindowTest::Get(chart, kPointCount, set)));
        for (int point = 0; point < count; ++point) {
            Variant y;
            chart.Invoke(kYDataValues, automation::InvokeKind::PropertyGet,
                         {Variant::I4(set), Variant::I4(point), Variant::I4(0)}, &y);
            if (!std::isfinite(GraphWindowTest::Number(y)))
                return -1;
        }
        points += count;
    }
    return points;
}

// Looks at the modal graph window once it is open, then closes it.
void WhenAGraphWindowOpens(std::function<void(GraphFormBase&)> look, int tries = 100) {
    QTimer::singleShot(0, [look, tries] {
        if (auto* w = qobject_cast<GraphFormBase*>(QApplication::activeModalWidget())) {
            look(*w);
            w->close();
        } else if (tries > 0) {
            WhenAGraphWindowOpens(look, tries - 1);
        }
    });
}

struct Typed {
    QLineEdit* MainControls::*box;
    const char* name;
    const char* typed;
    const char* checked;
    const char* message;
};

const Typed kTyped[] = {
    {&MainControls::txtFreq, "txtFreq", "0", "150.0", "Valid Frequency Range 30Mhz to 2000 MHz"},
    {&MainControls::txtDist, "txtDist", "-5975", "10.0", "Valid Range is  1 <= Distance <= 300 km"},
    {&MainControls::txthb, "txthb", "-5975", "20.0", "Valid Height of Base Station Antenna is 20m to 2500m"},
    {&MainControls::txthm, "txthm", "-5975", "1.0", "Valid Height of Mobile Antenna is 1m to 30m"},
};

// Alt+G, then the key that chooses the window's item: Enter on the first, M for the comparison.
struct Opening {
    const char* window;
    Qt::Key key;
};

const Opening kOpenings[] = {{"GraphForm", Qt::Key_Return}, {"FrmOkumFieldStrength", Qt::Key_M}};

using CheckedInputsTest = GraphWindowTest;

TEST_F(CheckedInputsTest, AWindowOpenedFromTheKeyboardTakesTheCheckedValueOfTheBoxBeingEdited) {
    QMenu* graphMenu = form().menuBar()->findChild<QMenu*>(QStringLiteral("mnuGraph"));
    ASSERT_NE(graphMenu, nullptr);
    for (const Opening& opening : kOpenings) {
        for (const Typed& t : kTyped) {
            SCOPED_TRACE(std::string(opening.window) + " " + t.name);
            form().mnuFileNew_Click();
            QLineEdit* box = ui().*t.box;
            TypeKeepingFocus(box, QString::fromLatin1(t.typed));
            QString opened;
            QString copied;
            int points = 0;
            WhenAGraphWindowOpens([&](GraphFormBase& w) {
                opened = w.objectName();
                if (QLineEdit* own = w.findChild<QLineEdit*>(QString::fromLatin1(t.name)))
                    copied = own->text();
                points = w.chart() ? PointsOfNumbers(*w.chart()) : 0;
            });
            QTest::keyClick(box, Qt::Key_G, Qt::AltModifier);
            ASSERT_TRUE(graphMenu->isVisible());
            QTest::keyClick(graphMenu, opening.key);
            EXPECT_EQ(opened, QString::fromLatin1(opening.window));
            EXPECT_EQ(Messages(), std::vector<std::string>{t.message});
            EXPECT_EQ(box->text(), QString::fromLatin1(t.checked));
            if (box != ui().txtDist) {
                EXPECT_EQ(copied, QString::fromLatin1(t.checked));
            }
            // Three model curves and free space, each of 990 points or more.
            EXPECT_GE(points, 4 * 990);
        }
    }
}

// The close box does not take the focus from a box of the graph window either: the value handed
// back to the main window is the checked one.
TEST_F(CheckedInputsTest, AGraphWindowClosedByItsCloseBoxHandsBackTheCheckedValue) {
    const auto closeWhileEditing = [this](auto& w) {
        SCOPED_TRACE(w.objectName().toStdString());
        w.Form_Load();
        w.show();
        TypeKeepingFocus(w.ui().txthb, QStringLiteral("-5975"));
        w.close();
        EXPECT_EQ(Messages(),
                  std::vector<std::string>{"Valid Height of Base Station Antenna is 30m to 2500m"});
        EXPECT_EQ(ui().txthb->text(), QStringLiteral("30.0"));
    };
    program::GraphModel = 4;
    GraphForm loss;
    closeWhileEditing(loss);
    FrmOkumFieldStrength fieldStrength;
    closeWhileEditing(fieldStrength);
}

} // namespace
