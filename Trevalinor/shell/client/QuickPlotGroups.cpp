/*
 * Splits a quick plot's data into groups by querying the data manager once per attribute, once per
 * station, or once overall. Attribute grouping is checked before station grouping. Each query that
 * finds items becomes a group. Grouped colours are interpolated between the default start and end
 * colours over all the names, then cut down to the number of groups found.
 */
#include "Trevalinor/shell/client/QuickPlotGroups.h"

#include <algorithm>

#include "ornGraphics/ColorHelper.h"
#include "tlCore/data/AttrGroup.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/DeprecatedAttributeManager.h"

namespace {

using DataList = QuickPlotGroups::DataList;

// One query of the data manager; true when at least one item passed.
bool Query(const QuickPlotGroups::Request& r, std::vector<std::string> stations,
           unsigned attributes, DataList& out) {
    const kxCore::DataManager& data = kxCore::DataManager::instance();
    kxCore::DatasetContains found;
    // A given selection limits the query to those items; otherwise the whole dataset is read.
    const int result =
        r.Selection
            ? data.getLimitedData(*r.Selection, out, r.What->types(), stations, attributes, found)
            : data.getLimitedData(r.Dataset, out, r.What->types(), stations, attributes, found);
    // Only a result of 1 counts as found; any other value leaves the group out.
    return result == 1;
}

std::vector<ornGraphics::RGBColor> Spread(std::size_t count) {
    std::vector<ornGraphics::RGBColor> colours;
    ornGraphics::ColorHelper::interpolateColors(
        colours, ornGraphics::ColorHelper::defaultInterpolateStartColor(),
        ornGraphics::ColorHelper::defaultInterpolateEndColor(), static_cast<int>(count));
    return colours;
}

}  // namespace

QuickPlotGroups::Outcome QuickPlotGroups::Collect(const Request& r) {
    const kxCore::DeprecatedAttributeManager& attributes =
        kxCore::DeprecatedAttributeManager::instance();
    Groups.clear();
    Colors.clear();
    Grouped = false;
    // No attribute chosen: no attribute limit.
    unsigned filter = attributes.getAttributeIndexMask(*r.Attributes);
    if (filter == 0) filter = kxCore::Bad_Attr_Mask;

    std::vector<ornGraphics::RGBColor> colours;
    if (r.What->getQuickPlotAttribute()) {
        Grouped = true;
        // The names are filled in place through the request's pointer, so a caller that gave none
        // gets every attribute back.
        if (r.Attributes->empty()) attributes.enumerateAttributes(*r.Attributes);
        // One colour per name, including names whose query later finds nothing.
        colours = Spread(r.Attributes->size());
        std::vector<unsigned> masks;
        attributes.enumerateAttributes(masks, *r.Attributes);
        for (unsigned mask : masks) {
            // An unknown name would lift the attribute limit altogether.
            if (mask == kxCore::Bad_Attr_Mask) continue;
            DataList items;
            // Each attribute's query covers every requested station.
            if (Query(r, *r.Stations, mask, items)) Groups.push_back(std::move(items));
        }
    } else if (r.What->getQuickPlotStation()) {
        Grouped = true;
        // Stations are filled in place like attributes; if the list is still empty, the dataset
        // has no stations and the cleared groups stay empty.
        if (r.Stations->empty()) kxCore::DataManager::instance().enumerateStations(*r.Stations);
        if (r.Stations->empty()) return Outcome::NoStations;
        colours = Spread(r.Stations->size());
        for (const std::string& station : *r.Stations) {
            DataList items;
            // Each station is queried alone, under the filter from the chosen attributes.
            if (Query(r, {station}, filter, items)) Groups.push_back(std::move(items));
        }
    } else {
        // Ungrouped: one query over all stations with the attribute filter, and Colors stays
        // empty.
        DataList items;
        if (Query(r, *r.Stations, filter, items)) Groups.push_back(std::move(items));
    }
    // Colours go to groups in order, not by name: with five names and three groups found, the
    // first three colours are used, whichever names those groups came from.
    if (Grouped) Colors.assign(colours.begin(), colours.begin() + Groups.size());
    return Outcome::Collected;
}

bool SelectionBelongsTo(const std::vector<kxCore::GeoDataId>& selection,
                        const kxCore::DatasetId& dataset) {
    // all_of alone is true for an empty range; the emptiness test makes an empty selection count
    // as not belonging.
    return !selection.empty() &&
           std::all_of(selection.begin(), selection.end(),
                       [&](const kxCore::GeoDataId& id) { return id.hasDataset(dataset.value()); });
}
