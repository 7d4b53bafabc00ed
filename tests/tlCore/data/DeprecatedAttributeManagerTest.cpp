/*
 * Tests a facade that forwards attribute and attribute-group requests to one dataset set as
 * current, or to every dataset when a request passes true as its last flag, checking each result
 * against the DataManager and the dataset objects themselves. Without a current dataset, reads
 * come back empty, false or Bad_Attr_Mask, though "All" is still listed as a group. Every
 * attribute gets one bit of a mask in creation order, so the fixture's three attributes are 1, 2
 * and 4. The last tests read group labels through the current dataset from DataDisplayParams and
 * kxTokenList rows.
 */
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/core/CoreReset.h"
#include "tests/support/core/MessageScript.h"
#include "tests/tlCore/data/DataFixtures.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/DataDisplayParams.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/DeprecatedAttributeManager.h"
#include "tlCore/files/kxTokenList.h"

using namespace dataFixtures;
using kxCore::Bad_Attr_Mask;
using kxCore::Data;
using kxCore::DataManager;
using kxCore::DatasetId;
using kxCore::DeprecatedAttributeManager;
using testSupport::MessageScript;
using Labels = std::list<std::string>;
using Masks = std::vector<unsigned int>;

namespace {

// Holds references to the two singletons, so every test works on the same facade and manager
// objects.
class DeprecatedAttributeManagerTest : public testSupport::CleanCoreTest {
protected:
    DeprecatedAttributeManager& facade = DeprecatedAttributeManager::instance();
    DataManager& manager = DataManager::instance();

    // The id is filled in by createDataset, which is expected to return 1; the dataset is then
    // looked up by that id.
    DataManager::DatasetPtr create() {
        DatasetId id;
        EXPECT_EQ(manager.createDataset(id, "", false, DatasetId()), 1);
        return manager.getDatasetFromId(id);
    }

    // A current dataset with the attributes sandstone (1), shale (2) and
    // folded (4) and the group "Rock" of the first two.
    DataManager::DatasetPtr current() {
        const auto data = create();
        data->createAttribute("sandstone");
        data->createAttribute("shale");
        data->createAttribute("folded");
        data->createAttributeGroup("Rock", {"sandstone", "shale"});
        // Set as current only after the attributes and group exist, so facade reads see all three
        // attributes.
        facade.setCurrDataset(data);
        return data;
    }
};

}  // namespace

TEST_F(DeprecatedAttributeManagerTest, WithoutACurrentDataset) {
    EXPECT_EQ(facade.getAttributeCount(), 0u);
    EXPECT_EQ(facade.getAttributeGroupCount(), 0u);
    EXPECT_EQ(facade.getAttributeIndexMask({"a"}), Bad_Attr_Mask);
    EXPECT_EQ(facade.getAttributeGroupIndexMask("All"), Bad_Attr_Mask);
    // A failing label read leaves the output list as it was, as the check below shows.
    Labels out = {"kept"};
    EXPECT_FALSE(facade.enumerateAttributes(out));
    EXPECT_FALSE(facade.getAttributesFromGroup("All", out));
    EXPECT_EQ(out, (Labels{"kept"}));
    // Unlike the reads above, the overload taking a data item empties the list even though it
    // fails.
    EXPECT_FALSE(facade.enumerateAttributes(*plane(1, 2), out));
    EXPECT_TRUE(out.empty());
    // The mask overload also empties its output when it fails.
    Masks masks = {1, 2};
    EXPECT_FALSE(facade.enumerateAttributes(masks, {"a"}));
    EXPECT_TRUE(masks.empty());
    // Listing groups succeeds with no dataset and replaces the stale contents with "All" alone.
    out = {"stale"};
    EXPECT_TRUE(facade.enumerateAttributeGroups(out));
    EXPECT_EQ(out, (Labels{"All"}));
    std::string text = "x";
    // With nothing to read, no label text is appended.
    facade.getAttributesFromGroup(1, "All", text);
    EXPECT_EQ(text, "x");

    EXPECT_FALSE(facade.createAttribute("a", false));
    EXPECT_FALSE(facade.createAttributes({}, false));
    EXPECT_FALSE(facade.createAttributeGroup("G", {"a"}, false));
    EXPECT_FALSE(facade.linkAttributesToSingle({"a"}, *plane(1, 2), true));
    // Destroying with nothing to act on reports success, while creating, linking and modifying
    // report failure.
    EXPECT_TRUE(facade.destroyAttribute("a", false));
    EXPECT_TRUE(facade.destroyAttributes({"a"}, false));
    EXPECT_TRUE(facade.destroyAttributeGroup("G", false));
    EXPECT_TRUE(facade.destroyAttributeGroups({"G"}, false));
    EXPECT_FALSE(facade.modifyAttribute("a", "b", false));
    EXPECT_FALSE(facade.modifyAttributeGroup("G", "H", false));
}

