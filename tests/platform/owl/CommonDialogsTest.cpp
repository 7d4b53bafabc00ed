// The common file, colour and font dialogs: what a chosen name becomes, and
// what the facade hands to the real Qt dialogs.

#include <gtest/gtest.h>

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <fstream>

#include "platform/owl/CommonDialogs.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/NextModal.h"

namespace {

const std::string PlotFilter =
    "Windows Bitmap Files (*.bmp)|*.bmp|PNG Files (*.png)|*.png|All Files (*.*)|*.*|";

struct NameCase {
    const char* what;
    std::string filter;
    std::string defExt;
    int filterIndex;
    const char* typed;
    const char* expected;
    int expectedIndex;
};

class SaveDialogNames : public ::testing::TestWithParam<NameCase> {};

// A name typed without an extension gets that of the chosen filter, as the
// Windows dialogs give it; an "all files" filter falls back on the default.
// A name whose extension one of the filters names keeps it, and the chosen
// filter follows the name; any other extension is part of the name.
TEST_P(SaveDialogNames, SettleBeforeTheyAreReturned) {
    const NameCase& c = GetParam();
    owl::testing::Driver driver;
    driver.ExpectFileSave(c.typed, c.filterIndex);
    owl::TOpenSaveDialog::TData data(owl::OFN_OVERWRITEPROMPT, c.filter, "", c.defExt);
    ASSERT_EQ(owl::TFileSaveDialog(nullptr, data).Execute(), owl::IDOK);
    EXPECT_EQ(data.FileName, c.expected);
    EXPECT_EQ(data.FilterIndex, c.expectedIndex);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveDialogNames,
    ::testing::Values(
        NameCase{"PngFilter", PlotFilter, "bmp", 2, "/d/plot", "/d/plot.png", 2},
        NameCase{"BmpFilter", PlotFilter, "bmp", 1, "/d/plot", "/d/plot.bmp", 1},
        NameCase{"AllFiles", PlotFilter, "bmp", 3, "/d/plot", "/d/plot.bmp", 3},
        NameCase{"TypedOfTheChosenFilter", PlotFilter, "bmp", 2, "/d/plot.png", "/d/plot.png", 2},
        NameCase{"TypedOfAnotherFilter", PlotFilter, "bmp", 1, "/d/plot.png", "/d/plot.png", 2},
        NameCase{"TypedInCapitals", PlotFilter, "bmp", 1, "/d/plot.PNG", "/d/plot.PNG", 2},
        NameCase{"TypedUnknown", PlotFilter, "bmp", 2, "/d/plot.jpg", "/d/plot.jpg.png", 2},
        NameCase{"UnknownUnderAllFiles", PlotFilter, "bmp", 3, "/d/plot.jpg", "/d/plot.jpg", 3},
        NameCase{"DotsInTheFolder", PlotFilter, "bmp", 2, "/d.png/plot", "/d.png/plot.png", 2},
        NameCase{"TrailingDot", PlotFilter, "bmp", 2, "/d/plot.", "/d/plot..png", 2},
        NameCase{"TrailingDotUnderAllFiles", PlotFilter, "bmp", 3, "/d/plot.", "/d/plot.", 3},
        NameCase{"NoDefault", PlotFilter, "", 2, "/d/plot", "/d/plot", 2},
        NameCase{"NoFilter", "", "kxd", 1, "/d/set", "/d/set.kxd", 1}),
    [](const auto& info) { return std::string(info.param.what); });

class OverwriteQuestion : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        std::ofstream(Path("plot.png"), std::ios::binary) << "old picture";
        std::ofstream(Path("plot.jpg"), std::ios::binary) << "old photo";
    }
    std::string Path(const std::string& name) const {
        return dir.filePath(QString::fromStdString(name)).toStdString();
    }
    QTemporaryDir dir;
};

