/*
 * Checks file-name splitting and shortening in ornFileUtils, and the ComplexFileName wrapper built
 * on them. Either slash counts as a separator. The path runs up to and including the last
 * separator, and the extension is taken from the file part and lower-cased, so dots in directory
 * names are ignored. When the file part is empty, removePath returns the whole name. Shortening
 * leaves a name unchanged only when it is shorter than the limit; otherwise the result must fit
 * within it. ComplexFileName stores a full name together with a flag that says whether a directory
 * is claimed.
 */
#include <gtest/gtest.h>

#include <string>

#include "ornShared/ComplexFileName.h"
#include "ornShared/ornFileUtils.h"

using ornShared::ComplexFileName;
using ornShared::ornFileUtils;

TEST(ornFileUtils, SplitsNames) {
    struct Case {
        const char* name;
        const char* path;
        const char* file;
        const char* extension;
    };
    // Edge cases: "file." has no extension, ".hidden" is all extension, and "C:\\data\\" and "/"
    // have no file part, so removePath gives them back whole.
    const Case cases[] = {
        {"C:\\data\\site1.kxd", "C:\\data\\", "site1.kxd", ".kxd"},
        {"site1.kxd", "", "site1.kxd", ".kxd"},
        {"C:\\data\\", "C:\\data\\", "C:\\data\\", ""},
        {"C:\\rev1.2\\readme", "C:\\rev1.2\\", "readme", ""},
        {"/home/geo/rev1.2/readme", "/home/geo/rev1.2/", "readme", ""},
        {"/home/geo/Site.TXT", "/home/geo/", "Site.TXT", ".txt"},
        {"C:\\mixed/dir\\a.b.Dat", "C:\\mixed/dir\\", "a.b.Dat", ".dat"},
        {"file.", "", "file.", ""},
        {"A.TXT", "", "A.TXT", ".txt"},
        {".hidden", "", ".hidden", ".hidden"},
        {"", "", "", ""},
        {"/", "/", "/", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ornFileUtils::getPath(c.name), c.path) << c.name;
        EXPECT_EQ(ornFileUtils::removePath(c.name), c.file) << c.name;
        EXPECT_EQ(ornFileUtils::getExtension(c.name), c.extension) << c.name;
    }
}

TEST(ornFileUtils, ShortensNames) {
    struct Case {
        const char* name;
        unsigned maxLength;
        const char* expected;
    };
    // The expected values show the pattern. The name is 32 characters, so a limit of 33 keeps it,
    // but 32 shortens it to 16. At a limit of 14, the head "C:\\" (3) and "...\\" (4) leave 7 for
    // the file part: "..." plus ".kxd". With no separator, the head is the first two characters
    // followed by a backslash. At very small limits only the tail of the file part, or nothing,
    // remains.
    const Case cases[] = {
        {"C:\\abcdefghij\\klmnopqrstuvwxyz.ab", 40, "C:\\abcdefghij\\klmnopqrstuvwxyz.ab"},
        {"C:\\projects\\2011\\field\\site1.kxd", 20, "C:\\...\\site1.kxd"},
        {"C:\\projects\\2011\\field\\site1.kxd", 14, "C:\\...\\....kxd"},
        {"C:\\projects\\2011\\field\\site1.kxd", 33, "C:\\projects\\2011\\field\\site1.kxd"},
        {"C:\\projects\\2011\\field\\site1.kxd", 32, "C:\\...\\site1.kxd"},
        {"/home/geo/projects/2011/site1.kxd", 20, "/h/.../site1.kxd"},
        {"0123456789", 10, "01\\...\\..."},
        {"0123456789A", 11, "01\\...\\...A"},
        {"C:\\projects\\site1.kxd", 6, "...kxd"},
        {"C:\\projects\\site1.kxd", 9, "site1.kxd"},
        {"C:\\projects\\site1.kxd", 3, "kxd"},
        {"C:\\projects\\site1.kxd", 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ornFileUtils::getTruncatedName(c.name, c.maxLength), c.expected)
            << c.name << " " << c.maxLength;
    }
}

