/*
 * Tests AttrGroup and AttrList, which give each named attribute one bit of a 32-bit mask and keep
 * named groups as masks over those bits. The list keeps a common group, "All", whose mask is the
 * union of the defined attributes. Creating an attribute takes the smallest free bit, destroying
 * one clears that bit from every group, and labels and group names come out in byte order. Errors
 * are thrown as int Error_Code values and read back through thrownCode. Failed lookups instead
 * return Bad_Attr_Mask or do nothing. TestAccess reaches the compatibility conversions and
 * insertions that work on bit indexes.
 */
#include <gtest/gtest.h>

#include <list>
#include <string>

#include "tests/support/core/TestAccess.h"
#include "tlCore/data/AttrGroup.h"
#include "tlCore/data/AttrList.h"
#include "tlCore/data/ErrorCodes.h"

namespace Error_Code = kxCore::Error_Code;

namespace {

// A prefix followed by a number, e.g. "G3".
std::string numbered(const char* prefix, int n) {
    std::string text(prefix);
    text += std::to_string(n);
    return text;
}

using kxCore::AttrList;
using kxCore::Bad_Attr_Mask;
using kxCore::TestAccess;
using Labels = std::list<std::string>;

// This is the bool overload of getAttrStrings: false gives attribute labels and true gives group
// names. Unsigned arguments select the mask overload used in LabelQueries.
Labels labels(const AttrList& list) {
    Labels out;
    list.getAttrStrings(out, false);
    return out;
}

Labels groupNames(const AttrList& list) {
    Labels out;
    list.getAttrStrings(out, true);
    return out;
}

// Runs f and gives the int code it throws, 0 when it throws nothing.
template <typename F>
int thrownCode(F f) {
    try {
        f();
    } catch (int code) {
        return code;
    }
    return 0;
}

// The 32 attributes a100 to a131 take every bit, leaving no free mask.
AttrList fullList() {
    AttrList list;
    for (int i = 0; i < 32; ++i) list.createAttr(numbered("a", 100 + i));
    return list;
}

}  // namespace

TEST(AttrGroup, MaskOperationsIgnoreTheBadMask) {
    // Bad_Attr_Mask itself is ignored by add, remove and set, so the group keeps 0x5 | 0x8 = 0xD.
    EXPECT_EQ(Bad_Attr_Mask, 666u);
    kxCore::AttrGroup group("Faults", 0x5);
    EXPECT_EQ(group.name(), "Faults");
    group.addAttrToGroup(0x8);
    EXPECT_EQ(group.getAttributes(), 0xDu);
    group.addAttrToGroup(Bad_Attr_Mask);
    group.removeAttrFromGroup(Bad_Attr_Mask);
    group.setAttributes(Bad_Attr_Mask);
    EXPECT_EQ(group.getAttributes(), 0xDu);
    group.removeAttrFromGroup(0x1);
    EXPECT_EQ(group.getAttributes(), 0xCu);
    EXPECT_TRUE(group.hasAttribute(0x4));
    EXPECT_FALSE(group.hasAttribute(0x1));
    // 666 | 4 = 670 keeps bit 0x2 from 666, so that bit reads as set. hasAttribute still refuses
    // the exact bad mask.
    group.setAttributes(Bad_Attr_Mask | 0x4);  // any other mask is taken as given
    EXPECT_TRUE(group.hasAttribute(0x2));
    EXPECT_FALSE(group.hasAttribute(Bad_Attr_Mask));
}

TEST(AttrList, NewListHoldsOnlyTheCommonGroup) {
    AttrList list;
    EXPECT_EQ(list.getAttrCount(), 0u);
    EXPECT_EQ(list.getAttrGroupCount(), 1u);
    EXPECT_EQ(groupNames(list), Labels{"All"});
    EXPECT_TRUE(list.attributesAvailable());
    // The common group starts with an empty mask. It is matched by name only, case-sensitively,
    // and its stored mask plays no part.
    EXPECT_EQ(list.getAttrGroupIndexMask("All"), 0u);
    EXPECT_EQ(AttrList::commonGroup(), "All");
    EXPECT_TRUE(list.isCommonGroup(kxCore::AttrGroup("All", 3)));
    EXPECT_FALSE(list.isCommonGroup(kxCore::AttrGroup("all", 3)));
}

