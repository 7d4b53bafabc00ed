/*
 * Builders for items and datasets shared by the dataset tests. plane, line and fault fill a
 * DataStruct, wrap it with empty tokens, then generate the token text from the numbers so the text
 * and the values agree. special passes its trend and plunge straight to the constructor. dataset
 * makes an empty Data with a chosen id, and the two ids overloads list item ids in iteration order
 * so tests can compare orderings.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tlCore/data/Data.h"
#include "tlCore/data/DataStruct.h"
#include "tlCore/data/FaultData.h"
#include "tlCore/data/LineData.h"
#include "tlCore/data/PlaneData.h"
#include "tlCore/data/SpecialData.h"
#include "tlCore/data/TokenStruct.h"

// Small builders of data items and datasets shared by the dataset tests.
namespace dataFixtures {

inline std::shared_ptr<kxCore::PlaneData> plane(int strike, int dip) {
    kxCore::DataStruct d;
    d.setStrike(strike);
    d.setDip(dip);
    auto item = std::make_shared<kxCore::PlaneData>(kxCore::TokenStruct(), d);
    // Runs after construction because the tokens start empty, so without it the item would have
    // values but no text.
    item->generateTokenValues();
    return item;
}

inline std::shared_ptr<kxCore::LineData> line(int trend, int plunge) {
    kxCore::DataStruct d;
    d.setTrend(trend);
    d.setPlunge(plunge);
    auto item = std::make_shared<kxCore::LineData>(kxCore::TokenStruct(), d);
    item->generateTokenValues();
    return item;
}

// A rake of -1 leaves it absent; so do a trend and plunge of -1.
inline std::shared_ptr<kxCore::FaultData> fault(int strike, int dip, int trend, int plunge,
                                                int rake, unsigned char slip) {
    kxCore::DataStruct d;
    d.setStrike(strike);
    d.setDip(dip);
    d.setTrend(trend);
    d.setPlunge(plunge);
    d.setRake(rake);
    d.setSlipType(slip);
    auto item = std::make_shared<kxCore::FaultData>(kxCore::TokenStruct(), d);
    item->generateTokenValues();
    // Faults also get the text of their slip line, derived from trend, plunge, rake and slip type.
    item->generateSlipLineTokenValues();
    return item;
}

inline std::shared_ptr<kxCore::SpecialData> special(
    int trend, int plunge, kxCore::GDTypes::GDType type = kxCore::GDTypes::GDType_Fish) {
    return std::make_shared<kxCore::SpecialData>(trend, plunge, type, std::string());
}

inline kxCore::Data dataset(unsigned char id = 1) {
    // Every call builds a fresh, empty dataset with the same file name and label. Only the id
    // differs, and it defaults to 1.
    return kxCore::Data(kxCore::DatasetId(id), ornShared::ComplexFileName(std::string("data.kxd")),
                        "Data");
}

inline std::vector<kxCore::GeoDataId> ids(const kxCore::Data& data) {
    std::vector<kxCore::GeoDataId> out;
    // Follows the dataset's own iteration order.
    for (const auto& item : data) {
        out.push_back(item->id());
    }
    return out;
}

inline std::vector<kxCore::GeoDataId> ids(const kxCore::Data::DataList& list) {
    std::vector<kxCore::GeoDataId> out;
    for (const auto& item : list) {
        out.push_back(item->id());
    }
    return out;
}

// Pairs a dataset number with an item index into an id, for comparing against the lists above.
inline kxCore::GeoDataId id(unsigned char dataset, unsigned int index) {
    return kxCore::GeoDataId(dataset, index);
}

}  // namespace dataFixtures
