// The rotate dialog: its fixed starting state, what OK writes for each kind
// of rotation, the refusals of bad input, and Enter moving on.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "Trevalinor/dialogs/datatools/RotateDataDlg.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/Probe.h"

namespace {

using owl::testing::ControlText;
using owl::testing::IsChecked;
using owl::testing::IsEnabled;

// Parameters no opening of the dialog would produce.
kxCore::RotateParams Earlier() {
    // The constructor takes, in order, the whole-dataset flag, axis, angle, trend, plunge and
    // create-new flag (see the expected values below); together with bedding true, this is a state
    // that differs from every fresh opening, which starts on the X axis with a new dataset.
    kxCore::RotateParams params(false, ornShared::Z_Axis, 12, 100, 10, false);
    params.rotateBedding(true);
    return params;
}

// The dialog is run once with data selected and once without; only the selection radio buttons
// depend on that.
TEST(RotateDataDlg, EveryOpeningStartsFromTheSameState) {
    for (bool selected : {true, false}) {
        SCOPED_TRACE(selected ? "data selected" : "nothing selected");
        kxCore::RotateParams params = Earlier();
        owl::testing::Driver driver;
        driver.ExpectDialog(RotateDataIds::Dialog)
            .Do([&](owl::TWindow& w) {
                EXPECT_TRUE(IsChecked(w, RotateDataIds::AxisX));
                EXPECT_TRUE(IsChecked(w, RotateDataIds::CreateNew));
                EXPECT_FALSE(IsChecked(w, RotateDataIds::InPlace));
                // Rotate Selected is checked and enabled only when data is selected; otherwise
                // Rotate All is checked and Rotate Selected is disabled.
                EXPECT_EQ(IsChecked(w, RotateDataIds::RotateSelected), selected);
                EXPECT_EQ(IsChecked(w, RotateDataIds::RotateAll), !selected);
                EXPECT_EQ(IsEnabled(w, RotateDataIds::RotateSelected), selected);
                EXPECT_FALSE(IsEnabled(w, RotateDataIds::Trend));
                EXPECT_FALSE(IsEnabled(w, RotateDataIds::Plunge));
                EXPECT_TRUE(IsEnabled(w, RotateDataIds::Angle));
                // The labels and the empty angle do not come from the params: every opening starts
                // from the same state.
                EXPECT_EQ(ControlText(w, RotateDataIds::TrendLabel), "Trend");
                EXPECT_EQ(ControlText(w, RotateDataIds::PlungeLabel), "Plunge");
                EXPECT_EQ(ControlText(w, RotateDataIds::Angle), "");
            })
            .Press(owl::IDCANCEL);
        // The second argument tells the dialog whether any data is selected.
        TRotateDataDlg dlg(&params, selected, nullptr);
        EXPECT_EQ(dlg.Execute(), owl::IDCANCEL);
        // Cancel leaves all the caller's params unchanged.
        EXPECT_EQ(params, Earlier());
    }
}

// Bedding is kept apart from Expected because it is set through rotateBedding, not through the
// constructor.
struct OkCase {
    const char* What;
    std::function<void(owl::testing::DialogScript&)> Choose;
    kxCore::RotateParams Expected;
    bool Bedding;
};

TEST(RotateDataDlg, OkWritesTheChosenRotation) {
    const OkCase cases[] = {
        {"fixed axis, selection in place",
         [](owl::testing::DialogScript& s) {
             // A fixed axis does not read the trend and plunge, so the 100 and 10 from Earlier
             // stay in the expected params.
             s.Check(RotateDataIds::AxisY)
                 .SetText(RotateDataIds::Angle, "-30")
                 .Check(RotateDataIds::InPlace);
         },
         kxCore::RotateParams(false, ornShared::Y_Axis, -30, 100, 10, false), true},
        {"vertical axis, whole dataset, new dataset",
         [](owl::testing::DialogScript& s) {
             // Rotate All makes the first constructor argument true, and leaving Create New
             // checked makes the last one true.
             s.Check(RotateDataIds::RotateAll)
                 .Check(RotateDataIds::AxisZ)
                 .SetText(RotateDataIds::Angle, "45");
         },
         kxCore::RotateParams(true, ornShared::Z_Axis, 45, 100, 10, true), true},
        {"arbitrary vector",
         [](owl::testing::DialogScript& s) {
             // "N30E" is written as trend 30; the vector case is the only one that writes bedding
             // false.
             s.Check(RotateDataIds::ArbitraryVector)
                 .SetText(RotateDataIds::Trend, "N30E")
                 .SetText(RotateDataIds::Plunge, "20")
                 .SetText(RotateDataIds::Angle, "90");
         },
         kxCore::RotateParams(false, ornShared::Vector_Axis, 90, 30, 20, true), false},
        // Unfolding turns about the strike by minus the dip; no angle is asked for.
        {"unfold plane",
         [](owl::testing::DialogScript& s) {
             // Strike N30E and dip 20 become trend 30, plunge 0 and angle -20; the angle field is
             // disabled under Unfold Plane, so nothing is typed there.
             s.Check(RotateDataIds::UnfoldPlane)
                 .SetText(RotateDataIds::Trend, "N30E")
                 .SetText(RotateDataIds::Plunge, "20");
         },
         kxCore::RotateParams(false, ornShared::Vector_Axis, -20, 30, 0, true), true},
    };
    for (const OkCase& c : cases) {
        SCOPED_TRACE(c.What);
        kxCore::RotateParams params = Earlier();
        owl::testing::Driver driver;
        owl::testing::DialogScript& script = driver.ExpectDialog(RotateDataIds::Dialog);
        c.Choose(script);
        // The dialog's own OK id is pressed, and Execute still reports IDOK.
        script.Press(RotateDataIds::Ok);
        EXPECT_EQ(TRotateDataDlg(&params, true, nullptr).Execute(), owl::IDOK);
        // A copy is taken because the cases are const and the bedding flag has to be added.
        kxCore::RotateParams expected = c.Expected;
        expected.rotateBedding(c.Bedding);
        EXPECT_EQ(params, expected);
    }
}

struct BadCase {
    const char* What;
    int Axis;
    const char* Trend;
    const char* Plunge;
    const char* Angle;
    const char* Message;
};

TEST(RotateDataDlg, BadInputIsRefusedAndNothingIsWritten) {
    // An angle is checked for every axis except unfolding, even when the vector is valid;
    // out-of-range or empty trend and plunge give the vector message, and under Unfold Plane the
    // same values give the plane message.
    const BadCase cases[] = {
        {"empty angle", RotateDataIds::AxisX, "", "", "", "Please enter a valid rotation angle."},
        {"letters for the angle", RotateDataIds::AxisZ, "", "", "abc",
         "Please enter a valid rotation angle."},
        {"vector without an angle", RotateDataIds::ArbitraryVector, "30", "20", "",
         "Please enter a valid rotation angle."},
        {"trend 400", RotateDataIds::ArbitraryVector, "400", "20", "10",
         "Please enter a valid rotation vector."},
        {"plunge 95", RotateDataIds::ArbitraryVector, "30", "95", "10",
         "Please enter a valid rotation vector."},
        {"empty vector", RotateDataIds::ArbitraryVector, "", "", "10",
         "Please enter a valid rotation vector."},
        {"strike 400", RotateDataIds::UnfoldPlane, "400", "20", "", "Please enter a valid plane."},
        {"dip 95", RotateDataIds::UnfoldPlane, "30", "95", "", "Please enter a valid plane."},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.What);
        kxCore::RotateParams params = Earlier();
        owl::testing::Driver driver;
        owl::testing::DialogScript& script =
            driver.ExpectDialog(RotateDataIds::Dialog).Check(c.Axis);
        // Trend and plunge are typed only for the axes that enable them, and the angle for every
        // axis except Unfold Plane, whose angle field is disabled.
        if (c.Axis == RotateDataIds::ArbitraryVector || c.Axis == RotateDataIds::UnfoldPlane)
            script.SetText(RotateDataIds::Trend, c.Trend).SetText(RotateDataIds::Plunge, c.Plunge);
        if (c.Axis != RotateDataIds::UnfoldPlane) script.SetText(RotateDataIds::Angle, c.Angle);
        // Refused: the dialog is still open for Cancel.
        script.Press(RotateDataIds::Ok).Press(owl::IDCANCEL);
        driver.ExpectMessage(owl::IDOK);
        EXPECT_EQ(TRotateDataDlg(&params, true, nullptr).Execute(), owl::IDCANCEL);
        ASSERT_EQ(driver.Messages().size(), 1u);
        EXPECT_EQ(driver.Messages()[0].Caption, "Rotate data error");
        EXPECT_EQ(driver.Messages()[0].Text, c.Message);
        // The refused OK writes nothing, and bedding stays true as Earlier set it.
        EXPECT_EQ(params, Earlier());
        EXPECT_TRUE(params.rotateBedding());
    }
}