TEST(AttrList, SmallestFreeMaskFirst) {
    AttrList list;
    // Each new attribute takes the lowest clear bit: 1, 2, then 4. Destroying b frees 2, which d
    // takes back before 8 is used.
    EXPECT_EQ(list.createAttr("a"), 1u);
    EXPECT_EQ(list.createAttr("b"), 2u);
    EXPECT_EQ(list.createAttr("c"), 4u);
    EXPECT_EQ(list.getAttrGroupIndexMask("All"), 7u);
    EXPECT_EQ(list.destroyAttr("b"), 2u);
    EXPECT_EQ(list.createAttr("d"), 2u);
    EXPECT_EQ(list.createAttr("e"), 8u);
}

TEST(AttrList, CreateChecksEmptyThenDuplicateThenFull) {
    AttrList list;
    list.createAttr("a");
    // The empty label is checked first, then duplicates. A failed create leaves the count at one.
    EXPECT_EQ(thrownCode([&] { list.createAttr(""); }), Error_Code::Empty_Attribute_Label);
    EXPECT_EQ(thrownCode([&] { list.createAttr("a"); }), Error_Code::Duplicate_Attribute_Label);
    EXPECT_EQ(list.getAttrCount(), 1u);

    AttrList full = fullList();
    EXPECT_EQ(full.getAttrCount(), 32u);
    EXPECT_FALSE(full.attributesAvailable());
    EXPECT_EQ(full.getAttrGroupIndexMask("All"), 0xFFFFFFFFu);
    // On a full list, an empty or existing label still reports its own code, so the full check
    // comes last.
    EXPECT_EQ(thrownCode([&] { full.createAttr("new"); }), Error_Code::Too_Many_Attributes);
    EXPECT_EQ(thrownCode([&] { full.createAttr(""); }), Error_Code::Empty_Attribute_Label);
    EXPECT_EQ(thrownCode([&] { full.createAttr("a100"); }), Error_Code::Duplicate_Attribute_Label);
    EXPECT_EQ(full.getAttrCount(), 32u);
}

TEST(AttrList, DestroyClearsTheBitInEveryGroup) {
    AttrList list;
    const unsigned a = list.createAttr("a");
    const unsigned b = list.createAttr("b");
    list.createAttrGroup("G1", a | b);
    list.createAttrGroup("G2", a);
    // Unknown and empty labels return 0 and change nothing.
    EXPECT_EQ(list.destroyAttr("unknown"), 0u);
    EXPECT_EQ(list.destroyAttr(""), 0u);
    EXPECT_EQ(list.getAttrCount(), 2u);
    EXPECT_EQ(list.destroyAttr("a"), a);
    // Destroying a clears bit a from All, G1 and G2. G2 keeps existing with an empty mask.
    EXPECT_EQ(list.getAttrGroupIndexMask("All"), b);
    EXPECT_EQ(list.getAttrGroupIndexMask("G1"), b);
    EXPECT_EQ(list.getAttrGroupIndexMask("G2"), 0u);
    EXPECT_FALSE(list.hasAttr("a"));
    EXPECT_EQ(list.getAttrIndexMask("a"), Bad_Attr_Mask);
    EXPECT_TRUE(list.hasAttrGroup("G2"));
}

TEST(AttrList, RenameKeepsTheMask) {
    AttrList list;
    list.createAttr("a");
    const unsigned b = list.createAttr("b");
    list.createAttrGroup("G", b);
    // Renaming keeps the bit, so group G, which holds b, now lists B2.
    list.modifyAttr("b", "B2");
    EXPECT_EQ(list.getAttrIndexMask("B2"), b);
    EXPECT_EQ(list.getAttrIndexMask("b"), Bad_Attr_Mask);
    Labels inGroup;
    list.getAttrStringsInGroup("G", inGroup);
    EXPECT_EQ(inGroup, Labels{"B2"});
    // An unknown or empty old label gives Attribute_Not_Available. After that check, an empty new
    // label and a new label already in use are each rejected with their own codes.
    EXPECT_EQ(thrownCode([&] { list.modifyAttr("zz", "y"); }), Error_Code::Attribute_Not_Available);
    EXPECT_EQ(thrownCode([&] { list.modifyAttr("", "y"); }), Error_Code::Attribute_Not_Available);
    EXPECT_EQ(thrownCode([&] { list.modifyAttr("a", ""); }), Error_Code::Empty_Attribute_Label);
    EXPECT_EQ(thrownCode([&] { list.modifyAttr("a", "B2"); }),
              Error_Code::Duplicate_Attribute_Label);
    // Byte order puts the upper-case B2 before a.
    EXPECT_EQ(labels(list), (Labels{"B2", "a"}));
}

