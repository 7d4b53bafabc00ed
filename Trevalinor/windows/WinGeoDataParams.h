#pragma once

// WinGeoDataParams: the fields of the datum being entered or edited in the
// Enter Data dialog, with the label lists its combo boxes offer and the
// labels chosen in them.

#include <list>
#include <string>

#include "tlCore/data/GeoDataParams.h"

class WinGeoDataParams : public kxCore::GeoDataParams {
public:
    WinGeoDataParams();
    WinGeoDataParams(const WinGeoDataParams& other) = default;
    WinGeoDataParams& operator=(const WinGeoDataParams& other) = default;
    ~WinGeoDataParams() override;

    // The base's reset, and no labels offered or chosen.
    void reset() override;
    // Marks in changed every field in which other now differs from this
    // object (the values at the start of an edit).
    void SetChanged(const kxCore::GeoDataParams& other, kxCore::GeoDataChanged& changed) const;
    // The type and slip codes of the chosen labels: type 100 (automatic) and
    // no slip for a label that is not known.
    void TypesFromLabels();

    std::list<std::string> TypeLabels;
    std::string ChosenTypeLabel;
    std::list<std::string> SlipLabels;
    std::string ChosenSlipLabel;
    std::list<std::string> StationNames;
};
