#pragma once

// Items of a dataset with their station and attribute labels, for the tests of
// the data model: add an item at a station, and read back an item's station
// name and labels.

#include <list>
#include <memory>
#include <string>

#include "tlCore/data/Data.h"
#include "tlCore/data/GeoData.h"

namespace testSupport {

using Labels = std::list<std::string>;

// Adds the item to data, linked to the named station (added when new; none
// for an empty name) and carrying the labels; the item as the dataset holds it.
std::shared_ptr<kxCore::GeoData> addAt(kxCore::Data& data, std::shared_ptr<kxCore::GeoData> item,
                                       const std::string& station = "", const Labels& labels = {});

// The name of the item's station in data; empty with none.
std::string stationOf(const kxCore::Data& data, const kxCore::GeoData& item);

// The item's attribute labels in data.
Labels labelsOf(const kxCore::Data& data, const kxCore::GeoData& item);

}  // namespace testSupport
