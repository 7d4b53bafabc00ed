/*
 * Tests the id type, the attribute collection keyed by id, and the object that forwards to one.
 * Tests add integer attributes out of order and read them back through the ids helper, checking
 * that iteration always ascends by id. They also fix how duplicates, replacement, type mismatches,
 * deep copies and removal behave, and which forwarding calls refuse null or the bad id.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tlCore/data/AttributeCollection.h"
#include "tlCore/data/AttributeObject.h"
#include "tlCore/data/IntegerAttribute.h"
#include "tlCore/data/RealAttribute.h"
#include "tlCore/data/StringAttribute.h"

using namespace kxCore;

namespace {

// Lists the ids in iteration order, so one vector comparison checks the whole ordering.
std::vector<unsigned short> ids(const AttributeCollection& c) {
    std::vector<unsigned short> out;
    for (const auto& a : c) out.push_back(a->id().id());
    return out;
}

std::shared_ptr<IntegerAttribute> integer(unsigned short id, int value) {
    return std::make_shared<IntegerAttribute>(id, value);
}

// The attributed object's members are protected; a datum derives from it.
class Item : public AttributeObject {};

}  // namespace

// The default id and badId are both 0 and bad, and maxId is 65534; 65535 still counts as valid,
// and incrementing it yields a bad id.
TEST(AttributeId, BadMaxAndWrap) {
    EXPECT_TRUE(AttributeId().bad());
    EXPECT_FALSE(AttributeId().valid());
    EXPECT_EQ(AttributeId::badId().id(), 0);
    EXPECT_EQ(AttributeId::maxId().id(), 65534);
    EXPECT_TRUE(AttributeId(65534).valid());
    EXPECT_EQ(AttributeId(65534), AttributeId::maxId());
    AttributeId last(65535);
    EXPECT_TRUE(last.valid());
    EXPECT_TRUE((++last).bad());
    AttributeId id(41);
    EXPECT_EQ((++id).id(), 42);
    id.id(7);
    EXPECT_EQ(id.id(), 7);
    EXPECT_TRUE(id != AttributeId(8));
}

TEST(AttributeCollection, KeepsValuesSortedById) {
    AttributeCollection c;
    EXPECT_TRUE(c.empty());
    // Inserted as 5, 3, 9, each holding ten times its id, so id 3 reads back as the text 30.
    for (unsigned short id : {5, 3, 9}) EXPECT_TRUE(c.add(integer(id, id * 10), false));
    EXPECT_EQ(ids(c), (std::vector<unsigned short>{3, 5, 9}));
    EXPECT_EQ(c.size(), 3u);
    for (unsigned short id : {3, 5, 9}) {
        EXPECT_TRUE(c.has(id));
        EXPECT_EQ(c.attribute(id)->stringValue(), std::to_string(id * 10));
    }
    // Ids below, between and above the stored ones, plus 0 and 65535, all miss with an empty
    // pointer.
    for (unsigned short id : {0, 1, 4, 6, 10, 65535}) {
        EXPECT_FALSE(c.has(id)) << id;
        EXPECT_FALSE(c.attribute(id)) << id;
    }
    // Ids 1 and 7 land at the front and between 5 and 9, so insertion keeps order at either end
    // and in the middle.
    EXPECT_TRUE(c.add(integer(1, 0), false));
    EXPECT_TRUE(c.add(integer(7, 0), false));
    EXPECT_EQ(ids(c), (std::vector<unsigned short>{1, 3, 5, 7, 9}));
    std::vector<unsigned short> reversed;
    for (auto it = c.rbegin(); it != c.rend(); ++it) reversed.push_back((*it)->id().id());
    EXPECT_EQ(reversed, (std::vector<unsigned short>{9, 7, 5, 3, 1}));
    EXPECT_FALSE(c.add(nullptr, true));
}

TEST(AttributeCollection, ExistingIdWithAndWithoutReplace) {
    AttributeCollection c;
    c.add(integer(4, 1), false);
    const std::shared_ptr<const Attribute> stored = c.attribute(4);

    // Without replace, a duplicate id is refused and the stored 1 stays.
    EXPECT_FALSE(c.add(integer(4, 2), false));
    EXPECT_EQ(c.attribute(4)->stringValue(), "1");

    EXPECT_TRUE(c.add(integer(4, 3), true));
    EXPECT_EQ(c.attribute(4), stored);  // the stored object took the new value
    EXPECT_EQ(stored->stringValue(), "3");
    EXPECT_EQ(c.size(), 1u);

    // A replacement of another value type throws, leaving the stored integer's value and type as
    // they were.
    EXPECT_THROW(c.add(std::make_shared<RealAttribute>(4, 9.5), true), InvalidAttributeConversion);
    EXPECT_EQ(stored->stringValue(), "3");
    EXPECT_EQ(stored->type(), Attribute_Integer);
}

TEST(AttributeCollection, StoresACopy) {
    AttributeCollection c;
    // add keeps its own copy, so setting the handed attribute to 11 leaves the stored 10, and the
    // two pointers differ.
    const auto handed = integer(2, 10);
    c.add(handed, false);
    handed->value(11);
    EXPECT_EQ(c.attribute(2)->stringValue(), "10");
    EXPECT_NE(c.attribute(2).get(), handed.get());
}

TEST(AttributeCollection, CopiesAreDeep) {
    AttributeCollection source;
    source.add(integer(1, 1), false);
    source.add(std::make_shared<StringAttribute>(2, "shale"), false);

    // Copy construction, assignment over a collection holding id 9, clone and cloneShared each end
    // with ids 1 and 2 only, and editing them leaves the source's text alone.
    AttributeCollection copy(source);
    AttributeCollection assigned;
    assigned.add(integer(9, 9), false);
    assigned = source;
    const std::unique_ptr<AttributeCollection> clone = source.clone();
    const std::shared_ptr<AttributeCollection> shared = source.cloneShared();

    for (AttributeCollection* c : {&copy, &assigned, clone.get(), shared.get()}) {
        EXPECT_EQ(ids(*c), (std::vector<unsigned short>{1, 2}));
        EXPECT_TRUE(c->modify(AttributeId(2), std::string("limestone")));
    }
    EXPECT_EQ(source.attribute(2)->stringValue(), "shale");
    EXPECT_EQ(copy.attribute(2)->stringValue(), "limestone");

    AttributeCollection& self = source;
    source = self;
    EXPECT_EQ(ids(source), (std::vector<unsigned short>{1, 2}));
    source.clear();
    EXPECT_TRUE(source.empty());
    EXPECT_EQ(copy.size(), 2u);
}

TEST(AttributeCollection, Modify) {
    AttributeCollection c;
    c.add(integer(3, 30), false);

    // Text is parsed as the stored type: "thirty" gives false and no change, "31" becomes 31. An
    // any must hold exactly an int; a double throws.
    EXPECT_FALSE(c.modify(AttributeId(3), std::string("thirty")));
    EXPECT_EQ(c.attribute(3)->stringValue(), "30");
    EXPECT_TRUE(c.modify(AttributeId(3), std::string("31")));
    EXPECT_EQ(c.attribute(3)->stringValue(), "31");
    EXPECT_FALSE(c.modify(AttributeId(4), std::string("1")));

    EXPECT_TRUE(c.modify(AttributeId(3), boost::any(32)));
    EXPECT_EQ(c.attribute(3)->stringValue(), "32");
    EXPECT_FALSE(c.modify(AttributeId(4), boost::any(1)));
    EXPECT_THROW(c.modify(AttributeId(3), boost::any(1.0)), InvalidAttributeConversion);
    EXPECT_EQ(c.attribute(3)->stringValue(), "32");

    // A whole attribute updates the entry with its id; an absent id gives false and another type
    // throws.
    EXPECT_TRUE(c.modify(IntegerAttribute(3, 33)));
    EXPECT_EQ(c.attribute(3)->stringValue(), "33");
    EXPECT_FALSE(c.modify(IntegerAttribute(4, 1)));
    EXPECT_THROW(c.modify(StringAttribute(3, "33")), InvalidAttributeConversion);
}

TEST(AttributeCollection, DestroyKeepsTheOrder) {
    AttributeCollection c;
    for (unsigned short id : {8, 2, 6, 4}) c.add(integer(id, 0), false);
    c.destroy(AttributeId(6));
    c.destroy(AttributeId(7));
    EXPECT_EQ(ids(c), (std::vector<unsigned short>{2, 4, 8}));
    EXPECT_FALSE(c.has(6));
    EXPECT_TRUE(c.has(8));
}

// Null, the bad id and absent ids give false before reaching the collection, while a type mismatch
// still throws.
TEST(AttributeObject, GuardsAndForwarding) {
    Item item;
    EXPECT_TRUE(item.attributesEmpty());
    EXPECT_FALSE(item.addAttribute(nullptr, false));
    EXPECT_TRUE(item.addAttribute(integer(5, 50), false));
    EXPECT_TRUE(item.addAttribute(integer(2, 20), false));
    EXPECT_EQ(item.attributesSize(), 2u);
    std::vector<unsigned short> order;
    for (auto it = item.attributesBegin(); it != item.attributesEnd(); ++it)
        order.push_back((*it)->id().id());
    EXPECT_EQ(order, (std::vector<unsigned short>{2, 5}));

    // The first argument picks the entry; only the value 51 is taken, not the passed attribute's
    // id 99.
    EXPECT_TRUE(item.modifyAttribute(5, integer(99, 51)));
    EXPECT_EQ(item.attribute(5)->stringValue(), "51");
    EXPECT_FALSE(item.modifyAttribute(AttributeId::badId(), integer(5, 52)));
    EXPECT_FALSE(item.modifyAttribute(5, nullptr));
    EXPECT_FALSE(item.modifyAttribute(6, integer(6, 1)));
    EXPECT_THROW(item.modifyAttribute(5, std::make_shared<StringAttribute>(5, "x")),
                 InvalidAttributeConversion);
    EXPECT_EQ(item.attribute(5)->stringValue(), "51");

    EXPECT_FALSE(item.destroyAttribute(AttributeId::badId()));
    // Destroying an absent valid id still reports true and leaves both entries.
    EXPECT_TRUE(item.destroyAttribute(7));
    EXPECT_EQ(item.attributesSize(), 2u);
    EXPECT_TRUE(item.destroyAttribute(2));
    EXPECT_FALSE(item.hasAttribute(2));
    item.clearAttributes();
    EXPECT_TRUE(item.attributesEmpty());
}

TEST(AttributeObject, BadIdIsNeverLookedUp) {
    Item item;
    item.addAttribute(integer(0, 1), false);  // the collection itself does not refuse id 0
    // hasAttribute finds the id 0 entry, yet attribute() returns empty for the bad id.
    EXPECT_TRUE(item.hasAttribute(AttributeId::badId()));
    EXPECT_FALSE(item.attribute(AttributeId::badId()));
}

TEST(AttributeObject, CopiesCopyTheCollection) {
    Item source;
    source.addAttribute(integer(1, 1), false);
    // Each copy owns its collection: editing one and clearing the other leave the source's 1.
    Item copy(source);
    Item assigned;
    assigned = source;
    copy.modifyAttribute(1, integer(1, 2));
    assigned.clearAttributes();
    EXPECT_EQ(source.attribute(1)->stringValue(), "1");
    EXPECT_EQ(copy.attribute(1)->stringValue(), "2");
}
