// The Data Display Options sheet as a person uses it: the window it was
// opened for takes the choices, the other windows keep theirs, and new
// windows start from them; the font of a data window.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QPalette>
#include <QWidget>

#include "Trevalinor/resources/ChooseDataDispOrderIds.h"
#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/DataDisplayOptIds.h"
#include "Trevalinor/windows/CustomDisplayBrowse.h"
#include "platform/owl/PropertySheet.h"
#include "tests/Trevalinor/windows/DataWindowFixture.h"
#include "tests/support/gui/Driver.h"

namespace {

namespace OptIds = DataDisplayOptIds;
namespace OrderIds = ChooseDataDispOrderIds;
using dataWindowTest::ColumnOf;
using dataWindowTest::PlanesFile;

// Runs the options sheet through a TTalvioMDIClient frame holding data windows opened from plane
// files.
class DisplayOptions : public dataWindowTest::WindowTest<TTalvioMDIClient> {
protected:
    static QColor Background(const TDataDisplayMDIChild& window) {
        // The palette's Base colour is the one behind the grid's cells, which the WindowColor
        // choice sets.
        return window.GetGrid()->GetHandle()->palette().color(QPalette::Base);
    }
    static bool DipBeforeStrike(const TDataDisplayMDIChild& window) {
        const int dip = ColumnOf(window, "Dip"), strike = ColumnOf(window, "Strike");
        // Returns false when either column is missing, since ColumnOf gives a negative index then.
        return dip >= 0 && strike >= 0 && dip < strike;
    }
};

// The colour the scripted colour dialog returns. The checks compare against QColor(230, 210, 160),
// the same three values.
const owl::TColor Sand(230, 210, 160);

TEST_F(DisplayOptions, TheActiveWindowTakesTheChoicesOthersKeepTheirsNewOnesStartFromThem) {
    PlanesFile firstFile({30});
    PlanesFile secondFile({120});
    PlanesFile thirdFile({75});
    TDataDisplayMDIChild* other = Open(firstFile.Name());
    TDataDisplayMDIChild* active = Open(secondFile.Name());
    ASSERT_TRUE(other && active);
    // The window opened last is the active one, so the sheet is opened for active, and other must
    // keep its settings.
    ASSERT_EQ(ActiveDataWindow(), active);
    const QColor before = Background(*other);

    owl::testing::Driver driver;
    // Clicking WindowColor opens the colour dialog while the sheet is up, and ExpectColor below
    // answers it. Page(1) goes to the ordering page, where Dip is moved up above Strike.
    driver.ExpectSheet("Data Display Options")
        .Check(OptIds::Rhr)
        .Click(OptIds::WindowColor)
        .Page(1)
        .Select(OrderIds::Headings, 3)  // Dip, after #, Type and Strike
        .Click(OrderIds::Up)
        .Press(owl::IDOK);
    driver.ExpectColor(Sand);
    frame->EvCommand(CM_DISPLAYOPTIONS);

    EXPECT_EQ(active->GetCaption(), active->GetTitle() + " (displayed as RHR)");
    EXPECT_TRUE(DipBeforeStrike(*active));
    EXPECT_EQ(Background(*active), QColor(230, 210, 160));
    EXPECT_EQ(other->GetCaption(), other->GetTitle() + " (displayed as entered)");
    EXPECT_FALSE(DipBeforeStrike(*other));
    EXPECT_EQ(Background(*other), before);

    // Opened after OK, so it starts from the client defaults that the sheet just set: RHR, Dip
    // before Strike, and the sand background.
    TDataDisplayMDIChild* fresh = Open(thirdFile.Name());
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->GetDisplayParams().isRHR());
    EXPECT_TRUE(DipBeforeStrike(*fresh));
    EXPECT_EQ(Background(*fresh), QColor(230, 210, 160));
}

