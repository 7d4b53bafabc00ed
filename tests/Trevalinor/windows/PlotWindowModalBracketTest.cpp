// The plot window's own dialogs and questions run inside the client's modal
// bracket: while one is open the windows ignore activation (Suspended) and
// the client's commands carry no sender; after it, everything is as before.

#include <gtest/gtest.h>

#include <QWidget>

#include "Trevalinor/resources/ChooseNameIds.h"
#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/CreatePlotLabelIds.h"
#include "Trevalinor/resources/InteractiveDataIds.h"
#include "tests/Trevalinor/windows/PlotWindowUi.h"
#include "tests/support/gui/Mouse.h"
#include "tlCore/plots/AnnotationManager.h"

namespace plotWindowTest {
namespace {

// Whether the window was suspended and the client inside a bracket while a
// dialog or question was open.
struct Seen {
    bool Suspended = false;
    bool InBracket = false;
};

Seen Look(TPlotMDIChild& window, TTalvioMDIClient& client) {
    return {window.Suspended, client.InModalBracket()};
}

// The modal driver that also notes the bracket while each message box is open.
class BracketWatch : public owl::testing::Driver {
public:
    BracketWatch(TPlotMDIChild& window, TTalvioMDIClient& client)
        : Window(window), Client(client) {}
    int MessageBox(const std::string& text, const std::string& caption, owl::uint type) override {
        AtMessages.push_back(Look(Window, Client));
        return Driver::MessageBox(text, caption, type);
    }
    std::vector<Seen> AtMessages;

private:
    TPlotMDIChild& Window;
    TTalvioMDIClient& Client;
};

class PlotWindowBracket : public PlotWindowUiTest {
protected:
    void ExpectEnded(TPlotMDIChild& window) {
        EXPECT_FALSE(window.Suspended);
        EXPECT_FALSE(client->InModalBracket());
    }
};

TEST_F(PlotWindowBracket, TheLabelDialogsRunInsideTheBracket) {
    TPlotMDIChild* window = PlottedStereoWindow();
    Seen adding, modifying;
    driver.ExpectPopupMenu(CM_ADDANNOTATION);
    driver.ExpectDialog(CreatePlotLabelIds::Dialog)
        .SetText(ChooseNameIds::NameEdit, "Cluster A")
        .Do([&](owl::TWindow&) { adding = Look(*window, *client); })
        .Press(owl::IDOK);
    owl::testing::RightClick(*window, {60, 420});
    ASSERT_TRUE(window->Annotations);
    ASSERT_EQ(window->Annotations->annotations().size(), 1u);
    EXPECT_TRUE(adding.Suspended);
    EXPECT_TRUE(adding.InBracket);
    ExpectEnded(*window);

    const kxCore::PlotAnnotation& added = *window->Annotations->annotations().back();
    const owl::TPoint at(static_cast<int>(added.centerPoint().x()),
                         static_cast<int>(added.centerPoint().y()));
    driver.ExpectPopupMenu(CM_MODIFYANNOTATION);
    driver.ExpectDialog(CreatePlotLabelIds::Dialog)
        .Do([&](owl::TWindow&) { modifying = Look(*window, *client); })
        .Press(owl::IDCANCEL);
    owl::testing::RightClick(*window, at);
    EXPECT_TRUE(driver.Done());
    EXPECT_TRUE(modifying.Suspended);
    EXPECT_TRUE(modifying.InBracket);
    ExpectEnded(*window);
}

TEST_F(PlotWindowBracket, TheInteractivePointDialogRunsInsideTheBracket) {
    TPlotMDIChild* window = PlottedStereoWindow();
    Seen seen;
    const owl::TPoint at{200, 200};
    owl::testing::MouseMove(*window, at);
    driver.ExpectDialog(InteractiveDataIds::Dialog)
        .Do([&](owl::TWindow&) { seen = Look(*window, *client); })
        .Press(owl::IDCANCEL);
    owl::testing::MouseDown(*window, at, owl::MK_SHIFT);
    owl::testing::MouseUp(*window, at, owl::MK_SHIFT);
    EXPECT_TRUE(driver.Done());
    EXPECT_TRUE(seen.Suspended);
    EXPECT_TRUE(seen.InBracket);
    ExpectEnded(*window);
}

// The save question on closing, as the data window asks it.
TEST_F(PlotWindowTest, TheSaveQuestionOnClosingRunsInsideTheBracket) {
    TPlotMDIChild* window = OpenStereoWindow("Faults");
    window->Changed = true;
    client->PlotDisplay.setQueryOnClose(true);
    BracketWatch driver(*window, *client);
    driver.ExpectMessage(owl::IDNO);
    EXPECT_TRUE(window->CanClose());
    ASSERT_EQ(driver.AtMessages.size(), 1u);
    EXPECT_TRUE(driver.AtMessages[0].Suspended);
    EXPECT_TRUE(driver.AtMessages[0].InBracket);
    EXPECT_FALSE(window->Suspended);
    EXPECT_FALSE(client->InModalBracket());
}

}  // namespace
}  // namespace plotWindowTest