TEST_F(DeprecatedAttributeManagerTest, ReadingTheCurrentDataset) {
    const auto data = current();
    EXPECT_EQ(facade.getAttributeCount(), 3u);
    // Two groups, because "All" is counted alongside "Rock".
    EXPECT_EQ(facade.getAttributeGroupCount(), 2u);
    Labels out;
    EXPECT_TRUE(facade.enumerateAttributes(out));
    // Labels come back in alphabetical order, not in creation order.
    EXPECT_EQ(out, (Labels{"folded", "sandstone", "shale"}));
    EXPECT_TRUE(facade.enumerateAttributeGroups(out));
    EXPECT_EQ(out, (Labels{"All", "Rock"}));
    EXPECT_TRUE(facade.getAttributesFromGroup("Rock", out));
    EXPECT_EQ(out, (Labels{"sandstone", "shale"}));
    // Rock holds sandstone (1) and shale (2), so its mask is 1 | 2 = 3.
    EXPECT_EQ(facade.getAttributeGroupIndexMask("Rock"), 3u);
    // Unknown labels are skipped: folded (4) | shale (2) = 6.
    EXPECT_EQ(facade.getAttributeIndexMask({"folded", "unknown", "shale"}), 6u);
    // If no label is known, the result is Bad_Attr_Mask rather than 0.
    EXPECT_EQ(facade.getAttributeIndexMask({"unknown"}), Bad_Attr_Mask);
    EXPECT_EQ(data->getAttributeCount(), 3u);  // nothing was created

    // The mask list is replaced, one entry per label in the same order; an unknown or empty label
    // yields Bad_Attr_Mask.
    Masks masks = {9};
    EXPECT_TRUE(facade.enumerateAttributes(masks, {"shale", "unknown", ""}));
    EXPECT_EQ(masks, (Masks{2, Bad_Attr_Mask, Bad_Attr_Mask}));
    // An empty label list fails and leaves the list empty.
    EXPECT_FALSE(facade.enumerateAttributes(masks, {}));
    EXPECT_TRUE(masks.empty());

    const auto item = data->addData(plane(1, 2));
    // 4 | 1 sets folded and sandstone, which are listed sorted, replacing the stale entry.
    item->data()->setAttributes(4 | 1);
    out = {"stale"};
    EXPECT_TRUE(facade.enumerateAttributes(*item, out));
    EXPECT_EQ(out, (Labels{"folded", "sandstone"}));
}

// The mask overload appends the labels of the group's members whose bits are set in the mask,
// joined by ", ".
TEST_F(DeprecatedAttributeManagerTest, GroupLabelsAreAppendedAsOneText) {
    current();
    std::string text = "Rock: ";
    // 1 | 2 | 4 covers both Rock members, so both are appended after the existing prefix.
    facade.getAttributesFromGroup(1 | 2 | 4, "Rock", text);
    EXPECT_EQ(text, "Rock: sandstone, shale");
    text.clear();
    // Of 2 | 4, only shale (2) is in Rock; folded (4) is not a member.
    facade.getAttributesFromGroup(2 | 4, "Rock", text);
    EXPECT_EQ(text, "shale");
    // None of these three appends anything: a Bad_Attr_Mask mask, a mask with no bit of Rock's
    // members, and an unknown group.
    facade.getAttributesFromGroup(Bad_Attr_Mask, "All", text);
    facade.getAttributesFromGroup(4, "Rock", text);
    facade.getAttributesFromGroup(1, "Nothing", text);
    EXPECT_EQ(text, "shale");
}

