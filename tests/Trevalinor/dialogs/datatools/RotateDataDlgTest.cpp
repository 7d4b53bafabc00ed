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

namespace Ids = RotateDataIds;
using owl::testing::ControlText;
using owl::testing::IsChecked;
using owl::testing::IsEnabled;

// Parameters no opening of the dialog would produce.
kxCore::RotateParams Earlier() {
    kxCore::RotateParams params(false, ornShared::Z_Axis, 12, 100, 10, false);
    params.rotateBedding(true);
    return params;
}

TEST(RotateDataDlg, EveryOpeningStartsFromTheSameState) {
    for (bool selected : {true, false}) {
        SCOPED_TRACE(selected ? "data selected" : "nothing selected");
        kxCore::RotateParams params = Earlier();
        owl::testing::Driver driver;
        driver.ExpectDialog(Ids::Dialog)
            .Do([&](owl::TWindow& w) {
                EXPECT_TRUE(IsChecked(w, Ids::AxisX));
                EXPECT_TRUE(IsChecked(w, Ids::CreateNew));
                EXPECT_FALSE(IsChecked(w, Ids::InPlace));
                EXPECT_EQ(IsChecked(w, Ids::RotateSelected), selected);
                EXPECT_EQ(IsChecked(w, Ids::RotateAll), !selected);
                EXPECT_EQ(IsEnabled(w, Ids::RotateSelected), selected);
                EXPECT_FALSE(IsEnabled(w, Ids::Trend));
                EXPECT_FALSE(IsEnabled(w, Ids::Plunge));
                EXPECT_TRUE(IsEnabled(w, Ids::Angle));
                EXPECT_EQ(ControlText(w, Ids::TrendLabel), "Trend");
                EXPECT_EQ(ControlText(w, Ids::PlungeLabel), "Plunge");
                EXPECT_EQ(ControlText(w, Ids::Angle), "");
            })
            .Press(owl::IDCANCEL);
        TRotateDataDlg dlg(&params, selected, nullptr);
        EXPECT_EQ(dlg.Execute(), owl::IDCANCEL);
        EXPECT_EQ(params, Earlier());
    }
}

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
             s.Check(Ids::AxisY).SetText(Ids::Angle, "-30").Check(Ids::InPlace);
         },
         kxCore::RotateParams(false, ornShared::Y_Axis, -30, 100, 10, false), true},
        {"vertical axis, whole dataset, new dataset",
         [](owl::testing::DialogScript& s) {
             s.Check(Ids::RotateAll).Check(Ids::AxisZ).SetText(Ids::Angle, "45");
         },
         kxCore::RotateParams(true, ornShared::Z_Axis, 45, 100, 10, true), true},
        {"arbitrary vector",
         [](owl::testing::DialogScript& s) {
             s.Check(Ids::ArbitraryVector)
                 .SetText(Ids::Trend, "N30E")
                 .SetText(Ids::Plunge, "20")
                 .SetText(Ids::Angle, "90");
         },
         kxCore::RotateParams(false, ornShared::Vector_Axis, 90, 30, 20, true), false},
        // Unfolding turns about the strike by minus the dip; no angle is asked for.
        {"unfold plane",
         [](owl::testing::DialogScript& s) {
             s.Check(Ids::UnfoldPlane).SetText(Ids::Trend, "N30E").SetText(Ids::Plunge, "20");
         },
         kxCore::RotateParams(false, ornShared::Vector_Axis, -20, 30, 0, true), true},
    };
    for (const OkCase& c : cases) {
        SCOPED_TRACE(c.What);
        kxCore::RotateParams params = Earlier();
        owl::testing::Driver driver;
        owl::testing::DialogScript& script = driver.ExpectDialog(Ids::Dialog);
        c.Choose(script);
        script.Press(Ids::Ok);
        EXPECT_EQ(TRotateDataDlg(&params, true, nullptr).Execute(), owl::IDOK);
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
    const BadCase cases[] = {
        {"empty angle", Ids::AxisX, "", "", "", "Please enter a valid rotation angle."},
        {"letters for the angle", Ids::AxisZ, "", "", "abc",
         "Please enter a valid rotation angle."},
        {"vector without an angle", Ids::ArbitraryVector, "30", "20", "",
         "Please enter a valid rotation angle."},
        {"trend 400", Ids::ArbitraryVector, "400", "20", "10",
         "Please enter a valid rotation vector."},
        {"plunge 95", Ids::ArbitraryVector, "30", "95", "10",
         "Please enter a valid rotation vector."},
        {"empty vector", Ids::ArbitraryVector, "", "", "10",
         "Please enter a valid rotation vector."},
        {"strike 400", Ids::UnfoldPlane, "400", "20", "", "Please enter a valid plane."},
        {"dip 95", Ids::UnfoldPlane, "30", "95", "", "Please enter a valid plane."},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.What);
        kxCore::RotateParams params = Earlier();
        owl::testing::Driver driver;
        owl::testing::DialogScript& script = driver.ExpectDialog(Ids::Dialog).Check(c.Axis);
        if (c.Axis == Ids::ArbitraryVector || c.Axis == Ids::UnfoldPlane)
            script.SetText(Ids::Trend, c.Trend).SetText(Ids::Plunge, c.Plunge);
        if (c.Axis != Ids::UnfoldPlane) script.SetText(Ids::Angle, c.Angle);
        // Refused: the dialog is still open for Cancel.
        script.Press(Ids::Ok).Press(owl::IDCANCEL);
        driver.ExpectMessage(owl::IDOK);
        EXPECT_EQ(TRotateDataDlg(&params, true, nullptr).Execute(), owl::IDCANCEL);
        ASSERT_EQ(driver.Messages().size(), 1u);
        EXPECT_EQ(driver.Messages()[0].Caption, "Rotate data error");
        EXPECT_EQ(driver.Messages()[0].Text, c.Message);
        EXPECT_EQ(params, Earlier());
        EXPECT_TRUE(params.rotateBedding());
    }
}