TEST(ornFileUtils, ShortenedNamesNeverExceedTheLimit) {
    const char* names[] = {"C:\\projects\\2011\\field\\site1.kxd",
                           "x",
                           "",
                           "a-very-long-file-name-without-any-directory.kxd",
                           "C:\\d\\",
                           "/usr/share/trevalinor/examples/faults-of-the-northern-block.txt"};
    for (const char* name : names) {
        for (unsigned limit = 0; limit < 70; ++limit) {
            const std::string shortened = ornFileUtils::getTruncatedName(name, limit);
            const std::string original = name;
            // Length equal to the limit is not enough to keep a name: the 32-character name at
            // limit 32 is still shortened.
            if (original.size() < limit) {
                EXPECT_EQ(shortened, original);
            } else {
                EXPECT_LE(shortened.size(), limit) << name << " " << limit;
            }
        }
    }
}

// With the flag false, getFilePath is empty even though getFullName keeps the directory. A null C
// string gives an empty name.
TEST(ComplexFileName, Construction) {
    ComplexFileName empty;
    EXPECT_FALSE(empty.hasPath());
    EXPECT_EQ(empty.getFullName(), "");
    EXPECT_TRUE(ComplexFileName(true).hasPath());

    ComplexFileName fromC("C:\\x\\a.txt", false);
    EXPECT_EQ(fromC.getFilePath(), "");  // no directory claimed
    EXPECT_EQ(fromC.getShortName(), "a.txt");
    EXPECT_EQ(ComplexFileName(static_cast<const char*>(nullptr)).getFullName(), "");

    ComplexFileName withPath(std::string("C:\\x\\a.txt"), true);
    EXPECT_EQ(withPath.getFilePath(), "C:\\x\\");
    std::string out;
    withPath.getFullName(out);
    EXPECT_EQ(out, "C:\\x\\a.txt");
    withPath.getFilePath(out);
    EXPECT_EQ(out, "C:\\x\\");
    withPath.getShortName(out);
    EXPECT_EQ(out, "a.txt");

    // Equality ignores the flag: the two objects differ only in whether a path is claimed.
    EXPECT_TRUE(fromC == withPath);  // the names decide
    ComplexFileName copy(withPath);
    EXPECT_TRUE(copy.hasPath());
    copy = fromC;
    EXPECT_FALSE(copy.hasPath());
    ComplexFileName& self = copy;
    copy = self;
    EXPECT_EQ(copy.getFullName(), "C:\\x\\a.txt");
    // Assigning a plain string sets the flag and splits out "/data/".
    copy = std::string("/data/b.txt");
    EXPECT_TRUE(copy.hasPath());
    EXPECT_EQ(copy.getFilePath(), "/data/");
    copy.reset();
    EXPECT_FALSE(copy.hasPath());
    EXPECT_EQ(copy.getFullName(), "");
}

TEST(ComplexFileName, SetName) {
    ComplexFileName name(std::string("C:\\x\\a.txt"), false);
    // With false, the new file name keeps the stored directory, so "b.txt" becomes "C:\\x\\b.txt".
    // With true, the new name replaces the whole name.
    name.setName("b.txt", false);
    EXPECT_EQ(name.getFullName(), "C:\\x\\b.txt");
    EXPECT_FALSE(name.hasPath());
    name.setName("D:\\b.txt", true);
    EXPECT_EQ(name.getFullName(), "D:\\b.txt");
    EXPECT_TRUE(name.hasPath());
    ComplexFileName bare(std::string("a.txt"), true);
    // The stored name has no directory, so keeping it gives just "c.txt".
    bare.setName("c.txt", false);
    EXPECT_EQ(bare.getFullName(), "c.txt");

    ComplexFileName longName(std::string("C:\\projects\\2011\\field\\site1.kxd"), true);
    EXPECT_EQ(longName.getTruncatedName(20), "C:\\...\\site1.kxd");
    std::string out;
    longName.getTruncatedName(out, 14);
    EXPECT_EQ(out, "C:\\...\\....kxd");
}
