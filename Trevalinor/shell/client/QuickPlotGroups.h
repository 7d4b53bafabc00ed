#pragma once

// The data groups of a quick plot: what the "Plot Data" page chose, limited
// by data kind, attributes and stations, as one group, or as one group per
// attribute or per station with colours from blue to red. A name whose
// query finds nothing adds no group; the colours go to the groups found, in
// order.

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "ornGraphics/RGBColor.h"
#include "tlCore/data/DatasetId.h"
#include "tlCore/data/GeoData.h"
#include "tlCore/data/GeoDataId.h"
#include "tlCore/plots/WhatToPlot.h"

struct QuickPlotGroups {
    using DataList = std::vector<std::shared_ptr<kxCore::GeoData>>;

    enum class Outcome { Collected, NoStations };

    // What to read and how to split it. Empty names under a grouping mean
    // every attribute (or station) of the dataset; they are filled in.
    struct Request {
        kxCore::DatasetId Dataset;
        const std::vector<kxCore::GeoDataId>* Selection = nullptr;  // null: the whole dataset
        const kxCore::WhatToPlot* What = nullptr;
        std::list<std::string>* Attributes = nullptr;
        std::vector<std::string>* Stations = nullptr;
    };

    // Groups holds what was found (none when nothing fits); Colors one colour
    // per group when the data are grouped, else nothing. NoStations: a
    // grouping by station for a dataset without stations.
    Outcome Collect(const Request& request);

    bool Grouped = false;
    std::vector<DataList> Groups;
    std::vector<ornGraphics::RGBColor> Colors;
};

// True when at least one item is selected and every selected item belongs
// to the dataset: only then does a quick plot of it offer the selection.
bool SelectionBelongsTo(const std::vector<kxCore::GeoDataId>& selection,
                        const kxCore::DatasetId& dataset);
