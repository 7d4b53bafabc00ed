/*
 * Tests the attribute, attribute group and station calls of Data. Each attribute label gets one
 * bit of a mask, and each data item stores the OR of the bits of the labels linked to it. Groups
 * map a name to a mask, and a group "All" is already there. Calls that fail or need a choice show
 * a modal box through MessageScript, so each test queues the answers it expects and checks the
 * title, text and buttons of each box shown.
 */
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "tests/support/core/CoreReset.h"
#include "tests/support/core/MessageScript.h"
#include "tests/tlCore/data/DataFixtures.h"
#include "tlCore/data/Data.h"

using namespace dataFixtures;
using kxCore::Bad_Attr_Mask;
using kxCore::Data;
using kxCore::DataStruct;
using kxCore::GeoData;
using kxCore::StationList;
using testSupport::MessageScript;
using Labels = std::list<std::string>;

namespace {

// Each test starts from a clean core and a fresh dataset, so the first label created takes bit 1.
class DataAttributesTest : public testSupport::CleanCoreTest {
protected:
    MessageScript& script = MessageScript::instance();
    Data data = dataset();

    // Gives the bit of one label, or Bad_Attr_Mask when the label is unknown.
    unsigned int mask(const std::string& label) const { return data.getAttributeIndexMask(label); }
    static unsigned int maskOf(const GeoData& item) { return item.data()->getAttributes().get(); }
    Labels labelsOf(const GeoData& item) const {
        Labels labels;
        // Labels come back sorted by byte value, whatever order they were linked in, so upper case
        // precedes lower, e.g. M before known.
        data.getAttributeStrings(item, labels);
        return labels;
    }
};

}  // namespace

TEST_F(DataAttributesTest, QueriesReadTheList) {
    ASSERT_TRUE(data.createAttribute("b"));
    ASSERT_TRUE(data.createAttribute("a"));
    // An unknown label in a group's list is skipped rather than failing the call, so G holds only
    // a's bit.
    ASSERT_TRUE(data.createAttributeGroup("G", {"a", "unknown"}));
    EXPECT_EQ(data.getAttributeCount(), 2u);
    EXPECT_EQ(data.getAttributeGroupCount(), 2u);
    Labels out;
    // The bool picks the list: false gives attribute labels, true gives group names, All among
    // them.
    ASSERT_TRUE(data.getAttributeStrings(out, false));
    EXPECT_EQ(out, (Labels{"a", "b"}));
    ASSERT_TRUE(data.getAttributeStrings(out, true));
    EXPECT_EQ(out, (Labels{"All", "G"}));
    EXPECT_EQ(data.getAttributeGroupIndexMask("G"), mask("a"));
    EXPECT_EQ(data.getAttributeGroupIndexMask("nope"), Bad_Attr_Mask);
    ASSERT_TRUE(data.getAttributeGroups(out, "a"));
    EXPECT_EQ(out, (Labels{"All", "G"}));
    ASSERT_TRUE(data.getAttributesInGroup("G", out));
    EXPECT_EQ(out, (Labels{"a"}));
    ASSERT_TRUE(data.getAttrLabelsFromGroup(mask("a") | mask("b"), "All", out));
    EXPECT_EQ(out, (Labels{"a", "b"}));

    // A list of labels gives the OR of the known ones and skips the rest; with none known, or an
    // empty label, the result is Bad_Attr_Mask.
    EXPECT_EQ(data.getAttributeIndexMask(Labels{"a", "x", "b"}), mask("a") | mask("b"));
    EXPECT_EQ(data.getAttributeIndexMask(Labels{"x", ""}), Bad_Attr_Mask);
    EXPECT_EQ(data.getAttributeIndexMask(""), Bad_Attr_Mask);
    // None of the queries created an attribute or showed a box.
    EXPECT_EQ(data.getAttributeCount(), 2u);  // nothing was created
    EXPECT_TRUE(script.shown().empty());
}

