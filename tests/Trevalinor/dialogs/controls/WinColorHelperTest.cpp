// The one colour picker and the custom colours its dialogs share for the run.

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "Trevalinor/dialogs/controls/WinColorHelper.h"
#include "platform/owl/ModalHook.h"
#include "tests/support/gui/Driver.h"

namespace {

using ornGraphics::RGBColor;

// Answers colour dialogs with code that sees and may edit the whole record,
// as a person editing the custom colours would.
class ColorDialogHook : public owl::TModalHook {
public:
    using Answer = std::function<int(owl::TChooseColorDialog::TData&)>;
    // Tests the helper that opens the colour picker for an RGB colour: it starts the dialog from
    // the given colour with CC_RGBINIT, returns the picked colour on OK and the starting colour on
    // Cancel. ColorDialogHook takes the place of the modal layer while it lives, handing colour
    // dialogs to a test lambda and failing the test on any other modal call. The custom colour
    // table is shared across separate WinColorHelper objects, so a case that edits it must put
    // white back for the cases run after it.
    explicit ColorDialogHook(Answer answer) : Respond(std::move(answer)) {
        // Install returns the hook it displaces, and the destructor restores it, so hooks created
        // later in one scope unwind in reverse order.
        Previous = Install(this);
    }
    ~ColorDialogHook() override { Install(Previous); }
    int ChooseColor(owl::TChooseColorDialog::TData& data) override { return Respond(data); }
    int ExecuteDialog(owl::TDialog&) override { return Unexpected(); }
    int ExecuteSheet(owl::TPropertySheet&) override { return Unexpected(); }
    int MessageBox(const std::string&, const std::string&, owl::uint) override {
        return Unexpected();
    }
    int FileDialog(owl::TOpenSaveDialog::TData&, bool) override { return Unexpected(); }
    int ChooseFont(owl::TChooseFontDialog::TData&) override { return Unexpected(); }
    int PrintDialog(owl::TPrinter&, bool) override { return Unexpected(); }
    int TrackPopupMenu(const std::vector<owl::TPopupMenuItem>&) override { return Unexpected(); }

private:
    // Any other modal call fails the test but still answers Cancel, so the code under test gets a
    // result and the case can finish.
    static int Unexpected() {
        ADD_FAILURE() << "only a colour dialog was expected";
        return owl::IDCANCEL;
    }
    Answer Respond;
    owl::TModalHook* Previous;
};

TEST(WinColorHelper, TheDialogStartsFromTheColourAndOkReturnsTheChoice) {
    owl::TChooseColorDialog::TData seen;
    ColorDialogHook hook([&](owl::TChooseColorDialog::TData& data) {
        // Copied before the edits below, so the checks see what the helper passed in rather than
        // the answer.
        seen = data;
        data.Color = owl::TColor(10, 20, 30);
        return owl::IDOK;
    });
    EXPECT_EQ(WinColorHelper().ChooseRGBColor(nullptr, RGBColor(200, 100, 50)),
              RGBColor(10, 20, 30));
    EXPECT_EQ(seen.Flags, owl::CC_RGBINIT);
    EXPECT_EQ(seen.Color, owl::TColor(200, 100, 50));
    ASSERT_NE(seen.CustColors, nullptr);
}

TEST(WinColorHelper, CancelReturnsTheStartingColour) {
    owl::testing::Driver driver;
    driver.ExpectColorCancel();
    EXPECT_EQ(WinColorHelper().ChooseRGBColor(nullptr, RGBColor(1, 2, 3)), RGBColor(1, 2, 3));
}

TEST(WinColorHelper, CustomColoursStartWhiteAndCarryToTheNextDialog) {
    std::array<owl::TColor, 16> first{}, second{};
    int calls = 0;
    ColorDialogHook hook([&](owl::TChooseColorDialog::TData& data) {
        // The first dialog's table goes to first and every later one to second.
        std::array<owl::TColor, 16>& seen = calls++ == 0 ? first : second;
        std::copy(data.CustColors, data.CustColors + 16, seen.begin());
        data.CustColors[3] = owl::TColor(0, 128, 0);  // a custom colour defined here
        return owl::IDCANCEL;
    });
    WinColorHelper().ChooseRGBColor(nullptr, RGBColor());
    // A second, separate helper: index 3 changed here shows the table is not held per instance.
    WinColorHelper().ChooseRGBColor(nullptr, RGBColor(255, 0, 0));
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(first[i], owl::TColor::White);
        EXPECT_EQ(second[i], i == 3 ? owl::TColor(0, 128, 0) : owl::TColor::White);
    }
    // White again for the cases that run after this one.
    ColorDialogHook reset([](owl::TChooseColorDialog::TData& data) {
        data.CustColors[3] = owl::TColor::White;
        return owl::IDCANCEL;
    });
    // Answered by reset, the hook installed last; the earlier hook comes back when reset is
    // destroyed.
    WinColorHelper().ChooseRGBColor(nullptr, RGBColor());
}

}  // namespace
