/*
 * Declares the plane item, a GeoDataKind over the planar value and text records; both reference
 * overloads return the object itself, typed as PlaneData.
 */
#pragma once

#include "tlCore/data/GeoDataKind.h"
#include "tlCore/data/PlanarDataStruct.h"
#include "tlCore/data/PlanarTokenStruct.h"

namespace kxCore {

// A plane: strike and dip. Type 0.
class PlaneData final : public GeoDataKind<PlaneData, PlanarDataStruct, PlanarTokenStruct> {
public:
    PlaneData();
    PlaneData(const TokenStruct& tokens, const DataStruct& values);
    PlaneData(const PlaneData& other);

    void generateTokenValues() override;
    const PlaneData& reference() const override { return *this; }
    PlaneData& reference() override { return *this; }
};

}  // namespace kxCore