TEST(AttrList, TenGroupsAtMost) {
    AttrList list;
    // All plus nine groups reaches the limit of ten.
    for (int i = 1; i <= 9; ++i) list.createAttrGroup(numbered("G", i), 0);
    EXPECT_EQ(list.getAttrGroupCount(), 10u);
    EXPECT_EQ(thrownCode([&] { list.createAttrGroup("G10", 0); }), Error_Code::Too_Many_Groups);
    // Empty and duplicate names keep their own codes even when no room is left.
    EXPECT_EQ(thrownCode([&] { list.createAttrGroup("", 0); }), Error_Code::Empty_Group_Name);
    EXPECT_EQ(thrownCode([&] { list.createAttrGroup("G1", 0); }), Error_Code::Duplicate_Group_Name);
    EXPECT_EQ(list.getAttrGroupCount(), 10u);
    // Removing one group frees a slot. A mask given at creation is stored unchecked, even the bad
    // mask.
    list.destroyAttrGroup("G1");
    list.createAttrGroup("G10", Bad_Attr_Mask);  // stored as given
    EXPECT_EQ(list.getAttrGroupIndexMask("G10"), Bad_Attr_Mask);
}

TEST(AttrList, CommonGroupIsProtected) {
    AttrList list;
    list.createAttr("a");
    list.createAttrGroup("G", 0);
    // Destroying All, or a group that does not exist, does nothing.
    list.destroyAttrGroup("All");
    list.destroyAttrGroup("nothing");
    EXPECT_EQ(groupNames(list), (Labels{"All", "G"}));
    // Renaming All, or renaming another group to All, reports Unknown_Group_Name rather than a
    // duplicate. Creating a group named All, by contrast, is reported as a duplicate.
    EXPECT_EQ(thrownCode([&] { list.modifyAttrGroupLabel("All", "X"); }),
              Error_Code::Unknown_Group_Name);
    EXPECT_EQ(thrownCode([&] { list.modifyAttrGroupLabel("G", "All"); }),
              Error_Code::Unknown_Group_Name);
    EXPECT_EQ(thrownCode([&] { list.createAttrGroup("All", 0); }),
              Error_Code::Duplicate_Group_Name);
    EXPECT_EQ(groupNames(list), (Labels{"All", "G"}));
    // setAttrGroup applies to "All" as to any group.
    list.createAttr("b");
    // setAttrGroup replaces All's mask with b's bit 2, dropping a's bit 1.
    list.setAttrGroup("All", Labels{"b"});
    EXPECT_EQ(list.getAttrGroupIndexMask("All"), 2u);
}

TEST(AttrList, RenameGroup) {
    AttrList list;
    list.createAttrGroup("G", 5);
    list.createAttrGroup("H", 1);
    // Empty old or new names are checked before a taken target name. An unknown old name is
    // ignored without a throw.
    EXPECT_EQ(thrownCode([&] { list.modifyAttrGroupLabel("", "X"); }),
              Error_Code::Empty_Group_Name);
    EXPECT_EQ(thrownCode([&] { list.modifyAttrGroupLabel("G", ""); }),
              Error_Code::Empty_Group_Name);
    EXPECT_EQ(thrownCode([&] { list.modifyAttrGroupLabel("G", "H"); }),
              Error_Code::Duplicate_Group_Name);
    list.modifyAttrGroupLabel("unknown", "X");
    EXPECT_FALSE(list.hasAttrGroup("X"));
    // The renamed group keeps its mask of 5.
    list.modifyAttrGroupLabel("G", "K");
    EXPECT_FALSE(list.hasAttrGroup("G"));
    EXPECT_EQ(list.getAttrGroupIndexMask("K"), 5u);
    EXPECT_EQ(groupNames(list), (Labels{"All", "H", "K"}));
}

TEST(AttrList, MaskOfSeveralLabels) {
    AttrList list;
    const unsigned a = list.createAttr("a");
    list.createAttr("b");
    // With create false, empty and unknown labels are skipped and the rest are OR'ed together. If
    // no label is known, the result is Bad_Attr_Mask.
    EXPECT_EQ(list.getAttrIndexMask(Labels{}, false), Bad_Attr_Mask);
    EXPECT_EQ(list.getAttrIndexMask(Labels{"a", "", "unknown"}, false), a);
    EXPECT_EQ(list.getAttrIndexMask(Labels{"x", "y"}, false), Bad_Attr_Mask);
    EXPECT_EQ(list.getAttrIndexMask(Labels{"b", "a"}, false), 3u);
    EXPECT_EQ(list.getAttrCount(), 2u);

    // With create true, an unknown label is created at the next free bit, 4, and joins the mask.
    // An empty label is never created and gives Bad_Attr_Mask.
    EXPECT_EQ(list.getAttrIndexMask(Labels{"a", "new"}, true), a | 4u);
    EXPECT_TRUE(list.hasAttr("new"));
    EXPECT_EQ(list.getAttrIndexMask(Labels{""}, true), Bad_Attr_Mask);
}

