/*
 * Holds the Enter Data dialog's state on top of the core datum fields: the label lists its combo
 * boxes offer and the labels picked. reset clears the base fields and every label; TypesFromLabels
 * turns the chosen type and slip labels into codes through the two singleton lookup tables.
 */
#include "Trevalinor/windows/WinGeoDataParams.h"

#include "tlCore/data/GDSlipTypes.h"
#include "tlCore/data/GDTypes.h"

WinGeoDataParams::WinGeoDataParams() {
    reset();
}

WinGeoDataParams::~WinGeoDataParams() = default;

void WinGeoDataParams::reset() {
    kxCore::GeoDataParams::reset();
    TypeLabels.clear();
    ChosenTypeLabel.clear();
    SlipLabels.clear();
    ChosenSlipLabel.clear();
    StationNames.clear();
}

void WinGeoDataParams::SetChanged(const kxCore::GeoDataParams& other,
                                  kxCore::GeoDataChanged& changed) const {
    setChanged(other, changed);
}

void WinGeoDataParams::TypesFromLabels() {
    kxCore::GDTypes::GDType code = kxCore::GDTypes::GDType_Auto;
    // A failed lookup may have written to code, so the default is set again rather than trusting
    // its prior value.
    if (!kxCore::GDTypes::instance().get(ChosenTypeLabel, code))
        code = kxCore::GDTypes::GDType_Auto;
    type(code);
    unsigned char slipCode = kxCore::GDSlipTypes::GDSlipType_NoSlip;
    if (!kxCore::GDSlipTypes::instance().get(ChosenSlipLabel, slipCode))
        slipCode = kxCore::GDSlipTypes::GDSlipType_NoSlip;
    slip(slipCode);
}
