/*
 * Builds line data from nothing, from tokens and values, or by copy, each finishing with
 * finishRecords for the line type; regenerated texts are only plunge and trend.
 */
#include "tlCore/data/LineData.h"

namespace kxCore {

LineData::LineData() {
    finishRecords(GDTypes::GDType_Line);
}

LineData::LineData(const TokenStruct& tokens, const DataStruct& values)
    : GeoDataKind(values, tokens) {
    finishRecords(GDTypes::GDType_Line);
}

LineData::LineData(const LineData& other) : GeoDataKind(other) {
    finishRecords(GDTypes::GDType_Line);
}

void LineData::generateTokenValues() {
    generateTexts({LightweightTokenStruct::Text::Plunge, LightweightTokenStruct::Text::Trend});
}

}  // namespace kxCore
