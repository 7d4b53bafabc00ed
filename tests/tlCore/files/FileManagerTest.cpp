/*
 * Tests the FileManager singleton. It maps file names to formats and window types by their last
 * extension, case-insensitively. It builds bar-separated dialog filters alongside a list of
 * (format, entry text) pairs, and appends a chosen entry's extension to names.
 * getScratchFileHandle opens an ofstream on a new scratch file, deleting the previous one, or an
 * ifstream on the current one; the file lives under tempPath() or, when that is unset, the
 * program's temp folder. ScratchFileTest gives each test a folder of its own, made by mkdtemp and
 * removed afterwards.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <boost/filesystem.hpp>

#include "ornShared/System.h"
#include "tests/support/core/CoreReset.h"
#include "tests/support/core/TestAccess.h"
#include "tlCore/files/FileManager.h"

namespace {

using kxCore::File_Format;
using kxCore::FileManager;
using kxCore::TestAccess;
using kxCore::Window_Type;
namespace fs = boost::filesystem;

FileManager& manager() {
    return FileManager::instance();
}

// Splits a dialog filter at its bars.
std::vector<std::string> splitFilter(const std::string& filter) {
    // getline drops the bars, so a filter of n entries yields 2n parts; a trailing bar adds no
    // empty part.
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(filter);
    while (std::getline(in, part, '|')) parts.push_back(part);
    return parts;
}

std::vector<File_Format> formatsOf(const FileManager::FilterList& list) {
    std::vector<File_Format> formats;
    for (const auto& entry : list) formats.push_back(entry.first);
    return formats;
}

class FileManagerTest : public testSupport::CleanCoreTest {};

// A fresh folder of the test's own inside the private temp folder.
class ScratchFileTest : public FileManagerTest {
protected:
    void SetUp() override {
        FileManagerTest::SetUp();
        // The test stops here if no private temp folder is available.
        const fs::path base = ornShared::System::privateTempFolder().get();
        ASSERT_FALSE(base.empty());
        std::string pattern = (base / "scratch-test-XXXXXX").string();
        // mkdtemp replaces the six X's in place and creates the folder with mode 0700; it returns
        // null on failure.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override {
        FileManagerTest::TearDown();
        // The error_code overload keeps removal problems from throwing out of TearDown.
        boost::system::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    std::vector<fs::path> filesInFolder() const {
        std::vector<fs::path> files;
        // A default-constructed directory_iterator is the end iterator.
        for (fs::directory_iterator it(m_folder), end; it != end; ++it) files.push_back(it->path());
        return files;
    }

    static std::string readAll(std::ifstream& in) {
        // istreambuf_iterator reads raw bytes to end of stream, with no whitespace skipping or
        // formatting.
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    fs::path m_folder;
};

TEST_F(FileManagerTest, FormatFollowsTheLastExtensionWhateverTheCase) {
    const std::vector<std::pair<std::string, File_Format>> cases = {
        {"data.kxd", kxCore::Data_Format},
        {"DATA.KXD", kxCore::Data_Format},
        {"old.oaf", kxCore::Oaf_Format},
        {"pic.bmp", kxCore::Bmp_Format},
        {"pic.emf", kxCore::Emf_Format},
        {"pic.wmf", kxCore::Wmf_Format},
        {"pic.ai", kxCore::Ai_Format},
        {"pic.dxf", kxCore::Dxf_Format},
        {"pic.tif", kxCore::Tif_Format},
        {"pic.jpg", kxCore::Jpg_Format},
        {"PIC.PNG", kxCore::Png_Format},
        {"pic.eps", kxCore::Eps_Format},
        {"pic.pdf", kxCore::Pdf_Format},
        {"two.png.kxd", kxCore::Data_Format},
        {"two.kxd.png", kxCore::Png_Format},
        {"notes.txt", kxCore::All_Files_Format},
        {"ends.", kxCore::All_Files_Format},
        {"plain", kxCore::All_Files_Format},
        {"", kxCore::All_Files_Format},
        {"dir.png/file", kxCore::All_Files_Format},
        {"C:\\dir.kxd\\file", kxCore::All_Files_Format},
        {"scratch.kxtemp", kxCore::All_Files_Format}};
    // Only the last extension counts, compared without case. A dot in a folder name, a trailing
    // dot, an unknown extension, no extension or the scratch file's .kxtemp all give
    // All_Files_Format.
    for (const auto& [name, format] : cases)
        EXPECT_EQ(manager().determineFileFormat(name), format) << name;
}

TEST_F(FileManagerTest, InputWindowIsGraphicsOnlyForPictureFormatsEmfToPdf) {
    const std::vector<std::pair<std::string, Window_Type>> cases = {
        {"a.emf", kxCore::Graphics_Window_Type}, {"a.wmf", kxCore::Graphics_Window_Type},
        {"a.ai", kxCore::Graphics_Window_Type},  {"a.dxf", kxCore::Graphics_Window_Type},
        {"a.tif", kxCore::Graphics_Window_Type}, {"a.jpg", kxCore::Graphics_Window_Type},
        {"a.PNG", kxCore::Graphics_Window_Type}, {"a.eps", kxCore::Graphics_Window_Type},
        {"a.pdf", kxCore::Graphics_Window_Type}, {"a.bmp", kxCore::Data_Window_Type},
        {"a.kxd", kxCore::Data_Window_Type},     {"a.oaf", kxCore::Data_Window_Type},
        {"a.txt", kxCore::Data_Window_Type},     {"a", kxCore::Data_Window_Type}};
    for (const auto& [name, expected] : cases) {
        // The type is set beforehand so that the call's own result is what gets checked.
        Window_Type type = static_cast<Window_Type>(0);
        // Every name is accepted; only emf through pdf choose the graphics window, while bmp stays
        // with the data window.
        EXPECT_TRUE(manager().determineInputFileFormat(name, type)) << name;
        EXPECT_EQ(type, expected) << name;
    }
}

TEST_F(FileManagerTest, TextFilesAreAllButTheBinaryFormats) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"a.kxd", false}, {"a.KXD", false}, {"a.oaf", false}, {"a.bmp", false}, {"a.emf", false},
        {"a.wmf", false}, {"a.tif", false}, {"a.jpg", false}, {"a.png", false}, {"a.pdf", false},
        {"a.ai", true},   {"a.dxf", true},  {"a.eps", true},  {"a.txt", true},  {"a", true},
        {"a.", true},     {"", true}};
    // The data, oaf, raster and pdf formats are binary; ai, dxf, eps and unknown or missing
    // extensions count as text.
    for (const auto& [name, text] : cases) EXPECT_EQ(manager().isTextFile(name), text) << name;
}

TEST_F(FileManagerTest, ValidGraphicsFormatsAreTheGraphicsOutputList) {
    // The metafile (9) has no writer.
    const std::vector<int> graphics = {3, 10, 11, 12, 13, 14, 15, 16};
    // The range runs past both ends of the list, so out-of-list values are checked too.
    for (int value = -1; value <= 19; ++value) {
        const bool expected = std::find(graphics.begin(), graphics.end(), value) != graphics.end();
        EXPECT_EQ(manager().isValidGraphicsFormat(static_cast<File_Format>(value)), expected)
            << value;
    }
}

TEST_F(FileManagerTest, InputFilterListsTheOpenFormatsInOrder) {
    std::string filter = "old";
    // Both outputs start with stale content, showing that the call replaces it rather than
    // appending.
    FileManager::FilterList formats = {{kxCore::Pdf_Format, "old"}};
    manager().getInputFileFilters(filter, formats);
    EXPECT_EQ(filter,
              "Trevalinor/Kestrix Data Files (*.kxd)|*.kxd|"
              "MVE Orientation Analysis Files (*.oaf)|*.oaf|"
              "Custom Format Files (*.*)|*.*|"
              "Faultkin Files (*.*)|*.*|"
              "ShaleBin Files (*.*)|*.*|"
              "Stereonet Files (*.*)|*.*|"
              "All Files (*.*)|*.*");
    EXPECT_EQ(
        formatsOf(formats),
        (std::vector<File_Format>{kxCore::Data_Format, kxCore::Oaf_Format, kxCore::Custom_Format,
                                  kxCore::FaultKin_Format, kxCore::ShaleBin_Format,
                                  kxCore::Stereonet_Format, kxCore::All_Files_Format}));
    ASSERT_EQ(formats.size(), 7u);
    // Each pair's text keeps its closing bar, while the filter string drops the last one.
    EXPECT_EQ(formats[0].second, "Trevalinor/Kestrix Data Files (*.kxd)|*.kxd|");
    EXPECT_EQ(formats[6].second, "All Files (*.*)|*.*|");
    // Each pair's text is one description-and-pattern entry of the filter, at the same place.
    const std::vector<std::string> parts = splitFilter(filter);
    ASSERT_EQ(parts.size(), 2 * formats.size());
    for (std::size_t i = 0; i < formats.size(); ++i)
        EXPECT_EQ(formats[i].second, parts[2 * i] + "|" + parts[2 * i + 1] + "|");
}

TEST_F(FileManagerTest, DataWindowSavesTheDataFormats) {
    std::string filter;
    FileManager::FilterList formats;
    // Compared with the open list, the save list drops oaf and adds Brute3 after the custom entry.
    manager().getOutputFileFilters(kxCore::Data_Window_Type, filter, formats);
    EXPECT_EQ(filter,
              "Trevalinor/Kestrix Data Files (*.kxd)|*.kxd|"
              "Custom Format Files (*.*)|*.*|"
              "Brute3 Files (*.*)|*.*|"
              "Faultkin Files (*.*)|*.*|"
              "ShaleBin Files (*.*)|*.*|"
              "Stereonet Files (*.*)|*.*|"
              "All Files (*.*)|*.*");
    EXPECT_EQ(
        formatsOf(formats),
        (std::vector<File_Format>{kxCore::Data_Format, kxCore::Custom_Format, kxCore::Brute3_Format,
                                  kxCore::FaultKin_Format, kxCore::ShaleBin_Format,
                                  kxCore::Stereonet_Format, kxCore::All_Files_Format}));
}

TEST_F(FileManagerTest, PlotWindowSavesTheGraphicsFormatsEachWithItsOwnPattern) {
    std::string filter;
    FileManager::FilterList formats;
    manager().getOutputFileFilters(kxCore::Plot_Window_Type, filter, formats);
    // Entries run in extension order, with no all-files entry.
    EXPECT_EQ(filter,
              "Adobe Illustrator Files (*.ai)|*.ai|"
              "Windows Bitmap Files (*.bmp)|*.bmp|"
              "Autocad DXF Files (*.dxf)|*.dxf|"
              "Encapsulated Postscript Files (*.eps)|*.eps|"
              "JPEG Files (*.jpg)|*.jpg|"
              "PDF Files (*.pdf)|*.pdf|"
              "PNG Files (*.png)|*.png|"
              "Tiff Files (*.tif)|*.tif");
    ASSERT_EQ(formats.size(), 8u);
    const std::vector<std::string> parts = splitFilter(filter);
    ASSERT_EQ(parts.size(), 16u);
    // substr(1) drops the star from the pattern, so "*.png" gives "plot.png".
    for (std::size_t i = 0; i < formats.size(); ++i) {
        // The pattern names a file of exactly the format the entry stands for.
        EXPECT_EQ(manager().determineFileFormat("plot" + parts[2 * i + 1].substr(1)),
                  formats[i].first)
            << parts[2 * i + 1];
    }
}

TEST_F(FileManagerTest, OtherWindowTypesLeaveTheCallersFilterAlone) {
    // None of these values gets a list, so both outputs are left as they were.
    for (int value : {0, 1, 4, 5, 6, -1}) {
        std::string filter = "keep|*.k";
        FileManager::FilterList formats = {{kxCore::Pdf_Format, "keep"}};
        manager().getOutputFileFilters(static_cast<Window_Type>(value), filter, formats);
        EXPECT_EQ(filter, "keep|*.k") << value;
        ASSERT_EQ(formats.size(), 1u);
        EXPECT_EQ(formats[0], (std::pair<File_Format, std::string>{kxCore::Pdf_Format, "keep"}));
    }
}

TEST_F(FileManagerTest, FileTypesKeepTheLastBarAndSkipFormatsWithoutText) {
    std::string filter = "old";
    // Value 6 has no filter text and is skipped. Unlike the dialog filters, the result keeps the
    // bar after its last entry.
    manager().getFileTypes({kxCore::Png_Format, static_cast<File_Format>(6), kxCore::Data_Format},
                           filter);
    EXPECT_EQ(filter, "PNG Files (*.png)|*.png|Trevalinor/Kestrix Data Files (*.kxd)|*.kxd|");
    // An empty list clears the old text.
    manager().getFileTypes({}, filter);
    EXPECT_EQ(filter, "");
}

TEST_F(FileManagerTest, VerifyDataFilenameAddsTheChosenExtensionOnlyWhenMissing) {
    struct Case {
        std::string name;
        int index;
        std::string expected;
    };
    // Indexes count in the data output list: kxd, custom, Brute3, FaultKin, ShaleBin,
    // Stereonet, all files.
    const std::vector<Case> cases = {{"data", 0, "data.kxd"},
                                     {"data.txt", 0, "data.txt.kxd"},
                                     {"data.KXD", 0, "data.KXD"},
                                     {"data.kxd", 0, "data.kxd"},
                                     {"data.kxd.", 0, "data.kxd..kxd"},
                                     {"dir.kxd/data", 0, "dir.kxd/data.kxd"},
                                     {"data", 1, "data"},
                                     {"data", 2, "data"},
                                     {"data", 3, "data"},
                                     {"data", 4, "data"},
                                     {"data", 5, "data"},
                                     {"data", 6, "data"},
                                     {"data", -1, "data"},
                                     {"data", 7, "data"},
                                     {"", 0, ".kxd"}};
    // Index 0 appends .kxd unless the last extension already is kxd in any case; a trailing dot or
    // kxd in a folder name does not count. Every other index, in range or not, leaves the name
    // alone.
    for (const Case& c : cases) {
        std::string name = c.name;
        manager().verifyDataFilename(name, c.index);
        EXPECT_EQ(name, c.expected) << c.name << " index " << c.index;
    }
}

TEST_F(FileManagerTest, VerifyGraphicsFilenameFollowsTheGraphicsList) {
    const std::vector<std::string> extensions = {".ai",  ".bmp", ".dxf", ".eps",
                                                 ".jpg", ".pdf", ".png", ".tif"};
    // Index i appends the i-th graphics extension, and a second call finds it there and adds
    // nothing.
    for (int index = 0; index < static_cast<int>(extensions.size()); ++index) {
        std::string name = "plot";
        manager().verifyGraphicsFilename(name, index);
        EXPECT_EQ(name, "plot" + extensions[static_cast<std::size_t>(index)]);
        manager().verifyGraphicsFilename(name, index);  // a second call changes nothing
        EXPECT_EQ(name, "plot" + extensions[static_cast<std::size_t>(index)]);
    }
    // An upper-case match of the chosen extension is kept.
    std::string upper = "plot.PNG";
    manager().verifyGraphicsFilename(upper, 6);
    EXPECT_EQ(upper, "plot.PNG");
    std::string outside = "plot";
    // Index 8 is past the eight entries, so nothing is appended.
    manager().verifyGraphicsFilename(outside, 8);
    EXPECT_EQ(outside, "plot");
}

// A name that names a format of the list keeps it, whichever entry was
// chosen; any other name gets the chosen entry's extension.
TEST_F(FileManagerTest, ANameWithAnExtensionOfTheListKeepsIt) {
    const struct {
        const char* name;
        int index;  // in the graphics list: ai, bmp, dxf, eps, jpg, pdf, png, tif
        const char* expected;
    } cases[] = {{"typed.png", 0, "typed.png"},     {"typed.PDF", 0, "typed.PDF"},
                 {"typed.tif", 4, "typed.tif"},     {"typed.wmf", 0, "typed.wmf.ai"},
                 {"typed.kxd", 1, "typed.kxd.bmp"}, {"typed.png.", 2, "typed.png..dxf"}};
    for (const auto& c : cases) {
        std::string name = c.name;
        manager().verifyGraphicsFilename(name, c.index);
        EXPECT_EQ(name, c.expected) << c.name;
    }
    // In the data list only the data file has an extension of its own.
    std::string data = "set.kxd";
    // A data file name stays unchanged at index 1, yet at index 0 a graphics extension does not
    // count as a match.
    manager().verifyDataFilename(data, 1);
    EXPECT_EQ(data, "set.kxd");
    std::string picture = "set.png";
    manager().verifyDataFilename(picture, 0);
    EXPECT_EQ(picture, "set.png.kxd");
}

TEST_F(FileManagerTest, TempPathIsEmptyUntilSet) {
    EXPECT_EQ(manager().tempPath(), "");
    manager().tempPath("/some/folder");
    EXPECT_EQ(manager().tempPath(), "/some/folder");
    // Resetting core state clears the path again.
    testSupport::resetCoreState();
    EXPECT_EQ(manager().tempPath(), "");
}

TEST_F(ScratchFileTest, ReadingBeforeAnyWriteFails) {
    std::ifstream in;
    // Nothing has been written yet, so there is no file to read and the stream stays closed.
    EXPECT_FALSE(manager().getScratchFileHandle(in));
    EXPECT_FALSE(in.is_open());
}

TEST_F(ScratchFileTest, WrittenBytesReadBackUnchanged) {
    manager().tempPath(m_folder.string());
    // CR LF, a zero byte and 0xff would expose any text-mode translation or truncation at a zero.
    const std::string bytes("Trevlin_1.3\r\n\0\x01\xff\n\r", 18);
    {
        // Scoped so that the ofstream is closed and flushed before the read.
        std::ofstream out;
        ASSERT_TRUE(manager().getScratchFileHandle(out));
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::ifstream in;
    ASSERT_TRUE(manager().getScratchFileHandle(in));
    EXPECT_EQ(readAll(in), bytes);
}

TEST_F(ScratchFileTest, ScratchFileIsUniqueAndPrivateInTheTempFolder) {
    manager().tempPath(m_folder.string());
    std::ofstream out;
    ASSERT_TRUE(manager().getScratchFileHandle(out));
    const fs::path name = TestAccess::scratchFileName(manager());
    EXPECT_EQ(name.parent_path(), m_folder);
    EXPECT_EQ(name.extension().string(), ".kxtemp");
    EXPECT_NE(name.filename().string(), ".kxtemp");
    struct stat info {};
    ASSERT_EQ(::stat(name.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    // Only the owner's read and write bits are set.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_uid, ::geteuid());
}

TEST_F(ScratchFileTest, EachWriteReplacesTheLastScratchFile) {
    manager().tempPath(m_folder.string());
    std::ofstream out;
    ASSERT_TRUE(manager().getScratchFileHandle(out));
    out << "first";
    out.close();
    const fs::path first = TestAccess::scratchFileName(manager());
    ASSERT_TRUE(manager().getScratchFileHandle(out));
    out << "second";
    out.close();
    const fs::path second = TestAccess::scratchFileName(manager());
    // The second handle made a new name and deleted the first file, leaving one file in the
    // folder.
    EXPECT_NE(first, second);
    EXPECT_FALSE(fs::exists(first));
    EXPECT_EQ(filesInFolder(), std::vector<fs::path>{second});
    std::ifstream in;
    ASSERT_TRUE(manager().getScratchFileHandle(in));
    EXPECT_EQ(readAll(in), "second");
}

TEST_F(ScratchFileTest, OpenStreamsAreReopenedOnTheScratchFile) {
    manager().tempPath(m_folder.string());
    const fs::path elsewhere = m_folder / "other";
    // out is already open on another file; the bytes written after the call reach the scratch
    // file, as the read below shows.
    std::ofstream out(elsewhere.string());
    ASSERT_TRUE(out.is_open());
    ASSERT_TRUE(manager().getScratchFileHandle(out));
    out << "data";
    out.close();
    std::ifstream in(elsewhere.string());
    ASSERT_TRUE(in.is_open());
    ASSERT_TRUE(manager().getScratchFileHandle(in));
    EXPECT_EQ(readAll(in), "data");
}

TEST_F(ScratchFileTest, UnsetTempPathUsesTheProgramsPrivateTempFolder) {
    std::ofstream out;
    ASSERT_TRUE(manager().getScratchFileHandle(out));
    const fs::path name = TestAccess::scratchFileName(manager());
    // With no tempPath set, the file goes in System's temp path.
    EXPECT_EQ(name.parent_path(), ornShared::System::instance().tempPath().get());
    out.close();
    // Resetting core state deletes the scratch file.
    testSupport::resetCoreState();
    EXPECT_FALSE(fs::exists(name));
}

TEST_F(ScratchFileTest, AFolderThatCannotHoldTheFileFailsAndForgetsTheOldFile) {
    manager().tempPath(m_folder.string());
    std::ofstream out;
    ASSERT_TRUE(manager().getScratchFileHandle(out));
    out.close();
    const fs::path first = TestAccess::scratchFileName(manager());

    // The folder does not exist, so the call fails; the old file is deleted and no scratch file
    // stays recorded, so reading fails too.
    manager().tempPath((m_folder / "missing").string());
    EXPECT_FALSE(manager().getScratchFileHandle(out));
    EXPECT_FALSE(TestAccess::scratchFileMade(manager()));
    EXPECT_FALSE(fs::exists(first));
    std::ifstream in;
    EXPECT_FALSE(manager().getScratchFileHandle(in));
    EXPECT_TRUE(filesInFolder().empty());
}

TEST_F(ScratchFileTest, ScratchFileGoesAwayWithTheFileManager) {
    fs::path name;
    // The scratch file outlives the stream but is gone once the callback returns and its
    // FileManager with it.
    TestAccess::withFreshFileManager([&](FileManager& fresh) {
        fresh.tempPath(m_folder.string());
        std::ofstream out;
        ASSERT_TRUE(fresh.getScratchFileHandle(out));
        out << "x";
        out.close();
        name = TestAccess::scratchFileName(fresh);
        EXPECT_TRUE(fs::exists(name));
    });
    ASSERT_FALSE(name.empty());
    EXPECT_FALSE(fs::exists(name));
    EXPECT_TRUE(filesInFolder().empty());
}

TEST_F(ScratchFileTest, TwoFileManagersNeverShareAScratchFile) {
    fs::path first;
    fs::path second;
    TestAccess::withFreshFileManager([&](FileManager& one) {
        one.tempPath(m_folder.string());
        std::ofstream out;
        ASSERT_TRUE(one.getScratchFileHandle(out));
        out << "one";
        out.close();
        first = TestAccess::scratchFileName(one);
        // A second manager, made while the first still holds its file, gets a name of its own, and
        // the first one's content survives.
        TestAccess::withFreshFileManager([&](FileManager& two) {
            two.tempPath(m_folder.string());
            std::ofstream out2;
            ASSERT_TRUE(two.getScratchFileHandle(out2));
            out2 << "two";
            out2.close();
            second = TestAccess::scratchFileName(two);
        });
        std::ifstream in;
        ASSERT_TRUE(one.getScratchFileHandle(in));
        EXPECT_EQ(readAll(in), "one");
    });
    // Both names were recorded before either manager went away, yet they differ.
    EXPECT_NE(first, second);
}

}  // namespace
