// Setting up the file dialogs from the file manager's tables, and the names
// that come back from a save dialog.

#include <gtest/gtest.h>

#include "Trevalinor/shell/FileDialogs.h"
#include "tests/support/gui/Driver.h"

namespace {

using kxCore::File_Format;

// Flags every save setup is expected to set. Setups for opening expect OFN_EXPLORER alone.
const owl::uint32 SaveFlags = 0x80006;

// The entries as a person reads them in the dialog, in order.
std::vector<std::string> Descriptions(const owl::TOpenSaveDialog::TData& data) {
    std::vector<std::string> out;
    for (const auto& [description, pattern] : data.FilterEntries()) out.push_back(description);
    return out;
}

// Drops each entry's filter text and keeps its format, in list order.
std::vector<File_Format> FormatsOf(const FileFormatList& formats) {
    std::vector<File_Format> out;
    for (const auto& entry : formats) out.push_back(entry.first);
    return out;
}

// The plot list, in description order, is shared by the rose, stereo and tangent kinds.
const std::vector<std::string> PlotEntries{"Adobe Illustrator Files (*.ai)",
                                           "Windows Bitmap Files (*.bmp)",
                                           "Autocad DXF Files (*.dxf)",
                                           "Encapsulated Postscript Files (*.eps)",
                                           "JPEG Files (*.jpg)",
                                           "PDF Files (*.pdf)",
                                           "PNG Files (*.png)",
                                           "Tiff Files (*.tif)"};
// Only the formats a plot is written in: no metafile.
const std::vector<File_Format> PlotFormats{
    kxCore::Ai_Format,  kxCore::Bmp_Format, kxCore::Dxf_Format, kxCore::Eps_Format,
    kxCore::Jpg_Format, kxCore::Pdf_Format, kxCore::Png_Format, kxCore::Tif_Format};

// One setup kind passed as its number, whether it opens or saves, and the flags, default
// extension, descriptions and formats expected from it.
struct SetupCase {
    const char* what;
    int kind;
    bool open;
    owl::uint32 flags;
    const char* defExt;
    std::vector<std::string> entries;
    std::vector<File_Format> formats;
};

class SetupFileDialogKinds : public ::testing::TestWithParam<SetupCase> {};

TEST_P(SetupFileDialogKinds, SetFlagsFiltersDefaultExtensionAndFormats) {
    const SetupCase& c = GetParam();
    owl::TOpenSaveDialog::TData data;
    // Starts with a stale entry, so the format check shows that setup replaces the list rather
    // than adding to it.
    FileFormatList formats{{kxCore::Dxf_Format, "stale|*.x|"}};
    SetupFileDialog(data, c.kind, c.open, formats);
    EXPECT_EQ(data.Flags, c.flags);
    EXPECT_EQ(data.DefExt, c.defExt);
    EXPECT_EQ(Descriptions(data), c.entries);
    EXPECT_EQ(FormatsOf(formats), c.formats);
    // Each format's text is its own filter entry, description and pattern.
    const auto entries = data.FilterEntries();
    // One filter entry per format, in the same order, so a 1-based FilterIndex minus 1 indexes
    // formats.
    ASSERT_EQ(entries.size(), formats.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(formats[i].second, entries[i].first + "|" + entries[i].second + "|");
}

// Only kinds 1 and 6 open. Kind 6 still gets the plot list. The data open list carries the OAF
// entry, where saving carries Brute3. The Brute3 and Text descriptions end in a space.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SetupFileDialogKinds,
    ::testing::Values(
        SetupCase{
            "OpenData",
            1,
            true,
            owl::OFN_EXPLORER,
            "kxd",
            {"Trevalinor/Kestrix Data Files (*.kxd)", "MVE Orientation Analysis Files (*.oaf)",
             "Custom Format Files (*.*)", "Faultkin Files (*.*)", "ShaleBin Files (*.*)",
             "Stereonet Files (*.*)", "All Files (*.*)"},
            {kxCore::Data_Format, kxCore::Oaf_Format, kxCore::Custom_Format,
             kxCore::FaultKin_Format, kxCore::ShaleBin_Format, kxCore::Stereonet_Format,
             kxCore::All_Files_Format}},
        SetupCase{"SaveData",
                  2,
                  false,
                  SaveFlags,
                  "kxd",
                  {"Trevalinor/Kestrix Data Files (*.kxd)", "Custom Format Files (*.*)",
                   "Brute3 Files (*.*)", "Faultkin Files (*.*)", "ShaleBin Files (*.*)",
                   "Stereonet Files (*.*)", "All Files (*.*)"},
                  {kxCore::Data_Format, kxCore::Custom_Format, kxCore::Brute3_Format,
                   kxCore::FaultKin_Format, kxCore::ShaleBin_Format, kxCore::Stereonet_Format,
                   kxCore::All_Files_Format}},
        SetupCase{"SaveRose", 4, false, SaveFlags, "bmp", PlotEntries, PlotFormats},
        SetupCase{"SaveStereo", 5, false, SaveFlags, "bmp", PlotEntries, PlotFormats},
        SetupCase{"TangentEvenWhenOpening", 6, true, owl::OFN_EXPLORER, "bmp", PlotEntries,
                  PlotFormats},
        SetupCase{"Brute3",
                  7,
                  false,
                  SaveFlags,
                  "flt",
                  {"Brute3 data files (*.flt)", "Text files (*.txt) "},
                  {kxCore::Brute3_Format, kxCore::Custom_Format}},
        SetupCase{
            "Text", 8, false, SaveFlags, "txt", {"Text files (*.txt) "}, {kxCore::Custom_Format}}),
    [](const auto& info) { return std::string(info.param.what); });

// The exact filter string: two description and pattern pairs, each ending in a bar.
TEST(SetupFileDialog, TheBrute3FilterIsTheTwoFixedEntries) {
    owl::TOpenSaveDialog::TData data;
    FileFormatList formats;
    SetupFileDialog(data, FileKindBrute3, false, formats);
    EXPECT_EQ(data.Filter, "Brute3 data files (*.flt)|*.flt|Text files (*.txt) |*.txt|");
}

// Kind 3 sets only the save flags. The existing filter and extension stay, and the format list is
// cleared.
TEST(SetupFileDialog, AnOtherKindSetsOnlyTheFlags) {
    owl::TOpenSaveDialog::TData data(0, "Keep (*.k)|*.k|", "", "k");
    FileFormatList formats{{kxCore::Dxf_Format, "stale"}};
    SetupFileDialog(data, 3, false, formats);
    EXPECT_EQ(data.Flags, SaveFlags);
    EXPECT_EQ(data.Filter, "Keep (*.k)|*.k|");
    EXPECT_EQ(data.DefExt, "k");
    EXPECT_TRUE(formats.empty());
}

struct VerifyCase {
    const char* what;
    int kind;
    int filterIndex;
    std::string name;
    std::string expected;
};

class VerifyFileDialogNames : public ::testing::TestWithParam<VerifyCase> {};

// Setup runs first so the filter list exists. Then the returned name and 1-based filter index are
// set before the check.
TEST_P(VerifyFileDialogNames, AppendTheChosenFormatsExtensionWhenMissing) {
    const VerifyCase& c = GetParam();
    owl::TOpenSaveDialog::TData data;
    FileFormatList formats;
    SetupFileDialog(data, c.kind, false, formats);
    data.FileName = c.name;
    data.FilterIndex = c.filterIndex;
    VerifyFileDialogName(data, c.kind);
    EXPECT_EQ(data.FileName, c.expected);
}

// 303 characters, to show the name is extended without being cut.
const std::string LongName = "/d/" + std::string(300, 'a');

// A missing extension gets the chosen entry's extension, and a name already ending in any
// extension of the list keeps it, in either case. So .png under the Illustrator entry stays, while
// .wmf becomes .wmf.ai. A filter index of 0 or past the list, or an empty name, is left as is.
INSTANTIATE_TEST_SUITE_P(
    Cases, VerifyFileDialogNames,
    ::testing::Values(
        VerifyCase{"DataGetsKxd", 2, 1, "/d/set", "/d/set.kxd"},
        VerifyCase{"DataKeepsKxd", 2, 1, "/d/set.KXD", "/d/set.KXD"},
        VerifyCase{"CustomTextKeepsItsName", 2, 2, "/d/set.txt", "/d/set.txt"},
        VerifyCase{"DataUnknownGetsKxd", 2, 1, "/d/set.txt", "/d/set.txt.kxd"},
        VerifyCase{"PlotGetsPng", 5, 7, "/d/plot", "/d/plot.png"},
        VerifyCase{"PlotKeepsPng", 4, 7, "/d/plot.png", "/d/plot.png"},
        VerifyCase{"PlotKeepsPngUnderIllustrator", 5, 1, "/d/typed.png", "/d/typed.png"},
        VerifyCase{"PlotUnknownGetsAi", 5, 1, "/d/typed.wmf", "/d/typed.wmf.ai"},
        VerifyCase{"IndexZero", 5, 0, "/d/plot", "/d/plot"},
        VerifyCase{"IndexPastTheList", 5, 10, "/d/plot", "/d/plot"},
        VerifyCase{"Brute3GetsFlt", 7, 1, "/d/faults", "/d/faults.flt"},
        VerifyCase{"Brute3KeepsFlt", 7, 1, "/d/Brute3.flt", "/d/Brute3.flt"},
        VerifyCase{"Brute3AsText", 7, 2, "/d/faults", "/d/faults.txt"},
        VerifyCase{"Brute3KeepsTxt", 7, 1, "/d/faults.txt", "/d/faults.txt"},
        VerifyCase{"TextUnknownGetsTxt", 8, 1, "/d/faults.flt", "/d/faults.flt.txt"},
        VerifyCase{"TextKeepsTxt", 8, 1, "/d/FaultKinExport.txt", "/d/FaultKinExport.txt"},
        VerifyCase{"Empty", 2, 1, "", ""},
        VerifyCase{"LongNameKeptWhole", 2, 1, LongName, LongName + ".kxd"}),
    [](const auto& info) { return std::string(info.param.what); });

// The callers' whole road: set up, run the save dialog, check the name, map
// the chosen filter back to its format.
TEST(FileDialogs, APlotSavedAsPngGetsOneExtensionAndItsFormat) {
    owl::TOpenSaveDialog::TData data;
    FileFormatList formats;
    SetupFileDialog(data, FileKindStereoPlot, false, formats);
    owl::testing::Driver driver;
    // The driver answers with "/d/plot" and entry 7. In the plot list, counting from 1, entry 7 is
    // PNG.
    driver.ExpectFileSave("/d/plot", 7);
    ASSERT_EQ(owl::TFileSaveDialog(nullptr, data).Execute(), owl::IDOK);
    VerifyFileDialogName(data, FileKindStereoPlot);
    EXPECT_EQ(data.FileName, "/d/plot.png");
    // FilterIndex 7 counts from 1, so it maps to formats[6], the PNG format.
    EXPECT_EQ(formats[std::size_t(data.FilterIndex - 1)].first, kxCore::Png_Format);
    ASSERT_EQ(driver.FileDialogs().size(), 1u);
    // The dialog was opened with the save flags from setup.
    EXPECT_EQ(driver.FileDialogs()[0].Flags, SaveFlags);
}

// The list left at its first entry: a name typed with an extension of the
// list keeps it, and its format is the one the road ends on.
TEST(FileDialogs, ANameTypedWithAnExtensionOfTheListKeepsItAndItsFormat) {
    const struct {
        int kind;
        const char* typed;
        File_Format format;
    } cases[] = {{FileKindStereoPlot, "/d/typed.png", kxCore::Png_Format},
                 {FileKindData, "/d/typed.kxd", kxCore::Data_Format},
                 {FileKindBrute3, "/d/typed.txt", kxCore::Custom_Format}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        owl::TOpenSaveDialog::TData data;
        FileFormatList formats;
        SetupFileDialog(data, c.kind, false, formats);
        owl::testing::Driver driver;
        // Under an entry other than the name's: the data list starts with the data file.
        driver.ExpectFileSave(c.typed, c.kind == FileKindData ? 2 : 1);
        ASSERT_EQ(owl::TFileSaveDialog(nullptr, data).Execute(), owl::IDOK);
        VerifyFileDialogName(data, c.kind);
        EXPECT_EQ(data.FileName, c.typed);
        // The chosen format follows the typed extension's entry, not the filter index. For
        // example, .kxd under Custom Format gives Data_Format.
        EXPECT_EQ(ChosenFormat(data, formats), c.format);
    }
}

TEST(FileDialogs, ABrute3ExportKeepsItsProposedName) {
    owl::TOpenSaveDialog::TData data;
    FileFormatList formats;
    SetupFileDialog(data, FileKindBrute3, false, formats);
    data.FileName = "Brute3.flt";
    owl::testing::Driver driver;
    // The dialog returns "/d/Brute3" under entry 1, so the check adds .flt.
    driver.ExpectFileSave("/d/Brute3", 1);
    ASSERT_EQ(owl::TFileSaveDialog(nullptr, data).Execute(), owl::IDOK);
    VerifyFileDialogName(data, FileKindBrute3);
    EXPECT_EQ(data.FileName, "/d/Brute3.flt");
    // The driver records the proposed name the dialog was opened with.
    EXPECT_EQ(driver.FileDialogs()[0].FileName, "Brute3.flt");
}

}  // namespace
