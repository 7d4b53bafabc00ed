/*
 * Tests UniformOrientationBiasParams ranges and OrientationBiasParamsMap, a name-to-settings store
 * with a tab-separated text form. In that form, the first line is Station or Attribute and sets
 * compensateStation, and each later line is name, azimuth, plunge and max angle, written in name
 * order. Loading rebuilds the map from scratch and skips bad lines. A missing file, a file with no
 * valid line, or one with more than Max_File_Lines entries makes the load return false and leaves
 * the map empty.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/graphics/TempFile.h"
#include "tlCore/analysis/OrientationBiasParamsMap.h"

using kxCore::OrientationBiasParamsMap;
using kxCore::UniformOrientationBiasParams;
using testSupport::TempFile;

namespace {

// Binary mode writes the text byte for byte, so the CRLF endings and an unterminated last line
// reach the file as written.
void write(const TempFile& file, const std::string& text) {
    std::ofstream out(file.path(), std::ios::binary);
    out << text;
}

// Returns the sentinel -1/-1/-1 together with a failed expectation that names the key when the
// name is absent.
UniformOrientationBiasParams setting(const OrientationBiasParamsMap& map, const std::string& name) {
    UniformOrientationBiasParams found(-1, -1, -1);
    EXPECT_TRUE(map.orientationBiasParamsStorage().get(name, found)) << name;
    return found;
}

}  // namespace

TEST(UniformOrientationBiasParams, DefaultsAndValidation) {
    const UniformOrientationBiasParams vertical;
    EXPECT_EQ(vertical.az(), 0);
    EXPECT_EQ(vertical.pl(), 90);
    EXPECT_EQ(vertical.maxAngle(), 85);
    EXPECT_TRUE(vertical.validate());
    struct Row {
        int az, pl, maxAngle;
        bool valid;
    };
    // Azimuth and max angle must lie in 0 to 360 and plunge in 0 to 90, both ends included.
    const Row rows[] = {{360, 0, 360, true}, {361, 0, 0, false}, {-1, 0, 0, false},
                        {0, 91, 0, false},   {0, -1, 0, false},  {0, 0, 361, false},
                        {0, 0, -1, false}};
    for (const Row& row : rows)
        EXPECT_EQ(UniformOrientationBiasParams(row.az, row.pl, row.maxAngle).validate(), row.valid)
            << row.az << " " << row.pl << " " << row.maxAngle;
    UniformOrientationBiasParams copy = vertical;
    copy.maxAngle(60);
    EXPECT_NE(copy, vertical);
    copy.maxAngle(85);
    EXPECT_EQ(copy, vertical);
}

TEST(OrientationBiasParamsMap, AddUpdateDestroy) {
    OrientationBiasParamsMap map;
    EXPECT_TRUE(map.empty());
    EXPECT_FALSE(map.compensateStation());
    // Adding an existing name fails and keeps the old value unless the overwrite flag is true;
    // update only changes names that are already present.
    EXPECT_TRUE(map.add("A", UniformOrientationBiasParams(10, 20, 30), false));
    EXPECT_FALSE(map.add("A", UniformOrientationBiasParams(1, 2, 3), false));
    EXPECT_EQ(setting(map, "A"), UniformOrientationBiasParams(10, 20, 30));
    EXPECT_TRUE(map.add("A", UniformOrientationBiasParams(1, 2, 3), true));
    EXPECT_EQ(setting(map, "A"), UniformOrientationBiasParams(1, 2, 3));
    EXPECT_FALSE(map.update("B", UniformOrientationBiasParams(4, 5, 6)));
    EXPECT_TRUE(map.update("A", UniformOrientationBiasParams(4, 5, 6)));
    EXPECT_EQ(setting(map, "A"), UniformOrientationBiasParams(4, 5, 6));

    UniformOrientationBiasParams unknown(1, 1, 1);
    EXPECT_FALSE(map.orientationBiasParamsStorage().get("B", unknown));
    // A failed lookup still resets its output to the defaults 0/90/85.
    EXPECT_EQ(unknown, UniformOrientationBiasParams());

    const OrientationBiasParamsMap copy(map);
    EXPECT_TRUE(map.destroy("A"));
    EXPECT_FALSE(map.destroy("A"));
    EXPECT_TRUE(map.empty());
    EXPECT_FALSE(copy.empty());
}

TEST(OrientationBiasParamsMap, SaveWritesHeaderAndLinesInNameOrder) {
    OrientationBiasParamsMap map;
    map.add("B", UniformOrientationBiasParams(0, 90, 85), false);
    map.add("A", UniformOrientationBiasParams(10, 20, 30), false);
    map.compensateStation(true);
    const TempFile file(".txt");
    ASSERT_TRUE(map.save(file.name()));
    // A and B are written sorted by name although B was added first, and the header shows the
    // compensateStation flag.
    EXPECT_EQ(file.read(), "Station\nA\t10\t20\t30\nB\t0\t90\t85\n");

    OrientationBiasParamsMap loaded;
    ASSERT_TRUE(loaded.load(file.name()));
    EXPECT_EQ(loaded, map);
    EXPECT_TRUE(loaded.compensateStation());

    map.compensateStation(false);
    ASSERT_TRUE(map.save(file.name()));
    // "Attribute\n" is exactly 10 characters.
    EXPECT_EQ(file.read().substr(0, 10), "Attribute\n");
    ASSERT_TRUE(loaded.load(file.name()));
    EXPECT_EQ(loaded, map);
    EXPECT_FALSE(loaded.compensateStation());
}

// The stream form writes the file's text in the C locale and leaves the
// stream's own locale as it was.
TEST(OrientationBiasParamsMap, SaveOntoAStream) {
    OrientationBiasParamsMap map;
    map.add("A", UniformOrientationBiasParams(10, 20, 300), false);
    std::ostringstream out;
    // The stream's own locale is captured so the check below can confirm that save restores it
    // afterwards.
    const std::locale grouping = out.getloc();
    ASSERT_TRUE(map.save(out));
    EXPECT_EQ(out.str(), "Attribute\nA\t10\t20\t300\n");
    EXPECT_EQ(out.getloc(), grouping);
    std::ostringstream failed;
    // A stream already in a bad state makes save report failure.
    failed.setstate(std::ios::badbit);
    EXPECT_FALSE(map.save(failed));
}

TEST(OrientationBiasParamsMap, SaveAndLoadFailures) {
    OrientationBiasParamsMap map;
    map.add("A", UniformOrientationBiasParams(), false);
    // The failed load of an empty name leaves the map intact, but the failed load of a missing
    // file below empties it.
    EXPECT_FALSE(map.save(""));
    EXPECT_FALSE(map.load(""));
    EXPECT_FALSE(map.empty());

    const TempFile folder;
    const std::string missing = folder.name() + ".missing/none.txt";
    EXPECT_FALSE(map.save(missing));
    EXPECT_FALSE(map.load(missing));
    EXPECT_TRUE(map.empty());
}

// Only the exact word "Station" first in the file marks station names.
TEST(OrientationBiasParamsMap, StationFlagRule) {
    struct Row {
        const char* header;
        bool station;
    };
    // Leading blank lines and whitespace are allowed before the header. The match is
    // case-sensitive and must be the whole word, though further tab-separated fields may follow it
    // on the same line.
    const Row rows[] = {{"Station\n", true},
                        {"  \n\tStation\n", true},
                        {"station\n", false},
                        {"Attribute\n", false},
                        {"Stations\n", false},
                        {"StationXXXXXXXXXXXXXXXXX\n", false},
                        {"Station\tB\t1\t2\t3\n", true}};
    for (const Row& row : rows) {
        const TempFile file;
        write(file, std::string(row.header) + "A\t1\t2\t3\n");
        OrientationBiasParamsMap map;
        // The flag starts opposite to the expected value, so each load must set it explicitly
        // either way.
        map.compensateStation(!row.station);
        EXPECT_TRUE(map.load(file.name())) << row.header;
        EXPECT_EQ(map.compensateStation(), row.station) << row.header;
        EXPECT_EQ(setting(map, "A"), UniformOrientationBiasParams(1, 2, 3));
    }
}

// Every line but the first is broken in its own way; a later line of a
// name wins over an earlier one.
TEST(OrientationBiasParamsMap, LoadSkipsInvalidLines) {
    const TempFile file;
    // Only good, late and blanks survive. Each line needs exactly four fields of plain decimal
    // digits within range, and surrounding spaces in a field are tolerated. CRLF endings and blank
    // lines are accepted, and the second good line replaces the first.
    write(file,
          "Attribute\r\n"
          "good\t10\t20\t30\r\n"
          "three\t1\t2\n"
          "five\t1\t2\t3\t4\n"
          "plunge\t1\t91\t3\n"
          "angle\t1\t2\t400\n"
          "azimuth\t361\t2\t3\n"
          "negative\t-1\t2\t3\n"
          "letters\t12x\t2\t3\n"
          "exponent\t1e3\t2\t3\n"
          "decimal\t1.5\t2\t3\n"
          "empty\t\t1\t2\t3\n"
          "wraps\t65546\t2\t3\n"
          "huge\t99999999999\t2\t3\n"
          "\n"
          "late\t5\t6\t7\n"
          "good\t11\t21\t31\n"
          "blanks\t 12 \t2\t3\n");
    OrientationBiasParamsMap map;
    ASSERT_TRUE(map.load(file.name()));
    EXPECT_EQ(map.orientationBiasParamsStorage().size(), 3u);
    EXPECT_EQ(setting(map, "good"), UniformOrientationBiasParams(11, 21, 31));
    EXPECT_EQ(setting(map, "late"), UniformOrientationBiasParams(5, 6, 7));
    EXPECT_EQ(setting(map, "blanks"), UniformOrientationBiasParams(12, 2, 3));
}

// A file whose every entry line is invalid clears what the map held before; an empty file does the
// same.
TEST(OrientationBiasParamsMap, NothingValidLoadsNothing) {
    const TempFile file;
    write(file, "Station\nthree\t1\t2\nfive\t1\t2\t3\t4\nplunge\t1\t91\t3\nangle\t1\t2\t400\n");
    OrientationBiasParamsMap map;
    map.add("kept?", UniformOrientationBiasParams(), false);
    EXPECT_FALSE(map.load(file.name()));
    EXPECT_TRUE(map.empty());

    write(file, "");
    EXPECT_FALSE(map.load(file.name()));
    EXPECT_TRUE(map.empty());
}

TEST(OrientationBiasParamsMap, OverLongLinesAreSkipped) {
    const TempFile file;
    // The 1 MiB first line is skipped, so no header is read and the flag stays false. The 1 MiB
    // line that carries B is dropped whole, so B is not loaded, while C loads without a final
    // newline.
    const std::string longWord(1 << 20, 'S');
    write(file,
          longWord + "\nA\t1\t2\t3\n" + std::string(1 << 20, 'x') + "\tB\t4\t5\t6\nC\t7\t8\t9");
    OrientationBiasParamsMap map;
    ASSERT_TRUE(map.load(file.name()));
    EXPECT_FALSE(map.compensateStation());
    EXPECT_EQ(map.orientationBiasParamsStorage().size(), 2u);
    EXPECT_EQ(setting(map, "A"), UniformOrientationBiasParams(1, 2, 3));
    EXPECT_EQ(setting(map, "C"), UniformOrientationBiasParams(7, 8, 9));
}

TEST(OrientationBiasParamsMap, TooManyLinesLoadNothing) {
    const TempFile file;
    std::string text = "Station\n";
    // This adds exactly Max_File_Lines entries, which still load; one line more below makes the
    // whole load fail.
    for (unsigned i = 0; i < OrientationBiasParamsMap::Max_File_Lines; ++i)
        text += "S" + std::to_string(i) + "\t1\t2\t3\n";
    write(file, text);
    OrientationBiasParamsMap map;
    EXPECT_TRUE(map.load(file.name()));
    EXPECT_EQ(map.orientationBiasParamsStorage().size(), OrientationBiasParamsMap::Max_File_Lines);

    write(file, text + "last\t1\t2\t3\n");
    EXPECT_FALSE(map.load(file.name()));
    EXPECT_TRUE(map.empty());
}

// The first word is read whole, however long: no tail of it is taken for a
// line of its own, and a first line too long to read is skipped whole.
TEST(OrientationBiasParamsMap, LongFirstWordsStayInTheirLine) {
    struct Row {
        const char* why;
        std::string text;
    };
    // Each first line is well formed, yet only A is stored: the first line is read as the header
    // and never as an entry. The "rth" tails would show up as names if part of a long word were
    // read as a separate line.
    const Row rows[] = {
        {"17 characters", "Fracture_zone_north\t10\t20\t30\nA\t1\t2\t3\n"},
        {"word of 400", std::string(397, 'S') + "rth\t10\t20\t30\nA\t1\t2\t3\n"},
        {"line too long", std::string(600, 'S') + "rth\t10\t20\t30\nA\t1\t2\t3\n"},
        {"\"Station\" and a long tail",
         "Station" + std::string(600, 'x') + "\trth\t10\t20\t30\nA\t1\t2\t3\n"},
    };
    for (const Row& row : rows) {
        const TempFile file;
        write(file, row.text);
        OrientationBiasParamsMap map;
        ASSERT_TRUE(map.load(file.name())) << row.why;
        EXPECT_FALSE(map.compensateStation()) << row.why;
        EXPECT_EQ(map.orientationBiasParamsStorage().size(), 1u) << row.why;
        EXPECT_EQ(setting(map, "A"), UniformOrientationBiasParams(1, 2, 3)) << row.why;
    }
}
