// The common file, colour and font dialogs: what a chosen name becomes, and
// what the facade hands to the real Qt dialogs.

#include <gtest/gtest.h>

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QTemporaryDir>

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
};

class SaveDialogNames : public ::testing::TestWithParam<NameCase> {};

// A name typed without an extension gets that of the chosen filter, as the
// Windows dialogs give it; an "all files" filter falls back on the default.
TEST_P(SaveDialogNames, GetTheExtensionOfTheChosenFilter) {
    const NameCase& c = GetParam();
    owl::testing::Driver driver;
    driver.ExpectFileSave(c.typed, c.filterIndex);
    owl::TOpenSaveDialog::TData data(owl::OFN_OVERWRITEPROMPT, c.filter, "", c.defExt);
    ASSERT_EQ(owl::TFileSaveDialog(nullptr, data).Execute(), owl::IDOK);
    EXPECT_EQ(data.FileName, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveDialogNames,
    ::testing::Values(NameCase{"PngFilter", PlotFilter, "bmp", 2, "/d/plot", "/d/plot.png"},
                      NameCase{"BmpFilter", PlotFilter, "bmp", 1, "/d/plot", "/d/plot.bmp"},
                      NameCase{"AllFiles", PlotFilter, "bmp", 3, "/d/plot", "/d/plot.bmp"},
                      NameCase{"Typed", PlotFilter, "bmp", 2, "/d/plot.jpg", "/d/plot.jpg"},
                      NameCase{"NoDefault", PlotFilter, "", 2, "/d/plot", "/d/plot"},
                      NameCase{"NoFilter", "", "kxd", 1, "/d/set", "/d/set.kxd"}),
    [](const auto& info) { return std::string(info.param.what); });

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

// The Qt dialog adds the extension itself, following the filter the user
// picks, so that its overwrite prompt asks about the file really written.
TEST(RealSaveDialog, ItsDefaultSuffixFollowsTheChosenFilter) {
    QTemporaryDir dir;
    owl::TOpenSaveDialog::TData data(owl::OFN_OVERWRITEPROMPT,
                                     PlotFilter + "Text files (*.txt) |*.txt|",
                                     dir.path().toStdString(), "bmp");
    data.FilterIndex = 2;
    QString suffixAtStart, suffixAfterPick;
    QStringList shown;
    owl::testing::RealModalScope realDialog;
    owl::testing::OnNextModal<QFileDialog>([&](QFileDialog* d) {
        suffixAtStart = d->defaultSuffix();
        shown = d->nameFilters();
        emit d->filterSelected(d->nameFilters()[0]);
        suffixAfterPick = d->defaultSuffix();
        d->selectNameFilter(d->nameFilters()[1]);
        emit d->filterSelected(d->nameFilters()[1]);
        // The name typed into the dialog's name field and OK straight away:
        // selectFile and the dialog's own accept both wait on its folder
        // listing, which a loaded machine may not have finished.
        QLineEdit* name = d->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText("plot");
        static_cast<QDialog*>(d)->QDialog::accept();
    });
    ASSERT_EQ(owl::TFileSaveDialog(nullptr, data).Execute(), owl::IDOK);
    EXPECT_EQ(suffixAtStart, "png");
    EXPECT_EQ(suffixAfterPick, "bmp");
    EXPECT_EQ(shown, (QStringList{"Windows Bitmap Files (*.bmp)", "PNG Files (*.png)",
                                  "All Files (*.*)", "Text files (*.txt)"}));
    EXPECT_EQ(data.FileName, dir.filePath("plot.png").toStdString());
    EXPECT_EQ(data.FilterIndex, 2);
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