TEST_F(DataAttributesTest, FailuresToCreateAreShown) {
    ASSERT_TRUE(data.createAttribute("A"));
    // The duplicate label fails. Its box takes one queued answer, and its text gives the general
    // error, the cause and the label on separate lines.
    script.queueAnswer(1);  // Ok
    EXPECT_FALSE(data.createAttribute("A"));
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].title, "Attribute error");
    EXPECT_EQ(script.shown()[0].message,
              "Error creating new data attribute\nDuplicate attribute label\nError creating "
              "attribute :\nA");
    EXPECT_EQ(script.shown()[0].buttons, "Ok");

    ASSERT_TRUE(data.createAttributeGroup("G", {"A"}));
    script.queueAnswer(1);
    // A duplicate group name fails even with an empty list of labels.
    EXPECT_FALSE(data.createAttributeGroup("G", {}));
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_EQ(script.shown()[1].title, "Error creating group");
    EXPECT_EQ(script.shown()[1].message, "Error creating attribute group\nDuplicate group name\nG");
}

TEST_F(DataAttributesTest, DestroyingAnAttributeClearsItsBitInEveryItem) {
    for (const char* label : {"a", "b", "c"}) {
        ASSERT_TRUE(data.createAttribute(label));
    }
    // Labels take bits in order of creation: a 1, b 2, c 4.
    ASSERT_EQ(mask("b"), 2u);
    ASSERT_EQ(mask("c"), 4u);
    const auto both = data.addData(plane(1, 1));
    const auto other = data.addData(plane(2, 2));
    // 6 is b and c, so destroying c must clear bit 4 and leave 2; other holds only a's bit 1,
    // which stays.
    both->data()->setAttributes(6);
    other->data()->setAttributes(1);

    EXPECT_TRUE(data.destroyAttribute("c"));
    EXPECT_EQ(maskOf(*both), 2u);
    EXPECT_EQ(maskOf(*other), 1u);
    // The freed bit goes to the next attribute, which no item carries.
    ASSERT_TRUE(data.createAttribute("d"));
    EXPECT_EQ(mask("d"), 4u);
    EXPECT_FALSE(data.hasAttribute(*both, "d"));

    EXPECT_FALSE(data.destroyAttribute("nope"));
    // destroyAttributes succeeds although one label is unknown; clearing both remaining bits
    // leaves the item with no attributes.
    EXPECT_TRUE(data.destroyAttributes({"a", "nope", "b"}));
    EXPECT_EQ(maskOf(*both), 0u);
    EXPECT_FALSE(both->data()->hasAttributes());
    EXPECT_TRUE(script.shown().empty());
}

TEST_F(DataAttributesTest, RenamingKeepsTheLinks) {
    ASSERT_TRUE(data.createAttribute("A"));
    const auto item = data.addData(plane(1, 1));
    ASSERT_TRUE(data.assignAttributesToSingle({"A"}, *item, true));
    // The rename keeps the bit, so the item reads back the new label without being touched.
    EXPECT_TRUE(data.modifyAttribute("A", "B"));
    EXPECT_EQ(labelsOf(*item), (Labels{"B"}));
    EXPECT_FALSE(data.hasAttribute(*item, "A"));
    EXPECT_TRUE(script.shown().empty());
}