TEST_F(DeprecatedAttributeManagerTest, ChangingTheCurrentDataset) {
    const auto data = current();
    EXPECT_TRUE(facade.createAttribute("joint", false));
    EXPECT_TRUE(data->attributes().hasAttr("joint"));

    // Stops at the duplicate; the label before it stays.
    MessageScript::instance().queueAnswer(1);  // Ok
    EXPECT_FALSE(facade.createAttributes({"new", "shale", "new2"}, false));
    EXPECT_TRUE(data->attributes().hasAttr("new"));
    EXPECT_FALSE(data->attributes().hasAttr("new2"));
    // Exactly one message was shown, by the dataset, and the queued Ok answered it.
    EXPECT_EQ(MessageScript::instance().shown().size(), 1u);  // the dataset showed the failure
    // With a current dataset an empty list succeeds, unlike the false returned when there is none.
    EXPECT_TRUE(facade.createAttributes({}, false));

    // A group with no members is refused.
    EXPECT_FALSE(facade.createAttributeGroup("Empty", {}, false));
    EXPECT_TRUE(facade.createAttributeGroup("Hard", {"joint"}, false));
    // A group of one attribute has that attribute's mask.
    EXPECT_EQ(data->getAttributeGroupIndexMask("Hard"), data->getAttributeIndexMask("joint"));

    const auto item = data->addData(plane(1, 2));
    item->data()->setAttributes(4);
    // With false the link adds to the existing bits: folded (4) | sandstone (1) = 5.
    EXPECT_TRUE(facade.linkAttributesToSingle({"sandstone"}, *item, false));
    EXPECT_EQ(item->data()->getAttributes().get(), 5u);
    // With true the link replaces the bits, leaving shale (2) alone.
    EXPECT_TRUE(facade.linkAttributesToSingle({"shale"}, *item, true));
    EXPECT_EQ(item->data()->getAttributes().get(), 2u);

    // A given dataset, current or not.
    const auto other = create();
    // The overload taking a dataset writes only to that dataset, whether or not it is current.
    EXPECT_TRUE(facade.createAttribute(*other, "elsewhere"));
    EXPECT_TRUE(other->attributes().hasAttr("elsewhere"));
    EXPECT_FALSE(data->attributes().hasAttr("elsewhere"));
}

TEST_F(DeprecatedAttributeManagerTest, RequestsOnAllDatasets) {
    const auto a = current();
    const auto b = create();
    b->createAttribute("shale");
    b->createAttributeGroup("Rock", {"shale"});
    const auto c = create();
    // b's item is tagged with b's own shale bit, so destroying shale later must clear it.
    const auto item = b->addData(line(1, 2));
    item->data()->setAttributes(b->getAttributeIndexMask("shale"));

    // With true, every dataset holding the label is renamed; c has no attributes and is left
    // alone, and the call still succeeds.
    EXPECT_TRUE(facade.modifyAttribute("shale", "mudstone", true));
    EXPECT_TRUE(a->attributes().hasAttr("mudstone"));
    EXPECT_TRUE(b->attributes().hasAttr("mudstone"));
    EXPECT_EQ(c->getAttributeCount(), 0u);
    EXPECT_TRUE(facade.modifyAttributeGroup("Rock", "Stone", true));
    EXPECT_TRUE(b->attributes().hasAttrGroup("Stone"));

    // Destroying an attribute also clears its bit on data items that carried it.
    EXPECT_TRUE(facade.destroyAttribute("mudstone", true));
    EXPECT_FALSE(a->attributes().hasAttr("mudstone"));
    EXPECT_FALSE(b->attributes().hasAttr("mudstone"));
    EXPECT_EQ(item->data()->getAttributes().get(), 0u);
    EXPECT_TRUE(facade.destroyAttributeGroups({"Stone"}, true));
    EXPECT_FALSE(a->attributes().hasAttrGroup("Stone"));
    EXPECT_FALSE(b->attributes().hasAttrGroup("Stone"));

    // Only the current one without the flag; its answer is returned.
    b->createAttribute("folded");
    // b still holds folded, which shows that only the current dataset acted.
    EXPECT_TRUE(facade.destroyAttributes({"folded"}, false));
    EXPECT_FALSE(a->attributes().hasAttr("folded"));
    EXPECT_TRUE(b->attributes().hasAttr("folded"));
    // An unknown label fails, and that answer is what the facade returns.
    EXPECT_FALSE(facade.modifyAttribute("unknown", "x", false));
    EXPECT_TRUE(facade.modifyAttribute("sandstone", "arkose", false));
    // Destroying "All" succeeds, but the group is kept.
    EXPECT_TRUE(facade.destroyAttributeGroup("All", true));  // "All" stays
    EXPECT_TRUE(a->attributes().hasAttrGroup("All"));
    // None of these requests showed a message.
    EXPECT_TRUE(MessageScript::instance().shown().empty());
}