// The question names the file that will be written, however its name came
// about; a name that becomes a new file is not asked about.
TEST_F(OverwriteQuestion, IsAskedForTheSettledName) {
    const struct {
        const char* typed;
        int filterIndex;
        bool asked;
    } cases[] = {{"plot.png", 2, true},
                 {"plot.png", 1, true},
                 {"plot", 2, true},
                 {"plot", 1, false},
                 {"plot.jpg", 2, false}};  // becomes plot.jpg.png
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + std::to_string(c.filterIndex));
        owl::testing::Driver driver;
        driver.ExpectFileSave(Path(c.typed), c.filterIndex);
        if (c.asked) driver.ExpectMessage(owl::IDYES);
        owl::TOpenSaveDialog::TData data(owl::OFN_OVERWRITEPROMPT, PlotFilter, "", "bmp");
        ASSERT_EQ(owl::TFileSaveDialog(nullptr, data).Execute(), owl::IDOK);
        if (!c.asked) {
            EXPECT_TRUE(driver.Messages().empty());
            continue;
        }
        ASSERT_EQ(driver.Messages().size(), 1u);
        EXPECT_EQ(driver.Messages()[0].Caption, "Save As");
        EXPECT_EQ(driver.Messages()[0].Text,
                  "plot.png already exists.\nDo you want to replace it?");
        EXPECT_EQ(driver.Messages()[0].Type,
                  owl::MB_YESNO | owl::MB_ICONEXCLAMATION | owl::MB_DEFBUTTON2);
        EXPECT_EQ(data.FileName, Path("plot.png"));
    }
}

// No shows the dialog again, for another name or a cancel.
TEST_F(OverwriteQuestion, NoAsksForAnotherName) {
    owl::TOpenSaveDialog::TData data(owl::OFN_OVERWRITEPROMPT, PlotFilter, "", "bmp");
    owl::testing::Driver driver;
    driver.ExpectFileSave(Path("plot.png"), 1);
    driver.ExpectMessage(owl::IDNO);
    driver.ExpectFileCancel();
    EXPECT_EQ(owl::TFileSaveDialog(nullptr, data).Execute(), owl::IDCANCEL);

    driver.ExpectFileSave(Path("plot.png"), 1);
    driver.ExpectMessage(owl::IDNO);
    driver.ExpectFileSave(Path("other"), 2);
    EXPECT_EQ(owl::TFileSaveDialog(nullptr, data).Execute(), owl::IDOK);
    EXPECT_EQ(data.FileName, Path("other.png"));
    ASSERT_EQ(driver.FileDialogs().size(), 4u);
    // The second showing proposes the name settled before.
    EXPECT_EQ(driver.FileDialogs()[3].FileName, Path("plot.png"));
}

// Without the flag, and in an open dialog, nobody is asked.
TEST_F(OverwriteQuestion, OnlyWithTheFlagInASaveDialog) {
    owl::testing::Driver driver;
    driver.ExpectFileSave(Path("plot.png"), 2);
    owl::TOpenSaveDialog::TData quiet(owl::OFN_HIDEREADONLY, PlotFilter, "", "bmp");
    EXPECT_EQ(owl::TFileSaveDialog(nullptr, quiet).Execute(), owl::IDOK);
    driver.ExpectFileOpen(Path("plot.png"), 2);
    owl::TOpenSaveDialog::TData open(owl::OFN_OVERWRITEPROMPT, PlotFilter, "", "bmp");
    EXPECT_EQ(owl::TFileOpenDialog(nullptr, open).Execute(), owl::IDOK);
    EXPECT_TRUE(driver.Messages().empty());
}

TEST(OpenDialog, TakesAnExistingFileAsItIsNamed) {
    QTemporaryDir dir;
    const std::string existing = dir.filePath("faults").toStdString();
    ASSERT_TRUE(QFile(QString::fromStdString(existing)).open(QIODevice::WriteOnly));
    owl::testing::Driver driver;
    driver.ExpectFileOpen(existing, 1);
    driver.ExpectFileOpen(dir.filePath("missing").toStdString(), 1);
    owl::TOpenSaveDialog::TData data(owl::OFN_EXPLORER, "Custom Format Files (*.*)|*.*", "", "kxd");
    ASSERT_EQ(owl::TFileOpenDialog(nullptr, data).Execute(), owl::IDOK);
    EXPECT_EQ(data.FileName, existing);
    ASSERT_EQ(owl::TFileOpenDialog(nullptr, data).Execute(), owl::IDOK);
    EXPECT_EQ(data.FileName, dir.filePath("missing.kxd").toStdString());
}