TEST_F(DataAttributesTest, RenamingOntoAnExistingLabelAsksToMoveTheData) {
    struct Case {
        unsigned answer;
        Labels both, onlyA, attributes;
    };
    // Answer 6 merges A into B: items end up with B only and A is gone. Answer 7 changes nothing,
    // so both labels and all links stay.
    const Case cases[] = {
        {6, {"B"}, {"B"}, {"B"}},
        {7, {"A", "B"}, {"A"}, {"A", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Each case uses a fresh script and its own dataset, which hides the fixture's, so the
        // first case's merge cannot affect the second.
        script.reset();
        Data data = dataset();
        ASSERT_TRUE(data.createAttribute("A"));
        ASSERT_TRUE(data.createAttribute("B"));
        const auto labelsOf = [&data](const GeoData& item) {
            Labels labels;
            data.getAttributeStrings(item, labels);
            return labels;
        };
        const auto both = data.addData(plane(1, 1));
        const auto onlyA = data.addData(plane(2, 2));
        const auto onlyB = data.addData(plane(3, 3));
        data.assignAttributesToSingle({"A", "B"}, *both, true);
        data.assignAttributesToSingle({"A"}, *onlyA, true);
        data.assignAttributesToSingle({"B"}, *onlyB, true);
        script.queueAnswer(c.answer);

        // modifyAttribute returns true whichever answer is given.
        EXPECT_TRUE(data.modifyAttribute("A", "B"));
        ASSERT_EQ(script.shown().size(), 1u);
        EXPECT_EQ(script.shown()[0].title, "Modify attribute");
        EXPECT_EQ(script.shown()[0].message,
                  "Attribute already in use.\n  Do you want to continue?\nData linked to ' A ' "
                  "will be linked to ' B '");
        EXPECT_EQ(script.shown()[0].buttons, "YesNo");
        EXPECT_EQ(labelsOf(*both), c.both);
        EXPECT_EQ(labelsOf(*onlyA), c.onlyA);
        EXPECT_EQ(labelsOf(*onlyB), (Labels{"B"}));
        Labels all;
        data.getAttributeStrings(all, false);
        EXPECT_EQ(all, c.attributes);
    }
}

// Labels have no length limit: a question quotes them whole, however long,
// rather than cut to the size of a message buffer.
TEST_F(DataAttributesTest, QuestionsQuoteLongLabelsWhole) {
    // 600 and 700 characters, far longer than the question text around them.
    const std::string oldLabel(600, 'a');
    const std::string newLabel(700, 'b');
    ASSERT_TRUE(data.createAttribute(oldLabel));
    ASSERT_TRUE(data.createAttribute(newLabel));
    script.queueAnswer(7);
    EXPECT_TRUE(data.modifyAttribute(oldLabel, newLabel));
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].message,
              "Attribute already in use.\n  Do you want to continue?\nData linked to ' " +
                  oldLabel + " ' will be linked to ' " + newLabel + " '");

    // An 800-character unknown label is offered for import; answer 6 accepts it, so it is created
    // and linked to item 0.
    const std::string found(800, 'c');
    data.addData(plane(1, 1));
    Labels labels{found};
    std::list<std::string> declined;
    script.queueAnswer(6);
    data.linkAttributesToCurrent(labels, declined, true, true);
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_EQ(script.shown()[1].message,
              "New attribute found: <" + found + ">\n\nDo you want to import this attribute?");
    EXPECT_EQ(labelsOf(*data.getSpecificData(0u)), (Labels{found}));
}

TEST_F(DataAttributesTest, RenamingToTheSameLabelChangesNothing) {
    ASSERT_TRUE(data.createAttribute("A"));
    const auto item = data.addData(plane(1, 1));
    data.assignAttributesToSingle({"A"}, *item, true);
    // Renaming a label onto itself succeeds at once, with no question and no new attribute.
    EXPECT_TRUE(data.modifyAttribute("A", "A"));
    EXPECT_TRUE(script.shown().empty());
    EXPECT_EQ(labelsOf(*item), (Labels{"A"}));
    EXPECT_EQ(data.getAttributeCount(), 1u);
}

TEST_F(DataAttributesTest, AFailedRenameIsShownAndReportedAsFailure) {
    ASSERT_TRUE(data.createAttribute("A"));
    script.queueAnswer(1);  // Ok
    // An empty new label fails with a box and A keeps bit 1; an unknown old label fails with no
    // second box.
    EXPECT_FALSE(data.modifyAttribute("A", ""));
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].title, "Modify attribute");
    EXPECT_EQ(script.shown()[0].message, "An error occurred modifying an attribute");
    EXPECT_EQ(script.shown()[0].buttons, "Ok");
    EXPECT_EQ(mask("A"), 1u);

    EXPECT_FALSE(data.modifyAttribute("nope", "B"));
    EXPECT_EQ(script.shown().size(), 1u);
}

