/*
 * Builds plane items: each of the three constructors calls finishRecords with the plane type once
 * the base is built, and generated texts are limited to dip and strike.
 */
#include "tlCore/data/PlaneData.h"

namespace kxCore {

PlaneData::PlaneData() {
    finishRecords(GDTypes::GDType_Plane);
}

PlaneData::PlaneData(const TokenStruct& tokens, const DataStruct& values)
    : GeoDataKind(values, tokens) {
    finishRecords(GDTypes::GDType_Plane);
}

PlaneData::PlaneData(const PlaneData& other) : GeoDataKind(other) {
    finishRecords(GDTypes::GDType_Plane);
}

void PlaneData::generateTokenValues() {
    generateTexts({LightweightTokenStruct::Text::Dip, LightweightTokenStruct::Text::Strike});
}

}  // namespace kxCore
