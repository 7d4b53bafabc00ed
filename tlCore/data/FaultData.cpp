#include "tlCore/data/FaultData.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ornShared/FloatToInt.h"
#include "ornShared/Matrix_1.h"
#include "tlCore/data/DataStruct.h"
#include "tlCore/data/GDFlags.h"
#include "tlCore/data/GDSlipTypes.h"

namespace kxCore {

namespace {

constexpr double Rad_To_Deg = 57.2957795130823;

}  // namespace

FaultData::FaultData() {
    finishRecords(GDTypes::GDType_Fault);
}

FaultData::FaultData(const TokenStruct& tokens, const DataStruct& values, SlipDirections directions)
    : GeoDataKind(values, tokens) {
    finishRecords(GDTypes::GDType_Fault);
    if (directions == SlipDirections::Compute) {
        finishValues();
    } else {
        generateSlipToken();
        // A flag word with neither sense was not written from worked-out
        // directions (a fault with a sense of slip always has one): work them out.
        const unsigned short flags = values.getGDFlags();
        if ((flags & (GDFlags::CCWSlip | GDFlags::CWSlip)) != 0) {
            takeSlipDirections(flags);
        } else {
            computeSlipDirections();
        }
    }
}

// The same flags computeSlipDirections would set for a file written from
// computed flags, without the trigonometry: a fault without a slip label or
// without the angles keeps none.
void FaultData::takeSlipDirections(unsigned short flags) {
    CompositeDataStruct* record = data();
    record->clearSlipDirections();
    if (!tokens()->hasSlip() || !record->hasStrike() || !record->hasTrend() ||
        !record->hasPlunge()) {
        return;
    }
    record->setCCWSlip((flags & GDFlags::CCWSlip) != 0);
    record->setCWSlip((flags & GDFlags::CWSlip) != 0);
    record->setSlipInStrikeDirection((flags & GDFlags::SlipInStrikeDirection) != 0);
}

// A copy equals its source. The source's slip and directions were settled
// when its values were set (a code without a label dropped, the directions
// worked out or taken from a data file's flags); the record's own copy would
// work the slip flag out of the code again and leave the directions out, so
// the copy takes the source's flags whole.
FaultData::FaultData(const FaultData& other) : GeoDataKind(other) {
    finishRecords(GDTypes::GDType_Fault);
    CompositeDataStruct* record = data();
    const CompositeDataStruct* source = other.data();
    if (record && source) record->setFlags(source->getFlags());
}

void FaultData::finishValues() {
    if (data() && tokens()) {
        generateSlipToken();
        computeSlipDirections();
    }
}

void FaultData::generateTokenValues() {
    CompositeDataStruct* record = data();
    CompositeTokenStruct* texts = tokens();
    if (!record || !texts) {
        return;
    }
    texts->setDip(record->getDip());
    texts->setStrike(record->getStrike());
    generateTexts({LightweightTokenStruct::Text::Rake});
    generateSlipToken();
}

void FaultData::generateSlipLineTokenValues() {
    generateTexts({LightweightTokenStruct::Text::Plunge, LightweightTokenStruct::Text::Rake,
                   LightweightTokenStruct::Text::Trend});
}

void FaultData::generateSlipToken() {
    CompositeDataStruct* record = data();
    CompositeTokenStruct* texts = tokens();
    if (!record->hasSlip()) {
        texts->setSlip("");
        return;
    }
    if (const char* label =
            ornShared::Singleton<GDSlipTypes>::instance().label(record->getSlip())) {
        texts->setSlip(label);
    } else {
        texts->setSlip("");
        record->setSlipFlag(false);
    }
}

void FaultData::computeSlipDirections() {
    CompositeDataStruct* record = data();
    const bool hadSlip = record->hasSlip();
    record->clearSlipDirections();
    record->setSlipFlag(hadSlip);
    if (!tokens()->hasSlip()) {
        return;
    }
    // Without the strike or the slip line there is no direction to tell.
    if (!record->hasStrike() || !record->hasTrend() || !record->hasPlunge()) {
        return;
    }
    const ornShared::Matrix_1 strikeLine(record->getStrike(), 0);
    const ornShared::Matrix_1 slipLine(record->getTrend(), record->getPlunge());
    // Rounding can carry the dot product of two unit vectors past 1.
    const double cosine = std::clamp(strikeLine.dotProduct(slipLine), -1.0, 1.0);
    const int c = ornShared::FloatToInt_Global(std::acos(cosine) * Rad_To_Deg);

    record->setSlipInStrikeDirection(c <= 90);

    const unsigned char code = record->getSlip();
    const bool leftLat = code == GDSlipTypes::GDSlipType_LeftLatSlip;
    const bool rightLat = code == GDSlipTypes::GDSlipType_RightLatSlip;
    const bool normal = code == GDSlipTypes::GDSlipType_NormalSlip;
    const bool reverse = code == GDSlipTypes::GDSlipType_ReverseSlip;
    bool ccw = false;
    bool cw = false;
    if (c == 0 || c == 180) {
        ccw = leftLat;
        cw = rightLat;
    } else if (c == 90) {
        ccw = normal;
        cw = reverse;
    } else if (c < 90) {
        ccw = leftLat || normal;
        cw = rightLat || reverse;
    } else {
        ccw = leftLat || reverse;
        cw = rightLat || normal;
    }
    record->setCCWSlip(ccw);
    record->setCWSlip(cw);
}

}  // namespace kxCore