TEST_F(DataAttributesTest, RenamingGroups) {
    ASSERT_TRUE(data.createAttribute("A"));
    ASSERT_TRUE(data.createAttributeGroup("G", {"A"}));
    ASSERT_TRUE(data.createAttributeGroup("H", {}));
    EXPECT_FALSE(data.modifyAttributeGroup("nope", "X"));
    EXPECT_TRUE(script.shown().empty());

    script.queueAnswer(1);  // Ok
    // Renaming onto an existing group name fails with a box, whereas the attribute rename above
    // asked instead.
    EXPECT_FALSE(data.modifyAttributeGroup("G", "H"));
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].title, "Modify attribute group");
    EXPECT_EQ(
        script.shown()[0].message,
        "Error creating attribute group\nDuplicate group name\nAttribute already in use :\nH");

    script.queueAnswer(1);
    // The built-in All group cannot be renamed.
    EXPECT_FALSE(data.modifyAttributeGroup("All", "Z"));
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_EQ(script.shown()[1].message, "An error occurred modifying an attribute group.");

    // A successful rename carries the group's mask to the new name and removes the old one.
    EXPECT_TRUE(data.modifyAttributeGroup("G", "K"));
    EXPECT_EQ(data.getAttributeGroupIndexMask("K"), mask("A"));
    EXPECT_EQ(data.getAttributeGroupIndexMask("G"), Bad_Attr_Mask);
    EXPECT_EQ(script.shown().size(), 2u);
}

TEST_F(DataAttributesTest, SettingAndDestroyingGroups) {
    ASSERT_TRUE(data.createAttribute("A"));
    ASSERT_TRUE(data.createAttribute("B"));
    ASSERT_TRUE(data.createAttributeGroup("G", {"A"}));
    // setAttributeGroup replaces a group's members rather than adding to them, so G holds only B's
    // bit.
    EXPECT_TRUE(data.setAttributeGroup("G", {"B"}));
    EXPECT_EQ(data.getAttributeGroupIndexMask("G"), mask("B"));
    EXPECT_FALSE(data.destroyAttributeGroup("nope"));
    EXPECT_TRUE(data.destroyAttributeGroups({"G", "nope"}));
    // Destroying G succeeds despite the unknown name and leaves one group, All.
    EXPECT_EQ(data.getAttributeGroupCount(), 1u);
    EXPECT_TRUE(script.shown().empty());
}

TEST_F(DataAttributesTest, LinkingLabelsToItems) {
    ASSERT_TRUE(data.createAttribute("A"));
    ASSERT_TRUE(data.createAttribute("B"));
    const auto item = data.addData(plane(1, 1));

    // With true the list replaces the item's labels, with false it adds to them; unknown labels
    // such as x are skipped.
    EXPECT_TRUE(data.assignAttributesToSingle({"A"}, *item, true));
    EXPECT_TRUE(data.assignAttributesToSingle({"B", "x"}, *item, false));
    EXPECT_EQ(labelsOf(*item), (Labels{"A", "B"}));
    EXPECT_TRUE(data.assignAttributesToSingle({}, *item, false));
    EXPECT_EQ(labelsOf(*item), (Labels{"A", "B"}));
    // An empty list with true clears the mask to 0, and the item then reports no attributes.
    EXPECT_TRUE(data.assignAttributesToSingle({}, *item, true));
    EXPECT_EQ(maskOf(*item), 0u);
    EXPECT_FALSE(item->data()->hasAttributes());

    // Unlike assignAttributesToSingle, assignAttributes creates the unknown label C and links it.
    EXPECT_TRUE(data.assignAttributes({"C", "A"}, *item, true));
    EXPECT_EQ(labelsOf(*item), (Labels{"A", "C"}));
    EXPECT_TRUE(data.assignAttributes({"unknown"}, *item, false));
    EXPECT_EQ(maskOf(*item), 0u);

    data.addData(plane(2, 2));
    // The call works on the item added last, index 1 here.
    EXPECT_TRUE(data.assignAttributesToCurrent({"B"}));
    EXPECT_EQ(labelsOf(*data.getSpecificData(1u)), (Labels{"B"}));
    EXPECT_TRUE(data.hasAttribute(*data.getSpecificData(1u), "B"));
    EXPECT_FALSE(data.hasAttribute(*data.getSpecificData(1u), "unknown"));
    EXPECT_FALSE(data.hasAttribute(*data.getSpecificData(1u), ""));

    Data emptyData = dataset();
    // A dataset with no items has no current item, so the call fails.
    EXPECT_FALSE(emptyData.assignAttributesToCurrent({"A"}));
    EXPECT_TRUE(script.shown().empty());
}

