// Scratch files: a new name of their own each time, readable by their owner
// alone, never a file that was there before, gone with the object.

#include "ornShared/ScratchFile.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ornShared/System.h"

namespace {

// Each test gets a fresh folder from mkdtemp, removed whole in TearDown.
class ScratchFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = ornShared::System::privateTempFolder().string() + "/scratch-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        Folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(Folder); }
    std::string Folder;
};

TEST_F(ScratchFileTest, EachFileIsNewPrivateAndGoesWithTheObject) {
    // A file already bearing the bare prefix-and-suffix name, which ScratchFile must neither take
    // over nor delete.
    std::ofstream(Folder + "/tl_tmp_.bmp") << "planted";
    std::string first, second;
    {
        const ornShared::ScratchFile a(Folder, "tl_tmp_", ".bmp");
        // A folder given with a trailing slash must lead to the same parent folder.
        const ornShared::ScratchFile b(Folder + "/", "tl_tmp_", ".bmp");
        ASSERT_TRUE(a.made());
        ASSERT_TRUE(b.made());
        first = a.name();
        second = b.name();
        EXPECT_NE(first, second);
        for (const std::string& name : {first, second}) {
            EXPECT_EQ(std::filesystem::path(name).parent_path(), std::filesystem::path(Folder));
            // rfind starting at 0 only matches at the start, so this checks the name begins with
            // the folder and prefix.
            EXPECT_EQ(name.rfind(Folder + "/tl_tmp_", 0), 0u) << name;
            EXPECT_EQ(std::filesystem::path(name).extension(), ".bmp");
            EXPECT_NE(std::filesystem::path(name).filename(), "tl_tmp_.bmp");
            struct stat info {};
            ASSERT_EQ(::stat(name.c_str(), &info), 0);
            // Owner read and write only, and empty when made.
            EXPECT_EQ(info.st_mode & 0777, 0600u);
            EXPECT_EQ(info.st_size, 0);
        }
    }
    // Both files go when their objects leave scope, while the planted file stays.
    EXPECT_FALSE(std::filesystem::exists(first));
    EXPECT_FALSE(std::filesystem::exists(second));
    EXPECT_TRUE(std::filesystem::exists(Folder + "/tl_tmp_.bmp"));
}

TEST_F(ScratchFileTest, AFolderThatCannotTakeTheFileGivesNone) {
    // When the file cannot be made, made() is false and name() is empty.
    const ornShared::ScratchFile missing(Folder + "/missing", "tl_tmp_", ".bmp");
    EXPECT_FALSE(missing.made());
    EXPECT_EQ(missing.name(), "");
    // An empty folder name also gives no file.
    const ornShared::ScratchFile unnamed("", "tl_tmp_", ".bmp");
    EXPECT_FALSE(unnamed.made());
}

}  // namespace
