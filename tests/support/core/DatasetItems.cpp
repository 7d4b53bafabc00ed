/*
 * Adds items to a dataset with a station and labels through Data, and reads an item's station name
 * and labels back, marking a test failure when the data model refuses a step.
 */
#include "tests/support/core/DatasetItems.h"

#include <gtest/gtest.h>

#include "tlCore/data/DataStruct.h"

namespace testSupport {

std::shared_ptr<kxCore::GeoData> addAt(kxCore::Data& data, std::shared_ptr<kxCore::GeoData> item,
                                       const std::string& station, const Labels& labels) {
    const auto added = data.addData(item);
    EXPECT_TRUE(added);
    // When nothing was added, station and labels are skipped and the empty pointer is returned.
    if (!added) return added;
    if (!station.empty()) {
        kxCore::DataStruct record;
        // The station's index comes back through a scratch record and is then set on the added
        // item's data.
        data.initStationId(station, record);
        added->data()->setStation(record.getStationIndex());
    }
    if (!labels.empty()) {
        EXPECT_TRUE(data.assignAttributes(labels, *added, true));
    }
    return added;
}

std::string stationOf(const kxCore::Data& data, const kxCore::GeoData& item) {
    std::string name;
    data.getStationIdFromIndex(item.data()->getStation(), name);
    return name;
}

Labels labelsOf(const kxCore::Data& data, const kxCore::GeoData& item) {
    Labels labels;
    data.getAttributeStrings(item, labels);
    return labels;
}

}  // namespace testSupport