TEST_F(DisplayOptions, CancelChangesNoWindowAndNoDefault) {
    PlanesFile file({30});
    TDataDisplayMDIChild* window = Open(file.Name());
    ASSERT_NE(window, nullptr);
    const QColor before = Background(*window);
    owl::testing::Driver driver;
    driver.ExpectSheet("Data Display Options")
        .Check(OptIds::Rhr)
        .Click(OptIds::WindowColor)
        .Press(owl::IDCANCEL);
    driver.ExpectColor(Sand);
    frame->EvCommand(CM_DISPLAYOPTIONS);
    EXPECT_FALSE(window->GetDisplayParams().isRHR());
    EXPECT_EQ(Background(*window), before);
    // Cancel leaves the client defaults unchanged as well as the open window.
    EXPECT_FALSE(client->DataDisplay.isRHR());
    EXPECT_NE(client->DataColors.getWindowBackgroundColor(), ornGraphics::RGBColor(230, 210, 160));
}

// Without a data window the sheet edits the defaults of new windows alone.
TEST_F(DisplayOptions, WithoutADataWindowTheDefaultsChange) {
    owl::testing::Driver driver;
    // No data window is open in this test, so OK can only change client->DataDisplay.
    driver.ExpectSheet("Data Display Options").Check(OptIds::MaintainWidths).Press(owl::IDOK);
    frame->EvCommand(CM_DISPLAYOPTIONS);
    EXPECT_TRUE(client->DataDisplay.getMaintainColumnWidths());
}

// The swatches show their colours with a caption that can be read on them;
// the header colour's stays hidden and off.
TEST_F(DisplayOptions, SwatchesShowTheirColours) {
    // A dark background and a light text colour, so each swatch's caption must use the opposite
    // contrast: white on the dark one and black on the light one.
    client->DataColors.setWindowBackgroundColor(ornGraphics::RGBColor(10, 20, 90));
    client->DataColors.setTextColor(ornGraphics::RGBColor(250, 250, 200));
    QPalette window, text;
    bool headerShown = true, headerEnabled = true;
    owl::testing::Driver driver;
    driver.ExpectSheet("Data Display Options")
        .Do([&](owl::TWindow& sheet) {
            owl::TPropertyPage* page = dynamic_cast<owl::TPropertySheet&>(sheet).GetPages()[0];
            page->GetHandle()->grab();
            window = page->GetDlgItem(OptIds::WindowColor)->palette();
            text = page->GetDlgItem(OptIds::TextColor)->palette();
            // isVisibleTo measures visibility relative to the page, so the result does not depend
            // on whether the sheet itself is on screen.
            headerShown = page->GetDlgItem(OptIds::HeaderColor)->isVisibleTo(page->GetHandle());
            headerEnabled = page->GetDlgItem(OptIds::HeaderColor)->isEnabled();
        })
        .Press(owl::IDCANCEL);
    frame->EvCommand(CM_DISPLAYOPTIONS);
    EXPECT_EQ(window.color(QPalette::Window), QColor(10, 20, 90));
    EXPECT_EQ(window.color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(text.color(QPalette::Window), QColor(250, 250, 200));
    EXPECT_EQ(text.color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_FALSE(headerShown);
    EXPECT_FALSE(headerEnabled);
}

// The font swatch asks the client for a font for the window the sheet is
// for; the font stays even when the sheet is cancelled.
TEST_F(DisplayOptions, TheFontSwatchGivesTheWindowANewFont) {
    PlanesFile file({30});
    TDataDisplayMDIChild* window = Open(file.Name());
    ASSERT_NE(window, nullptr);
    owl::TLogFont font;
    font.FaceName = "DejaVu Serif";
    // The grid's font is then expected to have a pixel size of 19.
    font.Height = -19;
    owl::testing::Driver driver;
    // Clicking TextFont opens the font dialog, which ExpectFont answers. The sheet is then
    // cancelled, yet the window keeps the font.
    driver.ExpectSheet("Data Display Options").Click(OptIds::TextFont).Press(owl::IDCANCEL);
    driver.ExpectFont(font);
    frame->EvCommand(CM_DISPLAYOPTIONS);
    owl::TLogFont now;
    // ASSERT stops the test if the window reports no display font, before the height is read.
    ASSERT_TRUE(window->GetDisplayFont(now));
    EXPECT_EQ(now.Height, -19);
    EXPECT_EQ(QFontInfo(window->GetGrid()->GetHandle()->font()).pixelSize(), 19);
}

}  // namespace
