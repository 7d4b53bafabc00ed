/*
 * Checks the identifier types: default-built and zero values read as bad, each type has fixed
 * limits, a GeoDataId whose index is 0 is still good and steps to index 1, and output writes hex,
 * then leaves the stream in decimal.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "tlCore/data/DatasetId.h"
#include "tlCore/data/DocumentId.h"
#include "tlCore/data/GeoDataId.h"

using kxCore::DatasetId;
using kxCore::DocumentId;
using kxCore::GeoDataId;

TEST(DataIdentifiers, DefaultsAreBad) {
    EXPECT_TRUE(DatasetId().bad());
    EXPECT_TRUE(DatasetId(0).bad());
    EXPECT_TRUE(DatasetId(1).good());
    EXPECT_TRUE(DocumentId().bad());
    EXPECT_TRUE(DocumentId(0).bad());
    EXPECT_TRUE(GeoDataId().isBad());
    EXPECT_TRUE(GeoDataId::isBad(GeoDataId::badId()));
}

TEST(DataIdentifiers, Limits) {
    EXPECT_EQ(DatasetId::maxId().value(), 254);
    EXPECT_EQ(DocumentId::maxId().value(), 1024u);
    // allId sits one below maxId here: 1023 against 1024.
    EXPECT_EQ(DocumentId::allId().value(), 1023u);
    EXPECT_EQ(GeoDataId::maxId().dataset(), 0);
    EXPECT_EQ(GeoDataId::maxId().data(), 16777215u);
}

TEST(DataIdentifiers, DatasetByteWithIndexZeroIsGood) {
    const GeoDataId id(5, 0);
    EXPECT_TRUE(id.isGood());
    EXPECT_TRUE(GeoDataId::isGood(id));
    GeoDataId next = id;
    ++next;
    EXPECT_EQ(next, GeoDataId(5, 1));
}

TEST(DataIdentifiers, OutputIsHexAndRestoresDecimal) {
    std::ostringstream out;
    DatasetId(255).output(out);
    out << ' ' << 10;
    DocumentId(1023).output(out);
    out << ' ' << 11;
    // Each output writes 0x and hex digits with no separator, and the plain integer written after
    // it comes out in decimal again, so the four pieces run together as shown.
    EXPECT_EQ(out.str(), "0xff 100x3ff 11");
}