TEST(AttrList, MaskOfSeveralLabelsOnAFullList) {
    AttrList full = fullList();
    // When creation fails because the list is full, the mask built so far is returned. x and y
    // give 0, and a101 gives 2 because x stops the walk before a100 is reached.
    EXPECT_EQ(full.getAttrIndexMask(Labels{"x", "y"}, true), 0u);
    EXPECT_EQ(full.getAttrIndexMask(Labels{"a101", "x", "a100"}, true), 2u);  // stops at "x"
}

TEST(AttrList, CombinedMaskEqualToTheBadMaskReadsAsNone) {
    AttrList list;
    // b0 to b9 take the bits 1 up to 512.
    for (int i = 0; i < 10; ++i) list.createAttr(numbered("b", i));
    // b1, b3, b4, b7 and b9 give 2 + 8 + 16 + 128 + 512 = 666. That equals Bad_Attr_Mask, so the
    // result reads as no valid mask.
    EXPECT_EQ(list.getAttrIndexMask(Labels{"b1", "b3", "b4", "b7", "b9"}, false), Bad_Attr_Mask);
}

TEST(AttrList, SetGroupFromLabels) {
    AttrList list;
    list.createAttr("a");
    list.createAttr("b");
    list.createAttrGroup("G", 1);
    // Labels that match nothing leave the group's mask unchanged. Known labels replace it, so 1
    // becomes 2.
    list.setAttrGroup("G", Labels{"unknown"});
    EXPECT_EQ(list.getAttrGroupIndexMask("G"), 1u);
    list.setAttrGroup("G", Labels{"b"});
    EXPECT_EQ(list.getAttrGroupIndexMask("G"), 2u);
    // A missing or empty group name changes nothing and creates no group.
    list.setAttrGroup("missing", Labels{"a"});
    list.setAttrGroup("", Labels{"a"});
    EXPECT_EQ(list.getAttrGroupCount(), 2u);
}

TEST(AttrList, LabelQueries) {
    AttrList list;
    const unsigned a = list.createAttr("a");
    const unsigned b = list.createAttr("b");
    const unsigned c = list.createAttr("c");
    list.createAttrGroup("AB", a | b);
    list.createAttrGroup("C", c);
    list.createAttrGroup("Bad", Bad_Attr_Mask);
    // Each query clears the output list before filling it, so the stale entry goes.
    Labels out{"stale"};
    list.getAttrStrings(out, a | c);
    EXPECT_EQ(out, (Labels{"a", "c"}));
    list.getAttrStrings(out, 0u);
    EXPECT_TRUE(out.empty());

    // Group labels for an attribute include All and come out in byte order. An unknown or empty
    // label gives none.
    list.getAttrGroupLabels(out, "a");
    EXPECT_EQ(out, (Labels{"AB", "All"}));
    list.getAttrGroupLabels(out, "zz");
    EXPECT_TRUE(out.empty());
    list.getAttrGroupLabels(out, "");
    EXPECT_TRUE(out.empty());

    list.getAttrStringsInGroup("AB", out);
    EXPECT_EQ(out, (Labels{"a", "b"}));
    // A group holding Bad_Attr_Mask lists nothing, even though 666 has b's bit 2 set.
    list.getAttrStringsInGroup("Bad", out);
    EXPECT_TRUE(out.empty());
    list.getAttrStringsInGroup("", out);
    EXPECT_TRUE(out.empty());

    // The mask overload lists only attributes found in both the mask and the group, so (b | c)
    // with AB gives b. The bad mask, an unknown group or the Bad group give nothing.
    list.getAttrStringsInGroup(b | c, "AB", out);
    EXPECT_EQ(out, Labels{"b"});
    list.getAttrStringsInGroup(Bad_Attr_Mask, "All", out);
    EXPECT_TRUE(out.empty());
    list.getAttrStringsInGroup(a, "nothing", out);
    EXPECT_TRUE(out.empty());
    list.getAttrStringsInGroup(a, "Bad", out);
    EXPECT_TRUE(out.empty());
}

TEST(AttrList, ListsComeOutInByteOrder) {
    AttrList list;
    for (const char* label : {"beta", "Beta", "alpha", "Zulu", "Al"}) list.createAttr(label);
    // Sorting is by bytes, so every upper-case initial comes before every lower-case one.
    EXPECT_EQ(labels(list), (Labels{"Al", "Beta", "Zulu", "alpha", "beta"}));
    list.createAttrGroup("b", 0);
    list.createAttrGroup("B", 0);
    EXPECT_EQ(groupNames(list), (Labels{"All", "B", "b"}));
}

