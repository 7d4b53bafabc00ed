/*
 * Declares the line datum over a linear numeric record and a linear text record; both reference
 * overloads return the object itself as a LineData.
 */
#pragma once

#include "tlCore/data/GeoDataKind.h"
#include "tlCore/data/LinearDataStruct.h"
#include "tlCore/data/LinearTokenStruct.h"

namespace kxCore {

// A line: trend and plunge. Type 1.
class LineData final : public GeoDataKind<LineData, LinearDataStruct, LinearTokenStruct> {
public:
    LineData();
    LineData(const TokenStruct& tokens, const DataStruct& values);
    LineData(const LineData& other);

    void generateTokenValues() override;
    const LineData& reference() const override { return *this; }
    LineData& reference() override { return *this; }
};

}  // namespace kxCore