TEST_F(DeprecatedAttributeManagerTest, TheCurrentDatasetOutlivesItsDeletion) {
    const auto data = current();
    // The facade keeps its own shared reference, so the dataset stays alive and readable after the
    // manager deletes it.
    std::weak_ptr<Data> held = data;
    manager.deleteDataset(data->getDatasetId());
    EXPECT_FALSE(held.expired());
    EXPECT_EQ(facade.getAttributeCount(), 3u);
    // Passing nullptr drops that reference, and reads return to the empty results.
    facade.setCurrDataset(nullptr);
    EXPECT_EQ(facade.getAttributeCount(), 0u);
}

TEST_F(DeprecatedAttributeManagerTest, DisplayGroupsComeFromTheCurrentDataset) {
    kxCore::DataDisplayParams params;
    // Without a dataset only "All" is listed, and without a mask it gets no column.
    EXPECT_TRUE(params.initDisplayGroups());
    // The map exists even when it holds no keys.
    ASSERT_NE(params.getGroupMap(), nullptr);
    std::list<unsigned int> keys;
    params.getGroupMap()->enumerateKeys(keys);
    EXPECT_TRUE(keys.empty());

    const auto data = current();
    // Zeta's only member is unknown, so its mask is Bad_Attr_Mask and it is skipped.
    data->createAttributeGroup("Zeta", {"unknown"});  // no mask: no column
    EXPECT_EQ(data->getAttributeGroupIndexMask("Zeta"), Bad_Attr_Mask);
    EXPECT_TRUE(params.initDisplayGroups());
    params.getGroupMap()->enumerateKeys(keys);
    // Keys start at 101 and follow the order groups are listed; Zeta, which would sort after Rock,
    // gets no 103.
    EXPECT_EQ(keys, (std::list<unsigned int>{101, 102}));
    EXPECT_EQ(params.getGroupMap()->propertyFromKey(101), "All");
    EXPECT_EQ(params.getGroupMap()->propertyFromKey(102), "Rock");
}

TEST_F(DeprecatedAttributeManagerTest, DataWindowRowsShowGroupLabelsOfTheCurrentDataset) {
    const auto data = current();
    kxCore::DataDisplayParams display;
    ASSERT_TRUE(display.initDisplayGroups());
    // Columns are the item type, then the Rock and All group labels.
    display.setDisplayTokenOrder({"Type", "Rock", "All"});
    const auto item = data->addData(plane(10, 20));
    // With all three bits set, Rock shows its two members and All shows every attribute, sorted.
    item->data()->setAttributes(1 | 2 | 4);
    kxCore::DataStruct record;
    item->get(record);

    kxCore::kxTokenList row(kxCore::kxTokenList::Output_Tokens);
    row.init(display, record, *item->tokens(), "", 0);
    EXPECT_EQ(row[0].get(), "Plane");
    EXPECT_EQ(row[1].get(), "sandstone, shale");
    EXPECT_EQ(row[2].get(), "folded, sandstone, shale");

    // Without a current dataset the group columns stay empty.
    facade.setCurrDataset(nullptr);
    kxCore::kxTokenList bare(kxCore::kxTokenList::Output_Tokens);
    bare.init(display, record, *item->tokens(), "", 0);
    EXPECT_EQ(bare[0].get(), "Plane");
    EXPECT_TRUE(bare[1].empty());
    EXPECT_TRUE(bare[2].empty());
}