TEST(AttrList, CopiesAreIndependent) {
    AttrList list;
    list.createAttr("a");
    list.createAttrGroup("G", 1);
    AttrList copy(list);
    AttrList assigned;
    assigned.createAttr("z");
    // Assignment replaces z entirely. Later changes to list reach neither the copy nor the
    // assigned list.
    assigned = list;
    list.destroyAttr("a");
    list.destroyAttrGroup("G");
    for (const AttrList* other : {&copy, &assigned}) {
        EXPECT_EQ(labels(*other), Labels{"a"});
        EXPECT_EQ(other->getAttrGroupIndexMask("G"), 1u);
        EXPECT_EQ(other->getAttrGroupIndexMask("All"), 1u);
    }
    // In the assigned list a holds bit 1, so b takes 2. Self-assignment then keeps both
    // attributes.
    EXPECT_EQ(assigned.createAttr("b"), 2u);
    const AttrList& self = assigned;
    assigned = self;
    EXPECT_EQ(assigned.getAttrCount(), 2u);
}

TEST(AttrList, IndexAndMaskConversions) {
    AttrList list;
    // Index n maps to bit 1 << n for n from 0 to 31, and 32 is out of range. A mask converts back
    // only when exactly one bit is set: 0x400 gives 10, while 3 and 0 give Bad_Attr_Mask.
    EXPECT_EQ(TestAccess::compatibilityConvertIndexToMask(list, 0), 1u);
    EXPECT_EQ(TestAccess::compatibilityConvertIndexToMask(list, 31), 0x80000000u);
    EXPECT_EQ(TestAccess::compatibilityConvertIndexToMask(list, 32), Bad_Attr_Mask);
    EXPECT_EQ(TestAccess::compatibilityConvertMaskToIndex(list, 0x400u), 10u);
    EXPECT_EQ(TestAccess::compatibilityConvertMaskToIndex(list, 3u), Bad_Attr_Mask);
    EXPECT_EQ(TestAccess::compatibilityConvertMaskToIndex(list, 0u), Bad_Attr_Mask);
}

TEST(AttrList, InsertAtAFixedIndexNeverThrows) {
    AttrList list;
    list.createAttrGroup("G", 0x30);  // a stored group may name bits not defined yet
    // Inserting at index 4 gives bit 0x10, which All now holds; G already named that bit.
    EXPECT_EQ(TestAccess::compatibilityInsertAttribute(list, 4, "four"), 0x10u);
    EXPECT_EQ(list.getAttrGroupIndexMask("All"), 0x10u);
    // An out-of-range index, a taken index, a taken label and an empty label each return
    // Bad_Attr_Mask without throwing, and the count stays at one.
    EXPECT_EQ(TestAccess::compatibilityInsertAttribute(list, 32, "x"), Bad_Attr_Mask);
    EXPECT_EQ(TestAccess::compatibilityInsertAttribute(list, 4, "other"), Bad_Attr_Mask);
    EXPECT_EQ(TestAccess::compatibilityInsertAttribute(list, 5, "four"), Bad_Attr_Mask);
    EXPECT_EQ(TestAccess::compatibilityInsertAttribute(list, 5, ""), Bad_Attr_Mask);
    EXPECT_EQ(list.getAttrCount(), 1u);
    // createAttr still takes the lowest clear bit, 1, skipping around the inserted one.
    EXPECT_EQ(list.createAttr("first"), 1u);
    EXPECT_EQ(TestAccess::compatibilityInsertAttribute(list, 5, "five"), 0x20u);
    Labels out;
    list.getAttrStringsInGroup("G", out);
    // Both inserted attributes fall within G's 0x30 and are listed in byte order.
    EXPECT_EQ(out, (Labels{"five", "four"}));
}

TEST(AttrList, AddToGroupByName) {
    AttrList list;
    list.createAttrGroup("G", 1);
    // Adding bit 4 to G's 1 gives 5. The bad mask is ignored, and an empty or missing group name
    // creates nothing.
    TestAccess::addAttrToGroup(list, "G", 4);
    TestAccess::addAttrToGroup(list, "G", Bad_Attr_Mask);
    TestAccess::addAttrToGroup(list, "", 8);
    TestAccess::addAttrToGroup(list, "missing", 8);
    EXPECT_EQ(list.getAttrGroupIndexMask("G"), 5u);
    EXPECT_EQ(list.getAttrGroupCount(), 2u);
}