// The real Qt dialog hands back the name typed and the filter picked; the
// facade settles the name, and Qt asks nothing itself: the facade's question
// names the file that will be written.
TEST(RealSaveDialog, ReturnsTheNameTypedUnderTheFilterPicked) {
    QTemporaryDir dir;
    owl::TOpenSaveDialog::TData data(owl::OFN_OVERWRITEPROMPT,
                                     PlotFilter + "Text files (*.txt) |*.txt|",
                                     dir.path().toStdString(), "bmp");
    data.FilterIndex = 2;
    QStringList shown;
    QString filterAtStart;
    bool qtAsks = true;
    owl::testing::RealModalScope realDialog;
    owl::testing::OnNextModal<QFileDialog>([&](QFileDialog* d) {
        shown = d->nameFilters();
        filterAtStart = d->selectedNameFilter();
        qtAsks = !d->testOption(QFileDialog::DontConfirmOverwrite);
        d->selectNameFilter(d->nameFilters()[0]);
        emit d->filterSelected(d->nameFilters()[0]);
        // The name typed into the dialog's name field and OK straight away:
        // selectFile and the dialog's own accept both wait on its folder
        // listing, which a loaded machine may not have finished.
        QLineEdit* name = d->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText("plot");
        static_cast<QDialog*>(d)->QDialog::accept();
    });
    ASSERT_EQ(owl::TFileSaveDialog(nullptr, data).Execute(), owl::IDOK);
    EXPECT_EQ(shown, (QStringList{"Windows Bitmap Files (*.bmp)", "PNG Files (*.png)",
                                  "All Files (*.*)", "Text files (*.txt)"}));
    EXPECT_EQ(filterAtStart, "PNG Files (*.png)");
    EXPECT_FALSE(qtAsks);
    EXPECT_EQ(data.FileName, dir.filePath("plot.bmp").toStdString());
    EXPECT_EQ(data.FilterIndex, 1);
}

// Enter in the replace question keeps the file: No is its default button.
TEST(RealMessageBox, TheSecondButtonCanBeTheDefault) {
    QString defaultText;
    owl::testing::RealModalScope realBox;
    owl::testing::OnNextModal<QMessageBox>([&](QMessageBox* box) {
        QPushButton* chosen = box->defaultButton();
        ASSERT_NE(chosen, nullptr);
        defaultText = chosen->text();
        chosen->click();
    });
    EXPECT_EQ(owl::MessageBox(nullptr, "a.png already exists.", "Save As",
                              owl::MB_YESNO | owl::MB_ICONEXCLAMATION | owl::MB_DEFBUTTON2),
              owl::IDNO);
    EXPECT_EQ(defaultText, "&No");
}

TEST(RealColorDialog, StartsFromTheColourAndKeepsTheCustomColours) {
    owl::TColor custom[16];
    for (auto& c : custom) c = owl::TColor(255, 255, 255);
    custom[3] = owl::TColor(200, 0, 0);
    owl::TChooseColorDialog::TData data;
    data.Flags = owl::CC_RGBINIT;
    data.Color = owl::TColor(10, 20, 30);
    data.CustColors = custom;
    QColor start, customAtStart;
    owl::testing::RealModalScope realDialog;
    owl::testing::OnNextModal<QColorDialog>([&](QColorDialog* d) {
        start = d->currentColor();
        customAtStart = QColorDialog::customColor(3);
        QColorDialog::setCustomColor(5, QColor(0, 0, 255));
        d->setCurrentColor(QColor(0, 128, 0));
        d->accept();
    });
    ASSERT_EQ(owl::TChooseColorDialog(nullptr, data).Execute(), owl::IDOK);
    EXPECT_EQ(start, QColor(10, 20, 30));
    EXPECT_EQ(customAtStart, QColor(200, 0, 0));
    EXPECT_EQ(data.Color, owl::TColor(0, 128, 0));
    EXPECT_EQ(custom[5], owl::TColor(0, 0, 255));
    EXPECT_EQ(custom[3], owl::TColor(200, 0, 0));
}

TEST(RealFontDialog, StartsFromTheWholeLogicalFont) {
    owl::TChooseFontDialog::TData data;
    data.Flags = owl::CF_SCREENFONTS | owl::CF_INITTOLOGFONTSTRUCT | owl::CF_SCRIPTSONLY;
    data.LogFont.Height = -15;
    data.LogFont.Weight = owl::FW_BOLD;
    data.LogFont.Underline = true;
    QFont start;
    owl::testing::RealModalScope realDialog;
    owl::testing::OnNextModal<QFontDialog>([&](QFontDialog* d) {
        start = d->currentFont();
        d->accept();
    });
    ASSERT_EQ(owl::TChooseFontDialog(nullptr, data).Execute(), owl::IDOK);
    EXPECT_EQ(start.weight(), QFont::Bold);
    EXPECT_TRUE(start.underline());
    EXPECT_EQ(data.LogFont.Weight, owl::FW_BOLD);
    EXPECT_TRUE(data.LogFont.Underline);
}

}  // namespace
