// Printing leaves the screen as it was: after a table and after a plot
// printed, a control's font has the point size and pixel size it had
// before, and the list of a file dialog's "Files of type" box (drawn in the
// point size of its font) looks as it did.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <memory>
#include <string>
#include <vector>

#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/shell/TalvioApp.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/DataDisplayMDIChild.h"
#include "platform/owl/FrameWindow.h"
#include "platform/owl/Printer.h"
#include "tests/Trevalinor/shell/ShellFixtures.h"
#include "tests/Trevalinor/windows/DataWindowFixture.h"
#include "tests/Trevalinor/windows/PlotWindowFixture.h"
#include "tests/support/core/CoreReset.h"
#include "tests/support/graphics/TempFile.h"
#include "tests/support/gui/Driver.h"

namespace {

struct FontSeen {
    std::string Where;
    double PointSize;
    int PixelSize;
    bool operator==(const FontSeen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const FontSeen& font) {
    return out << font.Where << ": " << font.PointSize << " pt, " << font.PixelSize << " px";
}

FontSeen Seen(const std::string& where, const QFont& font) {
    const QFontInfo info(font);
    return {where, info.pointSizeF(), info.pixelSize()};
}

// What the screen shows of fonts: the application's, a file dialog's
// controls', and the picture of its "Files of type" list opened.
struct ScreenFonts {
    std::vector<FontSeen> Fonts;
    QImage TypesList;
};

ScreenFonts LookAtTheScreen() {
    ScreenFonts seen;
    QFileDialog dialog(nullptr, "Open");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters({"Trevalinor/Kestrix Data Files (*.kxd)", "All Files (*.*)"});
    dialog.show();
    auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
    EXPECT_NE(types, nullptr);
    if (!types) return seen;
    // A label in the font the plots write in.
    QLabel label("N", &dialog);
    QFont plotFont("Arial");
    plotFont.setPixelSize(12);
    label.setFont(plotFont);
    seen.Fonts = {Seen("application", QApplication::font()), Seen("dialog", dialog.font()),
                  Seen("files of type", types->font()),
                  Seen("files of type list", types->view()->font()),
                  Seen("label in the plots' font", label.font())};
    types->showPopup();
    seen.TypesList = types->view()->viewport()->grab().toImage();
    types->hidePopup();
    dialog.hide();
    return seen;
}

void ExpectTheSame(const ScreenFonts& before, const ScreenFonts& after) {
    EXPECT_EQ(after.Fonts, before.Fonts);
    ASSERT_FALSE(before.TypesList.isNull());
    EXPECT_TRUE(after.TypesList == before.TypesList) << "the list of types looks otherwise";
}

class TablePrintingFonts : public testSupport::CleanCoreTest {
protected:
    void TearDown() override {
        app.reset();
        CleanCoreTest::TearDown();
    }
    std::unique_ptr<shellTest::TestApp> app = std::make_unique<shellTest::TestApp>();
};

TEST_F(TablePrintingFonts, PrintingATableLeavesTheScreensFontsAsTheyWere) {
    owl::TFrameWindow* frame = app->CreateMainWindow();
    frame->SetWindowPos(0, 0, 1200, 900, 0);
    frame->ShowWindow(owl::SW_SHOW);
    auto* client = dynamic_cast<TTalvioMDIClient*>(frame->GetClientWindow());
    ASSERT_NE(client, nullptr);
    owl::testing::Driver driver;
    dataWindowTest::PlanesFile file({10, 20, 30});
    driver.ExpectMessage(owl::IDOK);
    client->OpenFile(file.Name(), true);
    const ScreenFonts before = LookAtTheScreen();

    testSupport::TempFile pdf(".pdf");
    driver.ExpectPrint(true, pdf.name());
    frame->SendCommand(CM_PRINT);
    ASSERT_TRUE(driver.Done());
    ASSERT_FALSE(pdf.read().empty());
    ExpectTheSame(before, LookAtTheScreen());
}

using PlotPrintingFonts = plotWindowTest::PlotWindowTest;

TEST_F(PlotPrintingFonts, PrintingAPlotLeavesTheScreensFontsAsTheyWere) {
    TPlotMDIChild* window = OpenStereoWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(PlotData(*window, LoadClusteredData(), true));
    const ScreenFonts before = LookAtTheScreen();

    owl::TPrinter printer;
    testSupport::TempFile pdf(".pdf");
    owl::testing::Driver driver;
    driver.ExpectPrint(true, pdf.name());
    EXPECT_TRUE(window->Print(&printer));
    ASSERT_TRUE(driver.Done());
    ASSERT_FALSE(pdf.read().empty());
    ExpectTheSame(before, LookAtTheScreen());
}

}  // namespace
