// The rows of a data window: one per datum of a labelled type, in the
// dataset's order, each standing for its datum by id.

#include <gtest/gtest.h>

#include <memory>

#include "Trevalinor/windows/DataTableRows.h"
#include "tests/support/core/CoreReset.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/DataDisplayParams.h"
#include "tlCore/data/DataStruct.h"
#include "tlCore/data/PlaneData.h"
#include "tlCore/data/SortByField.h"
#include "tlCore/data/TokenStruct.h"

namespace {

using TableRows = testSupport::CleanCoreTest;

// A dataset of planes with the given strikes.
std::unique_ptr<kxCore::Data> Planes(std::size_t count, int firstStrike = 0) {
    // Dataset 3, named "Planes"; plane i has strike (firstStrike + i) mod 360 and dip 40, so
    // 210000 planes repeat their strikes every 360.
    auto data = std::make_unique<kxCore::Data>(
        kxCore::DatasetId(3), ornShared::ComplexFileName(std::string("p.kxd")), "Planes");
    for (std::size_t i = 0; i < count; ++i) {
        kxCore::DataStruct values;
        values.setStrike(static_cast<int>((firstStrike + i) % 360));
        values.setDip(40);
        auto plane = std::make_shared<kxCore::PlaneData>(kxCore::TokenStruct(), values);
        // Token values are made before the plane is added.
        plane->generateTokenValues();
        data->addData(plane);
    }
    return data;
}

kxCore::DataDisplayParams Display() {
    kxCore::DataDisplayParams display;
    // In the default order, the number is column 0 and the strike is column 2.
    display.initDefaultOrder();
    return display;
}

constexpr int Number_Column = 0, Strike_Column = 2;

TEST_F(TableRows, ADatumOfATypeWithoutALabelGetsNoRowAndTheOthersKeepTheirData) {
    auto data = Planes(5, 10);
    // The third datum's type has no label.
    data->getDataList()[2]->data()->setType(static_cast<kxCore::GDTypes::GDType>(50));
    DataTableRows rows;
    rows.Rebuild(data.get());
    ASSERT_EQ(rows.Count(), 4);
    const kxCore::DataDisplayParams display = Display();
    const char* strikes[] = {"10", "11", "13", "14"};
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(rows.CellText(data.get(), display, row, Strike_Column), strikes[row]);
        // Rows are numbered by row, not by datum: strike 13, datum 3, is numbered 3.
        EXPECT_EQ(rows.CellText(data.get(), display, row, Number_Column), std::to_string(row + 1));
        EXPECT_EQ(rows.Datum(*data, row)->id(), rows.Id(row));
    }
    // With datum 2 skipped, datum 3 is row 2; datum 2 has no row, so its row is -1.
    EXPECT_EQ(rows.RowOf(data->getDataList()[3]->id()), 2);
    EXPECT_EQ(rows.RowOf(data->getDataList()[2]->id()), -1);
    // Past the last row there is a bad id and no datum.
    EXPECT_EQ(rows.Id(4), kxCore::GeoDataId::badId());
    EXPECT_EQ(rows.Datum(*data, 4), nullptr);
}

TEST_F(TableRows, ARowFindsItsDatumAfterTheDatasetChangedOrderAndNothingOnceItIsGone) {
    auto data = Planes(4, 100);
    DataTableRows rows;
    rows.Rebuild(data.get());
    const kxCore::GeoDataId first = rows.Id(0);
    kxCore::SortByField sort;
    sort.key = kxCore::SortByField::Sort_Strike;
    sort.useDirection = true;
    sort.ascending = false;
    data->sortData(sort);
    // Strikes 100 to 103 sorted descending: the first datum has moved to the end.
    ASSERT_NE(data->getDataList()[0]->id(), first);
    const kxCore::DataDisplayParams display = Display();
    // Row 0 finds its datum by id, not by place.
    EXPECT_EQ(rows.Datum(*data, 0)->id(), first);
    EXPECT_EQ(rows.CellText(data.get(), display, 0, Strike_Column), "100");
    data->deleteData(std::vector<kxCore::GeoDataId>{first});
    rows.Forget();
    // With its datum deleted and Forget called, row 0 finds nothing, and its cell is empty.
    EXPECT_EQ(rows.Datum(*data, 0), nullptr);
    EXPECT_EQ(rows.CellText(data.get(), display, 0, Strike_Column), "");
}

// A large dataset is read in parts at once: the rows are those a single
// reading gives, also when a datum gets no row.
TEST_F(TableRows, ALargeDatasetGivesTheSameRowsReadInParts) {
    auto data = Planes(210000);
    DataTableRows rows;
    rows.Rebuild(data.get());
    ASSERT_EQ(rows.Count(), 210000);
    // Rows on both sides of multiples of 52500, a quarter of the count, and the last row.
    for (int row : {0, 1, 52499, 52500, 104999, 157500, 209999})
        EXPECT_EQ(rows.Id(row), data->getDataList()[static_cast<std::size_t>(row)]->id()) << row;
    // Exactly one GeoDataId per row, with no spare room.
    EXPECT_EQ(rows.MemoryBytes(), 210000 * sizeof(kxCore::GeoDataId));

    data->getDataList()[157500]->data()->setType(static_cast<kxCore::GDTypes::GDType>(50));
    rows.Rebuild(data.get());
    // One datum without a label: one row fewer, and each later row moves up by one datum.
    ASSERT_EQ(rows.Count(), 209999);
    EXPECT_EQ(rows.Id(157499), data->getDataList()[157499]->id());
    EXPECT_EQ(rows.Id(157500), data->getDataList()[157501]->id());
    EXPECT_EQ(rows.Datum(*data, 209998), data->getDataList()[209999]);
}

}  // namespace
