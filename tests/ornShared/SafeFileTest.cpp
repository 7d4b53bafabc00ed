// A file is written whole or left as it was, and no temporary file stays.

#include "ornShared/SafeFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ornShared/System.h"

namespace {

// Each test gets a fresh folder made by mkdtemp, and TearDown removes it whole, so no file carries
// over to the next test.
class SafeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp rewrites the XXXXXX in place, so the string must be writable and afterwards
        // holds the created folder's name.
        std::string pattern = ornShared::System::privateTempFolder().string() + "/safe-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        Folder = pattern;
        Target = Folder + "/plot.kxd";
    }
    void TearDown() override { std::filesystem::remove_all(Folder); }

    static void Put(const std::string& path, const std::string& text) {
        // The temporary stream is flushed and closed at the end of the statement, before any read.
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The names in the folder: the target alone, never a temporary file.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Folder))
            names.push_back(entry.path().filename().string());
        return names;
    }

    std::string Folder;
    std::string Target;
};

TEST_F(SafeFileTest, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
    // The writer callback fills the stream and returns whether it succeeded.
    EXPECT_TRUE(ornShared::WriteFileSafely(Target, [](std::ostream& out) {
        out << "first";
        return true;
    }));
    EXPECT_EQ(Read(Target), "first");
    ASSERT_EQ(::chmod(Target.c_str(), 0640), 0);
    EXPECT_TRUE(ornShared::WriteFileSafely(Target, [](std::ostream& out) {
        out << "second";
        return true;
    }));
    EXPECT_EQ(Read(Target), "second");
    struct stat info {};
    ASSERT_EQ(::stat(Target.c_str(), &info), 0);
    // Replacing the file keeps the 0640 permissions set on the old one rather than taking new
    // defaults.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(Names(), std::vector<std::string>{"plot.kxd"});
}

TEST_F(SafeFileTest, AFailingWriterLeavesTheTargetAsItWas) {
    Put(Target, "kept");
    // Three ways to fail: the writer returns false, the stream goes bad, or the writer throws.
    // Each must give false, a reason, and the old content.
    const std::vector<ornShared::FileWriter> failing = {
        [](std::ostream& out) {
            out << "half";
            return false;
        },
        [](std::ostream& out) {
            out << "half";
            out.setstate(std::ios::badbit);  // as a stream that ran out of room
            return true;
        },
        [](std::ostream&) -> bool { throw std::runtime_error("the writer broke"); }};
    for (std::size_t i = 0; i < failing.size(); ++i) {
        SCOPED_TRACE(i);
        std::string reason;
        EXPECT_FALSE(ornShared::WriteFileSafely(Target, failing[i], &reason));
        EXPECT_FALSE(reason.empty());
        EXPECT_EQ(Read(Target), "kept");
        EXPECT_EQ(Names(), std::vector<std::string>{"plot.kxd"});
    }
}

TEST_F(SafeFileTest, AFolderThatCannotTakeAFileIsReported) {
    // A plain file placed where the folder should be, so nothing can be created beneath it.
    Put(Folder + "/not-a-folder", "x");
    std::string reason;
    EXPECT_FALSE(ornShared::WriteFileSafely(
        Folder + "/not-a-folder/plot.kxd", [](std::ostream& out) { return bool(out << "x"); },
        &reason));
    EXPECT_NE(reason.find("cannot make a file"), std::string::npos) << reason;
    EXPECT_FALSE(ornShared::WriteFileSafely(Folder + "/missing/plot.kxd",
                                            [](std::ostream& out) { return bool(out << "x"); }));
    // A path ending in a slash names a folder, not a file, and the write must fail.
    EXPECT_FALSE(ornShared::WriteFileSafely(Folder + "/", [](std::ostream&) { return true; }));
}

// A full disk, as a file-size limit in a child process: the write fails part
// way, and the old file stays whole.
TEST_F(SafeFileTest, AFullDiskLeavesTheTargetAsItWas) {
    Put(Target, "kept");
    // Forking confines the file-size limit to the child, leaving the test process unaffected.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // A 4096-byte limit against 64 blocks of 1024 bytes makes the write fail part way.
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const bool written = ornShared::WriteFileSafely(Target, [](std::ostream& out) {
            const std::string block(1024, 'x');
            for (int i = 0; i < 64; ++i) out << block;
            return true;
        });
        ::_exit(written ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write was reported as done";
    EXPECT_EQ(Read(Target), "kept");
    EXPECT_EQ(Names(), std::vector<std::string>{"plot.kxd"});
}

// Pieces of every size, from single characters to blocks larger than the
// file's buffer, arrive whole and in order.
TEST_F(SafeFileTest, PiecesOfEverySizeArriveInOrder) {
    std::string expected;
    const ornShared::FileWriter writer = [&](std::ostream& out) {
        for (int round = 0; round < 40; ++round) {
            const char mark = static_cast<char>('a' + round % 26);
            out.put(mark);
            expected += mark;
            const std::string small(round * 37 + 1, mark);
            out << small;
            expected += small;
            // Sizes vary with the round; round 7 gives 3 * 700 * 1024 + 7 = 2150407 bytes, filled
            // with the byte value 7, so zero bytes occur too.
            const std::string large((round % 5 + 1) * 700 * 1024 + round, static_cast<char>(round));
            out.write(large.data(), static_cast<std::streamsize>(large.size()));
            expected += large;
        }
        return true;
    };
    ASSERT_TRUE(ornShared::WriteFileSafely(Target, writer));
    const std::string written = Read(Target);
    EXPECT_EQ(written.size(), expected.size());
    // Compared through EXPECT_TRUE, so a failure does not print megabytes of content.
    EXPECT_TRUE(written == expected);
}

}  // namespace
