/*
 * Tests DiagnosticFile, which writes a named file inside the diagnostics folder of a
 * ScratchTempPath. Numbers must come out exactly as a default stream in the C locale writes them.
 * Each opening replaces the file, which gets owner-only permissions. When the file or its folder
 * cannot be opened, writes are dropped without error. Each test reads the file back once the
 * DiagnosticFile is destroyed, so its buffered text has been written.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <boost/filesystem.hpp>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "tests/tlCore/analysis/ScratchTempPath.h"
#include "tlCore/analysis/DiagnosticFile.h"

namespace fs = boost::filesystem;
using analysisTest::ScratchTempPath;
using kxCore::DiagnosticFile;

namespace {

// Reads the whole file in binary mode so it is compared byte for byte; a file that cannot be
// opened gives an empty string.
std::string contents(const fs::path& path) {
    std::ifstream in(path.string(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(DiagnosticFile, NumbersComeOutAsADefaultStreamWritesThem) {
    ScratchTempPath temp;
    ASSERT_TRUE(temp.ready());
    // These values exercise the default six-digit form: values that round, values that switch to
    // exponent notation, and the limits of double, including infinity.
    const double doubles[] = {0.0,
                              -0.0,
                              1.0,
                              0.1,
                              3.0000000000000013,
                              9.99999999999998,
                              0.0523598775598299,
                              1e-5,
                              1.5e-5,
                              123456.0,
                              1234567.0,
                              100.0 * 6.123233995736766e-17,
                              -86.60254037844386,
                              std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::denorm_min(),
                              std::numeric_limits<double>::infinity()};
    // The oracle: a default stream in the C locale.
    std::ostringstream expected;
    expected.imbue(std::locale::classic());
    {
        DiagnosticFile file("numbers.txt");
        ASSERT_TRUE(file.isOpen());
        for (double d : doubles) {
            file << d << "\n";
            expected << d << "\n";
        }
        // The largest size_t, a large negative int64, and a char that must print as a character
        // rather than its code.
        file << 0 << " " << -17 << " " << std::size_t{18446744073709551615u} << " "
             << std::int64_t{-9223372036854775807} << " " << 'x' << "\n";
        expected << 0 << " " << -17 << " " << std::size_t{18446744073709551615u} << " "
                 << std::int64_t{-9223372036854775807} << " " << 'x' << "\n";
    }
    EXPECT_EQ(contents(temp.diagnostics() / "numbers.txt"), expected.str());
}

TEST(DiagnosticFile, PrivateFileReplacedOnEachOpening) {
    ScratchTempPath temp;
    ASSERT_TRUE(temp.ready());
    {
        DiagnosticFile file("log.txt");
        file << std::string(200000, 'a');  // more than one buffer's worth
    }
    EXPECT_EQ(contents(temp.diagnostics() / "log.txt"), std::string(200000, 'a'));
    {
        DiagnosticFile file("log.txt");
        file << "short";
        file.flush();
        // flush makes the text visible while the file is still open, and the earlier 200000 bytes
        // are gone.
        EXPECT_EQ(contents(temp.diagnostics() / "log.txt"), "short");
        file << " and more";
    }
    EXPECT_EQ(contents(temp.diagnostics() / "log.txt"), "short and more");
    struct stat info {};
    ASSERT_EQ(::stat((temp.diagnostics() / "log.txt").c_str(), &info), 0);
    // The file has no permission bits for group or others, and the folder's mode is exactly 0700.
    EXPECT_EQ(info.st_mode & 0077, 0u);
    ASSERT_EQ(::stat(temp.diagnostics().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);
}

TEST(DiagnosticFile, WithoutAFolderOrFileWritesAreDropped) {
    ScratchTempPath temp;
    ASSERT_TRUE(temp.ready());
    {
        // A link planted under the file's name is not followed.
        fs::create_directories(temp.diagnostics());
        std::ofstream(temp.root() / "target.txt") << "kept";
        fs::create_symlink(temp.root() / "target.txt", temp.diagnostics() / "linked.txt");
        DiagnosticFile file("linked.txt");
        // The file reports it is not open, and the writes that follow are discarded.
        EXPECT_FALSE(file.isOpen());
        file << "lost" << 1.5 << 7;
    }
    EXPECT_EQ(contents(temp.root() / "target.txt"), "kept");

    // A plain file where the folder should be: nothing can be opened.
    fs::remove_all(temp.diagnostics());
    std::ofstream(temp.diagnostics()) << "in the way";
    DiagnosticFile file("any.txt");
    EXPECT_FALSE(file.isOpen());
    file << "lost";
    // close is also accepted on a file that never opened.
    file.close();
    // The plain file blocking the folder keeps its contents.
    EXPECT_EQ(contents(temp.diagnostics()), "in the way");
}
