/*
 * Tests the registry that maps attribute names to ids and the singleton manager that keeps one
 * registry per dataset id. Registry tests fix the id sequence (first id 2, never reused, no wrap
 * past the top), what each lookup writes on a miss, that merging changes nothing, and that a
 * cleared registry refuses every call. Manager tests share one process-wide instance, so the
 * registry counts they assert assume none survive from earlier tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "ornShared/Singleton.h"
#include "tests/support/core/CoreReset.h"
#include "tests/support/core/TestAccess.h"
#include "tlCore/data/AttributeManager.h"
#include "tlCore/data/AttributeRegistry.h"

namespace {

using kxCore::AttributeId;
using kxCore::AttributeManager;
using kxCore::AttributeRegistry;
using kxCore::DatasetId;

AttributeId id(unsigned short value) {
    return AttributeId(value);
}

// Starts as "stale" so a test can see whether attributeFromId overwrote it; the call's result is
// ignored.
std::string nameOf(const AttributeRegistry& registry, AttributeId attribute) {
    std::string name = "stale";
    registry.attributeFromId(attribute, name);
    return name;
}

class AttributeManagerTest : public testSupport::CleanCoreTest {
protected:
    AttributeManager& manager = ornShared::Singleton<AttributeManager>::instance();
};

}  // namespace

// Ids start at 2, skipping the bad id 0 and 1, and both lookups agree with registration.
TEST(AttributeRegistry, FirstIdsAreTwoAndThree) {
    AttributeRegistry registry;
    EXPECT_EQ(registry.registerAttribute("porosity"), id(2));
    EXPECT_EQ(registry.registerAttribute("colour"), id(3));
    AttributeId found;
    EXPECT_TRUE(registry.idFromAttribute("colour", found));
    EXPECT_EQ(found, id(3));
    EXPECT_EQ(nameOf(registry, id(2)), "porosity");
}

TEST(AttributeRegistry, ARefusedNameStillUsesUpAnId) {
    AttributeRegistry registry;
    EXPECT_EQ(registry.registerAttribute("a"), id(2));
    // The duplicate returns the bad id yet consumes 3, so "b" gets 4.
    EXPECT_EQ(registry.registerAttribute("a"), AttributeId::badId());
    EXPECT_EQ(registry.registerAttribute("b"), id(4));
}

TEST(AttributeRegistry, DestroyedIdsAreNotReused) {
    AttributeRegistry registry;
    registry.registerAttribute("a");
    registry.registerAttribute("b");
    EXPECT_TRUE(registry.destroyAttribute("a"));
    EXPECT_FALSE(registry.destroyAttribute("a"));
    // Ids 2 and 3 are spent, so "a" comes back as 4; destroyed ids are never reused, a second
    // destroy fails, and id 3 then reads as an empty name.
    EXPECT_EQ(registry.registerAttribute("a"), id(4));
    EXPECT_TRUE(registry.destroyAttribute(id(3)));
    EXPECT_FALSE(registry.destroyAttribute(id(3)));
    EXPECT_EQ(nameOf(registry, id(3)), "");
}

TEST(AttributeRegistry, MissesReportTheBadValues) {
    AttributeRegistry registry;
    registry.registerAttribute("a");
    // On a miss idFromAttribute overwrites 77 with the bad id, and attributeFromId empties
    // "stale".
    AttributeId found(77);
    EXPECT_FALSE(registry.idFromAttribute("unknown", found));
    EXPECT_EQ(found, AttributeId::badId());
    std::string name = "stale";
    EXPECT_FALSE(registry.attributeFromId(id(9), name));
    EXPECT_EQ(name, "");
}

TEST(AttributeRegistry, TheEmptyNameIsFoundByNameButNotById) {
    AttributeRegistry registry;
    // The empty name takes id 2 and is found by name, but lookup or rename by id 2 fails as if it
    // had no name.
    const AttributeId empty = registry.registerAttribute("");
    EXPECT_EQ(empty, id(2));
    AttributeId found;
    EXPECT_TRUE(registry.idFromAttribute("", found));
    EXPECT_EQ(found, id(2));
    std::string name;
    EXPECT_FALSE(registry.attributeFromId(empty, name));
    EXPECT_FALSE(registry.modifyAttribute(empty, "named"));  // counts as having no name
}

TEST(AttributeRegistry, RenamingKeepsTheIdAndRefusesNamesInUse) {
    AttributeRegistry registry;
    const AttributeId a = registry.registerAttribute("a");
    const AttributeId b = registry.registerAttribute("b");
    // Renaming to a name in use, to the current name or for unknown id 40 fails and keeps both
    // names; a successful rename keeps the id and frees the old name.
    EXPECT_FALSE(registry.modifyAttribute(a, "b"));
    EXPECT_FALSE(registry.modifyAttribute(a, "a"));
    EXPECT_EQ(nameOf(registry, a), "a");
    EXPECT_EQ(nameOf(registry, b), "b");
    EXPECT_FALSE(registry.modifyAttribute(id(40), "c"));
    EXPECT_TRUE(registry.modifyAttribute(a, "c"));
    EXPECT_EQ(nameOf(registry, a), "c");
    AttributeId found;
    EXPECT_FALSE(registry.idFromAttribute("a", found));
    EXPECT_TRUE(registry.idFromAttribute("c", found));
    EXPECT_EQ(found, a);
}

TEST(AttributeRegistry, MergeChangesNothing) {
    AttributeRegistry registry;
    AttributeRegistry other;
    registry.registerAttribute("a");
    other.registerAttribute("b");
    // Merge reports false, "b" is not brought across, and the next id is still 3.
    EXPECT_FALSE(registry.mergeAttributes(other));
    AttributeId found;
    EXPECT_FALSE(registry.idFromAttribute("b", found));
    EXPECT_EQ(registry.registerAttribute("c"), id(3));
}

TEST(AttributeRegistry, AClearedRegistryFailsEverything) {
    AttributeRegistry registry;
    registry.registerAttribute("a");
    registry.clear();
    // After clear even registration returns the bad id. Unlike a miss on a live registry,
    // idFromAttribute leaves found at 55, while attributeFromId still empties the name.
    EXPECT_EQ(registry.registerAttribute("b"), AttributeId::badId());
    std::string name = "stale";
    EXPECT_FALSE(registry.attributeFromId(id(2), name));
    EXPECT_EQ(name, "");
    AttributeId found(55);
    EXPECT_FALSE(registry.idFromAttribute("a", found));
    EXPECT_EQ(found, id(55));
    EXPECT_FALSE(registry.modifyAttribute(id(2), "c"));
    EXPECT_FALSE(registry.destroyAttribute(id(2)));
    EXPECT_FALSE(registry.destroyAttribute("a"));
    AttributeRegistry other;
    EXPECT_FALSE(registry.mergeAttributes(other));
    EXPECT_FALSE(other.mergeAttributes(registry));
    const AttributeRegistry copy(registry);
    EXPECT_FALSE(copy.idFromAttribute("a", found));
}

TEST(AttributeRegistry, CopiesAreIndependent) {
    AttributeRegistry registry;
    registry.registerAttribute("a");
    AttributeRegistry copy(registry);
    registry.registerAttribute("b");
    // Each side hands out 3 to its own next name, so the copy shares no later state with the
    // original.
    EXPECT_EQ(copy.registerAttribute("c"), id(3));
    EXPECT_EQ(nameOf(copy, id(2)), "a");
    EXPECT_EQ(nameOf(registry, id(3)), "b");
}

TEST(AttributeRegistry, IdsRunOutAtTheMaximumAndStayOut) {
    AttributeRegistry registry;
    // 65532 names take ids 2 to 65533; the next would be 65534, maxId, and is refused.
    for (unsigned int n = 2; n <= 65533; ++n)
        ASSERT_EQ(registry.registerAttribute(std::to_string(n)),
                  id(static_cast<unsigned short>(n)));
    EXPECT_EQ(registry.registerAttribute("last"), AttributeId::badId());
    ASSERT_TRUE(registry.destroyAttribute(id(2)));
    // Past the maximum the counter must not wrap round to the low ids.
    for (int n = 0; n < 10; ++n)
        EXPECT_EQ(registry.registerAttribute("again" + std::to_string(n)), AttributeId::badId())
            << n;
    // Id 1 was never issued and id 2 was destroyed, so neither gained a name from the retries.
    EXPECT_EQ(nameOf(registry, id(1)), "");
    EXPECT_EQ(nameOf(registry, id(2)), "");
}

TEST_F(AttributeManagerTest, MakesARegistryPerDatasetOnFirstUse) {
    AttributeId found(9);
    // A lookup on a dataset with no registry fails, leaves found at 9 and creates nothing; each
    // dataset's first registration creates its own registry, starting at id 2.
    EXPECT_FALSE(manager.idFromAttribute(DatasetId(1), "a", found));
    EXPECT_EQ(found, id(9));
    EXPECT_EQ(kxCore::TestAccess::attributeRegistryCount(), 0u);
    EXPECT_EQ(manager.registerAttribute(DatasetId(1), "a"), id(2));
    EXPECT_EQ(manager.registerAttribute(DatasetId(2), "b"), id(2));
    EXPECT_EQ(manager.registerAttribute(DatasetId(1), "b"), id(3));
    EXPECT_EQ(kxCore::TestAccess::attributeRegistryCount(), 2u);
    EXPECT_TRUE(manager.idFromAttribute(DatasetId(1), "b", found));
    EXPECT_EQ(found, id(3));
    std::string name = "stale";
    EXPECT_TRUE(manager.attributeFromId(DatasetId(2), id(2), name));
    EXPECT_EQ(name, "b");
}

TEST_F(AttributeManagerTest, DatasetsWithoutARegistryFail) {
    manager.registerAttribute(DatasetId(1), "a");
    std::string name = "stale";
    // Every call on dataset 3, on either side of a merge, fails without creating a registry, so
    // the count stays 1.
    EXPECT_FALSE(manager.attributeFromId(DatasetId(3), id(2), name));
    EXPECT_EQ(name, "");
    EXPECT_FALSE(manager.modifyAttribute(DatasetId(3), id(2), "b"));
    EXPECT_FALSE(manager.destroyAttribute(DatasetId(3), id(2)));
    EXPECT_FALSE(manager.destroyAttribute(DatasetId(3), "a"));
    EXPECT_FALSE(manager.mergeAttributes(DatasetId(3), DatasetId(1)));
    EXPECT_FALSE(manager.mergeAttributes(DatasetId(1), DatasetId(3)));
    EXPECT_EQ(kxCore::TestAccess::attributeRegistryCount(), 1u);
}

TEST_F(AttributeManagerTest, ForwardsChangesToTheDatasetsRegistry) {
    manager.registerAttribute(DatasetId(1), "a");
    manager.registerAttribute(DatasetId(2), "b");
    // Renaming in dataset 1 leaves dataset 2 alone, and merging 2 with 1 brings no name across.
    EXPECT_TRUE(manager.modifyAttribute(DatasetId(1), id(2), "c"));
    std::string name;
    EXPECT_TRUE(manager.attributeFromId(DatasetId(1), id(2), name));
    EXPECT_EQ(name, "c");
    EXPECT_FALSE(manager.mergeAttributes(DatasetId(2), DatasetId(1)));
    AttributeId found;
    EXPECT_FALSE(manager.idFromAttribute(DatasetId(1), "b", found));
    // Destroying "c" frees id 2 in dataset 1 only, so a second destroy there fails while dataset
    // 2's id 2 still goes.
    EXPECT_TRUE(manager.destroyAttribute(DatasetId(1), "c"));
    EXPECT_FALSE(manager.destroyAttribute(DatasetId(1), id(2)));
    EXPECT_TRUE(manager.destroyAttribute(DatasetId(2), id(2)));
}

TEST_F(AttributeManagerTest, ClearStartsTheDatasetAfresh) {
    manager.registerAttribute(DatasetId(4), "a");
    manager.registerAttribute(DatasetId(4), "b");
    // Clearing through the manager lets numbering restart at 2, unlike a cleared registry, which
    // refuses every registration.
    manager.clear(DatasetId(4));
    manager.clear(DatasetId(5));  // no registry: nothing happens
    std::string name = "stale";
    EXPECT_FALSE(manager.attributeFromId(DatasetId(4), id(2), name));
    EXPECT_EQ(manager.registerAttribute(DatasetId(4), "b"), id(2));
}