TEST_F(DataAttributesTest, ImportedLabelsAreAskedAboutOnce) {
    std::list<std::string> declined;
    ASSERT_TRUE(data.createAttribute("known"));
    data.addData(plane(1, 1));
    Labels labels{"known", "L", "M"};
    script.queueAnswer(7);  // L: no
    script.queueAnswer(6);  // M: yes
    // With the third and fourth arguments true, each unknown label raises one Yes/No box; a yes
    // creates and links it, a no adds it to declined, and known links without a box.
    data.linkAttributesToCurrent(labels, declined, true, true);
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_EQ(script.shown()[0].title, "Attribute import");
    EXPECT_EQ(script.shown()[0].message,
              "New attribute found: <L>\n\nDo you want to import this attribute?");
    EXPECT_EQ(script.shown()[0].buttons, "YesNo");
    EXPECT_EQ(declined, (Labels{"L"}));
    EXPECT_EQ(labelsOf(*data.getSpecificData(0u)), (Labels{"M", "known"}));

    data.addData(plane(2, 2));
    // L is now in declined, so this run asks nothing: M and known link to the new item and L stays
    // out.
    data.linkAttributesToCurrent(labels, declined, true, true);
    EXPECT_EQ(script.shown().size(), 2u);
    EXPECT_EQ(labelsOf(*data.getSpecificData(1u)), (Labels{"M", "known"}));

    // Without link the labels are created and no item changes.
    Labels fresh{"N"};
    data.linkAttributesToCurrent(fresh, declined, false, false);
    EXPECT_NE(mask("N"), Bad_Attr_Mask);
    EXPECT_EQ(labelsOf(*data.getSpecificData(1u)), (Labels{"M", "known"}));
}

TEST_F(DataAttributesTest, ImportingPastTheLastAttributeStops) {
    // 31 labels leave room for one more bit: new1 is created without asking, new2 raises the one
    // error box, and new3 raises no second box.
    for (int i = 0; i < 31; ++i) {
        ASSERT_TRUE(data.createAttribute("t" + std::to_string(i)));
    }
    data.addData(plane(1, 1));
    std::list<std::string> declined;
    Labels labels{"new1", "new2", "t0", "new3"};
    script.queueAnswer(1);  // Ok
    data.linkAttributesToCurrent(labels, declined, true, false);
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].title, "Attribute error");
    EXPECT_EQ(script.shown()[0].message,
              "Error creating new data attribute\nToo many existing attributes\nCannot auto import "
              "any more attributes");
    // A full list stops the new labels; the known ones after it still link.
    EXPECT_EQ(labelsOf(*data.getSpecificData(0u)), (Labels{"new1", "t0"}));
}

TEST_F(DataAttributesTest, Stations) {
    DataStruct record;
    // An empty station id is refused and nothing is attached.
    EXPECT_FALSE(data.initStationId("", record));
    EXPECT_FALSE(record.hasStationIdAttached());
    EXPECT_EQ(data.getNumStations(), 0u);

    EXPECT_TRUE(data.initStationId("S1", record));
    EXPECT_TRUE(record.hasStationIdAttached());
    const int index = record.getStationIndex();
    EXPECT_EQ(data.getStationIndexFromId("S1"), index);

    DataStruct again;
    // A second record given the same id gets the same index and is attached, but the call returns
    // false as no station was added.
    EXPECT_FALSE(data.initStationId("S1", again));
    EXPECT_EQ(again.getStationIndex(), index);
    EXPECT_TRUE(again.hasStationIdAttached());

    EXPECT_TRUE(data.initStationId("A0", record));
    std::vector<std::string> names;
    data.getStationIds(names);
    // Station ids come back in name order.
    EXPECT_EQ(names, (std::vector<std::string>{"A0", "S1"}));
    EXPECT_EQ(data.getNumStations(), 2u);
    EXPECT_EQ(data.getStationIndexFromId("nope"), StationList::badStationIndex());

    std::string name = "stale";
    data.getStationIdFromIndex(index, name);
    EXPECT_EQ(name, "S1");
    // An index with no station empties the output rather than leaving it as it was.
    data.getStationIdFromIndex(999, name);
    EXPECT_EQ(name, "");
}