TEST(RotateDataDlg, AFixedAxisAfterUnfoldingKeepsTheLabelsUntilTheNextChoice) {
    kxCore::RotateParams params;
    owl::testing::Driver driver;
    driver.ExpectDialog(Ids::Dialog)
        .Check(Ids::UnfoldPlane)
        .Do([](owl::TWindow& w) {
            EXPECT_TRUE(IsEnabled(w, Ids::Trend));
            EXPECT_FALSE(IsEnabled(w, Ids::Angle));
            EXPECT_EQ(ControlText(w, Ids::TrendLabel), "Strike");
        })
        .Check(Ids::AxisX)
        .Do([](owl::TWindow& w) {
            EXPECT_FALSE(IsEnabled(w, Ids::Trend));
            EXPECT_FALSE(IsEnabled(w, Ids::Plunge));
            EXPECT_TRUE(IsEnabled(w, Ids::Angle));
            EXPECT_EQ(ControlText(w, Ids::TrendLabel), "Strike");
            EXPECT_EQ(ControlText(w, Ids::PlungeLabel), "Dip");
        })
        .Check(Ids::ArbitraryVector)
        .Do([](owl::TWindow& w) {
            EXPECT_EQ(ControlText(w, Ids::TrendLabel), "Trend");
            EXPECT_EQ(ControlText(w, Ids::PlungeLabel), "Plunge");
            EXPECT_TRUE(IsEnabled(w, Ids::Angle));
        })
        .Press(owl::IDCANCEL);
    EXPECT_EQ(TRotateDataDlg(&params, false, nullptr).Execute(), owl::IDCANCEL);
}

TEST(RotateDataDlg, EnterMovesTheFocusOnInsteadOfClosing) {
    kxCore::RotateParams params = Earlier();
    owl::testing::Driver driver;
    driver.ExpectDialog(Ids::Dialog)
        .SetText(Ids::Angle, "30")
        .Do([](owl::TWindow& w) {
            QWidget* angle = w.GetDlgItem(Ids::Angle);
            angle->setFocus();
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(w.GetHandle(), &enter);
            EXPECT_NE(w.GetHandle()->focusWidget(), angle);
        })
        .Press(owl::IDCANCEL);
    EXPECT_EQ(TRotateDataDlg(&params, true, nullptr).Execute(), owl::IDCANCEL);
    EXPECT_EQ(params, Earlier());
}

}  // namespace
