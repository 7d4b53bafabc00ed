/*
 * Tests Path's file queries and name edits against a real scratch tree on disk, the System
 * singleton's root, temp, diagnostics and private temp folders, the build-date format, and the
 * little-endian stream helpers. The PathTree fixture makes a fresh, uniquely named tree for each
 * test and restores permissions before deleting it. EnvVar sets or clears TMPDIR, TEMP or TMP for
 * one scope and puts the old value back, so the folder search in privateTempFolder can be steered.
 * System persists across tests, so tests that change its paths restore them before returning.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/filesystem.hpp>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "ornShared/LittleEndian.h"
#include "ornShared/Path.h"
#include "ornShared/System.h"

namespace fs = boost::filesystem;
using ornShared::Path;
using ornShared::System;

namespace {

// A scratch tree of its own for each test, removed afterwards:
//   root/data.txt (123 bytes), root/locked.txt (mode 0444), root/sub/, root/shut/ (mode 0555)
class PathTree : public ::testing::Test {
protected:
    void SetUp() override {
        // unique_path fills each % with a random hex digit, so parallel runs do not share a tree.
        root = fs::temp_directory_path() / fs::unique_path("trevalinor-test-%%%%-%%%%-%%%%");
        fs::create_directories(root / "sub");
        fs::create_directories(root / "shut");
        // 123 bytes, so fileSize has a distinctive value to report.
        writeFile(root / "data.txt", std::string(123, 'd'));
        writeFile(root / "locked.txt", "x");
        ::chmod((root / "locked.txt").c_str(), 0444);
        ::chmod((root / "shut").c_str(), 0555);
    }

    // shut gets write permission back before removal. The error_code overload keeps a failed
    // cleanup from throwing out of TearDown.
    void TearDown() override {
        ::chmod((root / "shut").c_str(), 0755);
        boost::system::error_code error;
        fs::remove_all(root, error);
    }

    static void writeFile(const fs::path& path, const std::string& content) {
        std::ofstream out(path.string(), std::ios::binary);
        out << content;
    }

    // Absolute path string for a name under root.
    std::string at(const std::string& relative) const { return (root / relative).string(); }

    fs::path root;
};

// Sets or removes an environment variable for the life of the object.
class EnvVar {
public:
    // The old value is kept only if one was set, so the destructor can tell "unset" from "set to
    // empty" and restore exactly that.
    EnvVar(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvVar() {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    // Stores the caller's pointer, so the name must outlive the object. The tests pass string
    // literals.
    const char* m_name;
    std::optional<std::string> m_old;
};

// lstat reports a symlink's own mode rather than its target's. If the call fails, the test fails
// and the zeroed mode is returned.
mode_t modeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode;
}

}  // namespace

TEST_F(PathTree, TestsFiles) {
    struct Case {
        std::string path;
        bool exists, directory;
        long long size;
        bool readable, writeable, createable;
    };
    // Directories report false for readable and writeable. Createable holds for an existing
    // writable file or a new name in a writable existing folder, but not inside shut (0555), a
    // missing folder or a file. The empty path is false everywhere. Each query is checked as a
    // member and as a static.
    const Case cases[] = {
        {at("data.txt"), true, false, 123, true, true, true},
        {at("locked.txt"), true, false, 1, true, false, false},
        {at("sub"), true, true, 0, false, false, false},
        {at("sub/new.txt"), false, false, 0, false, false, true},
        {at("shut/new.txt"), false, false, 0, false, false, false},
        {at("missing/new.txt"), false, false, 0, false, false, false},
        {at("data.txt/below"), false, false, 0, false, false, false},
        {"", false, false, 0, false, false, false},
    };
    for (const Case& c : cases) {
        const Path path(c.path);
        EXPECT_EQ(path.exists(), c.exists) << c.path;
        EXPECT_EQ(Path::exists(c.path), c.exists) << c.path;
        EXPECT_EQ(path.directory(), c.directory) << c.path;
        EXPECT_EQ(Path::directory(Path(c.path)), c.directory) << c.path;
        EXPECT_EQ(path.fileSize(), c.size) << c.path;
        EXPECT_EQ(path.readable(), c.readable) << c.path;
        EXPECT_EQ(Path::readable(c.path), c.readable) << c.path;
        EXPECT_EQ(path.writeable(), c.writeable) << c.path;
        EXPECT_EQ(Path::writeable(c.path), c.writeable) << c.path;
        EXPECT_EQ(path.createable(), c.createable) << c.path;
        EXPECT_EQ(Path::createable(c.path), c.createable) << c.path;
    }
}

TEST_F(PathTree, CreateableInTheWorkingFolder) {
    const fs::path old = fs::current_path();
    // A relative name resolves against the working folder. The folder is restored before the
    // check, so a failure cannot leave the process elsewhere.
    fs::current_path(root / "sub");
    const bool createable = Path("new.txt").createable();
    fs::current_path(old);
    EXPECT_TRUE(createable);
}

TEST(Path, Extensions) {
    struct Case {
        const char* path;
        bool withDot, lowerCase;
        const char* expected;
    };
    // The extension comes from the last dot in the file name only: "archive.tar.GZ" gives "GZ",
    // and "/rev1.2/readme" gives "" because that dot is in a folder name.
    const Case cases[] = {
        {"/data/Site.TXT", true, false, ".TXT"},
        {"/data/Site.TXT", false, true, "txt"},
        {"/data/Site.TXT", true, true, ".txt"},
        {"/data/archive.tar.GZ", false, false, "GZ"},
        {"/data/readme", true, true, ""},
        {"/rev1.2/readme", true, true, ""},
        {"", true, true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Path(c.path).extension(c.withDot, c.lowerCase), c.expected) << c.path;
}

TEST(Path, ReplacesExtensionAndBasename) {
    // replaceExtension accepts the new extension with or without its dot. replaceBasename keeps
    // the last extension with its case and takes a dotted new name whole.
    Path path("/data/site1.txt");
    path.replaceExtension(".kxd");
    EXPECT_EQ(path.string(), "/data/site1.kxd");
    path.replaceExtension("csv");
    EXPECT_EQ(path.string(), "/data/site1.csv");
    Path upper("/data/site1.TXT");
    upper.replaceBasename("site2");
    EXPECT_EQ(upper.string(), "/data/site2.TXT");
    Path dotted("/data/a.b.txt");
    dotted.replaceBasename("c.v2");
    EXPECT_EQ(dotted.string(), "/data/c.v2.txt");
    Path bare("notes");
    bare.replaceBasename("memo");
    EXPECT_EQ(bare.string(), "memo");
}

TEST(Path, ConstructionAndAssignment) {
    const Path fromBoost(fs::path("/a/b"));
    Path copy(fromBoost);
    EXPECT_TRUE(copy == fromBoost);
    Path other;
    EXPECT_TRUE(other.empty());
    other = copy;
    EXPECT_EQ(other.get(), fs::path("/a/b"));
    // Self-assignment through a reference must leave the path intact.
    Path& self = other;
    other = self;
    EXPECT_EQ(other.string(), "/a/b");
    other.clear();
    EXPECT_TRUE(other.empty());
    // A null char pointer yields an empty Path rather than a crash.
    EXPECT_TRUE(Path(static_cast<const char*>(nullptr)).empty());
}

TEST_F(PathTree, SystemRecord) {
    System& system = System::instance();
    EXPECT_EQ(&system, &System::instance());
    const Path oldRoot = system.rootPath();
    const Path oldTemp = system.tempPath();

    // A missing folder or a file is refused with false, and the value set before stays.
    EXPECT_TRUE(system.rootPath(Path(at("sub"))));
    EXPECT_EQ(system.rootPath().string(), at("sub"));
    EXPECT_FALSE(system.rootPath(Path(at("missing"))));
    EXPECT_FALSE(system.rootPath(Path(at("data.txt"))));
    EXPECT_EQ(system.rootPath().string(), at("sub"));

    // tempPath also refuses shut, whose mode is 0555, and still holds the old path after all three
    // refusals.
    EXPECT_FALSE(system.tempPath(Path(at("shut"))));
    EXPECT_FALSE(system.tempPath(Path(at("data.txt"))));
    EXPECT_FALSE(system.tempPath(Path(at("missing"))));
    EXPECT_EQ(system.tempPath().string(), oldTemp.string());
    EXPECT_TRUE(system.tempPath(Path(at("sub"))));
    EXPECT_EQ(system.tempPath().string(), at("sub"));

    system.exeName("trevalinor");
    system.name("Trevalinor");
    EXPECT_EQ(system.exeName(), "trevalinor");
    EXPECT_EQ(system.name(), "Trevalinor");

    // Put back what the rest of the process may rely on.
    system.tempPath(oldTemp);
    // Root is put back only when it was set before.
    if (!oldRoot.empty()) system.rootPath(oldRoot);
}

TEST(System, TempPathIsThePrivateFolder) {
    const Path& temp = System::instance().tempPath();
    ASSERT_FALSE(temp.empty());
    EXPECT_TRUE(temp.directory());
    // Masking with 07777 drops the file-type bits, leaving exactly owner-only 0700.
    EXPECT_EQ(modeOf(temp.string()) & 07777, 0700u);
}

TEST(System, BuildDate) {
    // "Mmm dd yyyy at hh:mm:ss", the day padded with a blank.
    const std::string date = System::date();
    // Shape letters: A is uppercase, a lowercase, d a digit, # a blank or a digit, and anything
    // else must match literally.
    const std::string shape = "Aaa #d dddd at dd:dd:dd";
    ASSERT_EQ(date.size(), shape.size()) << date;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(date[i]);
        switch (shape[i]) {
            case 'A':
                EXPECT_TRUE(std::isupper(c)) << date;
                break;
            case 'a':
                EXPECT_TRUE(std::islower(c)) << date;
                break;
            case 'd':
                EXPECT_TRUE(std::isdigit(c)) << date;
                break;
            case '#':
                EXPECT_TRUE(c == ' ' || std::isdigit(c)) << date;
                break;
            default:
                EXPECT_EQ(date[i], shape[i]) << date;
        }
    }
}

TEST_F(PathTree, PrivateTempFolderLocation) {
    // The folder is named after the effective user id and made 0700 in the first usable of TMPDIR,
    // TEMP and TMP.
    const std::string own = "trevalinor-" + std::to_string(::geteuid());
    {
        EnvVar tmpdir("TMPDIR", root.c_str());
        const Path folder = System::privateTempFolder();
        EXPECT_EQ(folder.string(), at(own));
        EXPECT_EQ(modeOf(folder.string()) & 07777, 0700u);
        EXPECT_TRUE(S_ISDIR(modeOf(folder.string())));
        // A second call finds the same folder.
        EXPECT_EQ(System::privateTempFolder().string(), at(own));
    }
    {
        // A missing TMPDIR falls through to TEMP.
        EnvVar tmpdir("TMPDIR", at("missing").c_str());
        EnvVar temp("TEMP", at("sub").c_str());
        EXPECT_EQ(System::privateTempFolder().string(), at("sub/" + own));
    }
    {
        // An empty TMPDIR and a TEMP that names a file both fall through to TMP.
        EnvVar tmpdir("TMPDIR", "");
        EnvVar temp("TEMP", at("data.txt").c_str());  // a file, not a folder
        EnvVar tmp("TMP", at("sub").c_str());
        EXPECT_EQ(System::privateTempFolder().string(), at("sub/" + own));
    }
    // A TMPDIR folder that cannot be written to, such as shut, falls through to TEMP.
    if (::geteuid() != 0) {  // root may write anywhere
        EnvVar tmpdir("TMPDIR", at("shut").c_str());
        EnvVar temp("TEMP", at("sub").c_str());
        EXPECT_EQ(System::privateTempFolder().string(), at("sub/" + own));
    }
}

TEST_F(PathTree, PrivateTempFolderRefusesWhatIsNotOurs) {
    EnvVar tmpdir("TMPDIR", root.c_str());
    const std::string own = at("trevalinor-" + std::to_string(::geteuid()));

    // Left too open by someone: closed again.
    fs::create_directory(own);
    ::chmod(own.c_str(), 0777);
    EXPECT_EQ(System::privateTempFolder().string(), own);
    EXPECT_EQ(modeOf(own) & 07777, 0700u);
    fs::remove(own);

    // A link planted under the name: never followed, a fresh folder is made instead.
    const mode_t target = modeOf(at("sub"));
    fs::create_symlink(root / "sub", own);
    // A new folder is made beside the link under root, under another name, with mode 0700.
    const Path folder = System::privateTempFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.string(), own);
    EXPECT_EQ(folder.get().parent_path(), root);
    EXPECT_TRUE(S_ISDIR(modeOf(folder.string())));
    EXPECT_EQ(modeOf(folder.string()) & 07777, 0700u);
    EXPECT_EQ(modeOf(at("sub")), target);
}

TEST_F(PathTree, DiagnosticsFolderInsideThePrivateTempFolder) {
    System& system = System::instance();
    const Path oldTemp = system.tempPath();
    ASSERT_TRUE(system.tempPath(Path(at("sub"))));

    // The diagnostics folder is made under the temp path with mode 0700. A later call closes it
    // back to 0700 after it was loosened.
    const Path folder = system.diagnosticsPath();
    EXPECT_EQ(folder.string(), at("sub/diagnostics"));
    EXPECT_TRUE(S_ISDIR(modeOf(folder.string())));
    EXPECT_EQ(modeOf(folder.string()) & 07777, 0700u);
    ::chmod(folder.string().c_str(), 0755);
    EXPECT_EQ(system.diagnosticsPath().string(), at("sub/diagnostics"));
    EXPECT_EQ(modeOf(folder.string()) & 07777, 0700u);

    // A link planted under the name is never followed.
    fs::remove(at("sub/diagnostics"));
    fs::create_symlink(root / "shut", root / "sub" / "diagnostics");
    // A symlink at the name yields an empty Path rather than the target.
    EXPECT_TRUE(system.diagnosticsPath().empty());

    system.tempPath(oldTemp);
}

TEST(LittleEndian, TellsShortReadsFromFullOnes) {
    std::istringstream in(std::string("\x01\x02\x03\x04\x05", 5));
    char buffer[4] = {};
    // Returns the count actually read: 4, then the 1 remaining byte, then 0 at end of stream. A
    // null buffer also gives 0.
    EXPECT_EQ(ornShared::readLittleEndian(in, buffer, 4), 4u);
    EXPECT_EQ(std::string(buffer, 4), std::string("\x01\x02\x03\x04", 4));
    EXPECT_EQ(ornShared::readLittleEndian(in, buffer, 4), 1u);
    EXPECT_EQ(buffer[0], '\x05');
    EXPECT_EQ(ornShared::readLittleEndian(in, buffer, 4), 0u);
    EXPECT_EQ(ornShared::readLittleEndian(in, nullptr, 4), 0u);

    std::istringstream skip("abcdef");
    // Skips up to the count and returns how many bytes were passed: 4 of "abcdef", then the last
    // 2, then 0 when asked for none.
    EXPECT_EQ(ornShared::ignoreLittleEndian(skip, 4), 4u);
    EXPECT_EQ(ornShared::ignoreLittleEndian(skip, 4), 2u);
    EXPECT_EQ(ornShared::ignoreLittleEndian(skip, 0), 0u);
}

TEST(LittleEndian, WritesRawBytes) {
    std::ostringstream out;
    const std::uint32_t value = 0x04030201;
    // The stream must hold 01 02 03 04, the little-endian order of 0x04030201, and reading it back
    // must restore the same value.
    EXPECT_EQ(ornShared::writeLittleEndian(out, reinterpret_cast<const char*>(&value), 4), 4u);
    EXPECT_EQ(out.str(), std::string("\x01\x02\x03\x04", 4));
    std::istringstream in(out.str());
    std::uint32_t back = 0;
    EXPECT_EQ(ornShared::readLittleEndian(in, reinterpret_cast<char*>(&back), 4), 4u);
    EXPECT_EQ(back, value);

    std::ostringstream failed;
    // With badbit already set, nothing is written and 0 is returned.
    failed.setstate(std::ios::badbit);
    EXPECT_EQ(ornShared::writeLittleEndian(failed, "ab", 2), 0u);
}
