/*
 * Tests the SelectionManager singleton, which keeps two selections, the current one and copied
 * data, each as a list of GeoDataIds plus a separate count. The fixture derives from
 * CleanCoreTest, and each case expects both selections to start empty. The cases pin down how
 * setting, adding, clearing and counting interact, and show that an unknown selection type reads
 * the current selection but writes nothing. They also show that a copy of the manager keeps both
 * selections after the original changes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/core/CoreReset.h"
#include "tlCore/data/SelectionManager.h"

using kxCore::GeoDataId;
using kxCore::SelectionManager;
using Ids = std::vector<GeoDataId>;

namespace {

constexpr auto Copied = SelectionManager::Copied_Data;
constexpr auto Current = SelectionManager::Current_Selection;
// A selection type with no list of its own, used to probe the fallback.
constexpr auto Other = static_cast<SelectionManager::Selection_Type>(7);

class SelectionManagerTest : public testSupport::CleanCoreTest {
protected:
    // A reference to the shared instance; every test works on the same object.
    SelectionManager& selection = SelectionManager::instance();
};

}  // namespace

TEST_F(SelectionManagerTest, AFreshManagerSelectsNothing) {
    EXPECT_FALSE(selection.dataAreSelected(Current, 1));
    // dataAreSelected(type, n) holds when the count is at least n, so n = 0 holds on an empty
    // selection.
    EXPECT_TRUE(selection.dataAreSelected(Current, 0));
    EXPECT_FALSE(selection.dataAreSelected(Copied, 1));
    EXPECT_TRUE(selection.getSelectedData(Current).empty());
    EXPECT_TRUE(selection.getSelectedData(Copied).empty());
    EXPECT_EQ(&SelectionManager::instance(), &selection);
}

TEST_F(SelectionManagerTest, TheCountIsKeptApartFromTheIds) {
    selection.setSelectedData({GeoDataId(1, 2)}, Current);
    // setSelCount replaces the count without touching the ids: one id, count 5.
    selection.setSelCount(Current, 5);
    EXPECT_EQ(selection.getSelCount(Current), 5u);
    EXPECT_TRUE(selection.dataAreSelected(Current, 5));
    EXPECT_FALSE(selection.dataAreSelected(Current, 6));
    EXPECT_EQ(selection.getSelectedData(Current), (Ids{GeoDataId(1, 2)}));
    EXPECT_EQ(selection.getSelCount(Copied), 0u);
}

TEST_F(SelectionManagerTest, SettingKeepsOrderAndDuplicatesAddingDoesNot) {
    const Ids ids = {GeoDataId(1, 3), GeoDataId(2, 2), GeoDataId(1, 3)};
    selection.setSelCount(Current, 9);
    // setSelectedData stores the list as given, order and duplicates included, and resets the
    // count to its size, so 9 becomes 3.
    selection.setSelectedData(ids, Current);
    EXPECT_EQ(selection.getSelectedData(Current), ids);
    EXPECT_EQ(selection.getSelCount(Current), 3u);

    // Adding an id already in the list changes neither the list nor the count.
    selection.addSelectedData(GeoDataId(2, 2));
    EXPECT_EQ(selection.getSelectedData(Current), ids);
    EXPECT_EQ(selection.getSelCount(Current), 3u);
    selection.setSelCount(Current, 1);
    // The count was forced to 1, but adding a new id appends it and sets the count to the list
    // size, 4, not 1 + 1.
    selection.addSelectedData(GeoDataId(3, 2));
    EXPECT_EQ(selection.getSelectedData(Current).back(), GeoDataId(3, 2));
    EXPECT_EQ(selection.getSelCount(Current), 4u);
    // Adding goes to the current selection only.
    EXPECT_TRUE(selection.getSelectedData(Copied).empty());

    // Replacing empties the old list first.
    selection.setSelectedData({GeoDataId(5, 5)}, Current);
    EXPECT_EQ(selection.getSelectedData(Current), (Ids{GeoDataId(5, 5)}));
}

TEST_F(SelectionManagerTest, TheTwoSelectionsAreIndependent) {
    selection.setSelectedData({GeoDataId(1, 2), GeoDataId(1, 3)}, Copied);
    selection.setSelectedData({GeoDataId(2, 2)}, Current);
    // Clearing empties the list and zeroes the count of that selection only.
    selection.clearSelection(Copied);
    EXPECT_TRUE(selection.getSelectedData(Copied).empty());
    EXPECT_EQ(selection.getSelCount(Copied), 0u);
    EXPECT_EQ(selection.getSelectedData(Current), (Ids{GeoDataId(2, 2)}));
    EXPECT_EQ(selection.getSelCount(Current), 1u);
    selection.clearSelection(Current);
    EXPECT_FALSE(selection.dataAreSelected(Current, 1));
}

TEST_F(SelectionManagerTest, OtherTypesReadAsTheCurrentSelectionAndWriteNothing) {
    selection.setSelectedData({GeoDataId(2, 2), GeoDataId(2, 3)}, Current);
    EXPECT_EQ(selection.getSelCount(Other), 2u);
    EXPECT_TRUE(selection.dataAreSelected(Other, 2));
    EXPECT_EQ(selection.getSelectedData(Other).size(), 2u);

    // The checks below show that none of these writes reach either selection.
    selection.setSelCount(Other, 4);
    selection.setSelectedData({GeoDataId(9, 9)}, Other);
    selection.clearSelection(Other);
    EXPECT_EQ(selection.getSelCount(Current), 2u);
    EXPECT_EQ(selection.getSelectedData(Current).size(), 2u);
    EXPECT_EQ(selection.getSelCount(Copied), 0u);
    EXPECT_TRUE(selection.getSelectedData(Copied).empty());
}

TEST_F(SelectionManagerTest, CopiesCarryBothSelections) {
    selection.setSelectedData({GeoDataId(1, 2)}, Copied);
    selection.setSelCount(Current, 6);
    // The copy is taken before the original's copied data is cleared and still holds it, so the
    // two do not share lists.
    const SelectionManager copy(selection);
    selection.clearSelection(Copied);
    EXPECT_EQ(copy.getSelectedData(Copied), (Ids{GeoDataId(1, 2)}));
    EXPECT_EQ(copy.getSelCount(Current), 6u);
}