// Choosing Unfold Plane turns the labels into Strike and Dip; a fixed axis then disables the
// fields but leaves those labels, and only Arbitrary Vector sets Trend and Plunge again.
TEST(RotateDataDlg, AFixedAxisAfterUnfoldingKeepsTheLabelsUntilTheNextChoice) {
    kxCore::RotateParams params;
    owl::testing::Driver driver;
    driver.ExpectDialog(RotateDataIds::Dialog)
        .Check(RotateDataIds::UnfoldPlane)
        .Do([](owl::TWindow& w) {
            EXPECT_TRUE(IsEnabled(w, RotateDataIds::Trend));
            EXPECT_FALSE(IsEnabled(w, RotateDataIds::Angle));
            EXPECT_EQ(ControlText(w, RotateDataIds::TrendLabel), "Strike");
        })
        .Check(RotateDataIds::AxisX)
        .Do([](owl::TWindow& w) {
            EXPECT_FALSE(IsEnabled(w, RotateDataIds::Trend));
            EXPECT_FALSE(IsEnabled(w, RotateDataIds::Plunge));
            EXPECT_TRUE(IsEnabled(w, RotateDataIds::Angle));
            EXPECT_EQ(ControlText(w, RotateDataIds::TrendLabel), "Strike");
            EXPECT_EQ(ControlText(w, RotateDataIds::PlungeLabel), "Dip");
        })
        .Check(RotateDataIds::ArbitraryVector)
        .Do([](owl::TWindow& w) {
            EXPECT_EQ(ControlText(w, RotateDataIds::TrendLabel), "Trend");
            EXPECT_EQ(ControlText(w, RotateDataIds::PlungeLabel), "Plunge");
            EXPECT_TRUE(IsEnabled(w, RotateDataIds::Angle));
        })
        .Press(owl::IDCANCEL);
    // The dialog is run with nothing selected and default params; only the controls are checked.
    EXPECT_EQ(TRotateDataDlg(&params, false, nullptr).Execute(), owl::IDCANCEL);
}

// Return in the angle field moves the focus on instead of pressing the default button: the dialog
// stays open for Cancel and writes nothing.
TEST(RotateDataDlg, EnterMovesTheFocusOnInsteadOfClosing) {
    kxCore::RotateParams params = Earlier();
    owl::testing::Driver driver;
    driver.ExpectDialog(RotateDataIds::Dialog)
        .SetText(RotateDataIds::Angle, "30")
        .Do([](owl::TWindow& w) {
            QWidget* angle = w.GetDlgItem(RotateDataIds::Angle);
            angle->setFocus();
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            // The key event is sent to the dialog's widget, so the dialog decides where the focus
            // goes next.
            QApplication::sendEvent(w.GetHandle(), &enter);
            EXPECT_NE(w.GetHandle()->focusWidget(), angle);
        })
        .Press(owl::IDCANCEL);
    EXPECT_EQ(TRotateDataDlg(&params, true, nullptr).Execute(), owl::IDCANCEL);
    EXPECT_EQ(params, Earlier());
}

}  // namespace
