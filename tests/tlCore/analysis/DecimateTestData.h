/*
 * Builders of shared GeoData items for the decimation tests: lines, planes, faults and special
 * data, each placed where a Where says. located copies a Where into a DataStruct. The line, plane
 * and fault builders add orientation to it, construct the item and then call generateTokenValues.
 * special sets its location through the item's lightweight record instead. rec reads that record
 * back through the GeoData interface.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tlCore/data/DataStruct.h"
#include "tlCore/data/FaultData.h"
#include "tlCore/data/GeoData.h"
#include "tlCore/data/LineData.h"
#include "tlCore/data/NoValue.h"
#include "tlCore/data/PlaneData.h"
#include "tlCore/data/SpecialData.h"
#include "tlCore/data/TokenStruct.h"

namespace decimateTest {

using DataList = std::vector<std::shared_ptr<kxCore::GeoData>>;

// Where a datum sits; No_Value for an absent coordinate.
struct Where {
    // No_Value marks an absent coordinate, so a default Where leaves all four absent.
    double x = kxCore::No_Value;
    double y = kxCore::No_Value;
    double z = kxCore::No_Value;
    double md = kxCore::No_Value;
};

inline kxCore::DataStruct located(const Where& w) {
    kxCore::DataStruct d;
    d.setX(w.x);
    d.setY(w.y);
    d.setZ(w.z);
    // md is set through its reference accessor rather than a setter.
    d.md() = w.md;
    return d;
}

inline std::shared_ptr<kxCore::GeoData> line(int trend, int plunge, const Where& w = {}) {
    kxCore::DataStruct d = located(w);
    d.setTrend(trend);
    d.setPlunge(plunge);
    auto item = std::make_shared<kxCore::LineData>(kxCore::TokenStruct(), d);
    // Token values are generated after construction so that they reflect the data just set.
    item->generateTokenValues();
    return item;
}

inline std::shared_ptr<kxCore::GeoData> plane(int strike, int dip, const Where& w = {}) {
    kxCore::DataStruct d = located(w);
    d.setStrike(strike);
    d.setDip(dip);
    auto item = std::make_shared<kxCore::PlaneData>(kxCore::TokenStruct(), d);
    item->generateTokenValues();
    return item;
}

// A fault with a slip line when trend and plunge are given (not -1).
inline std::shared_ptr<kxCore::GeoData> fault(int strike, int dip, int trend, int plunge,
                                              const Where& w = {}) {
    kxCore::DataStruct d = located(w);
    d.setStrike(strike);
    d.setDip(dip);
    d.setTrend(trend);
    d.setPlunge(plunge);
    // The rake is fixed at 40 when a slip line is given and -1 otherwise. The slip type is always
    // 16.
    d.setRake(trend == -1 ? -1 : 40);
    d.setSlipType(16);
    d.setGDType(kxCore::GDTypes::GDType_Fault);
    auto item = std::make_shared<kxCore::FaultData>(kxCore::TokenStruct(), d);
    item->generateTokenValues();
    return item;
}

inline std::shared_ptr<kxCore::GeoData> special(int trend, int plunge, kxCore::GDTypes::GDType type,
                                                const Where& w = {}) {
    // SpecialData is built straight from trend, plunge, type and the name "result", with no
    // DataStruct. Its location is set afterwards on the record.
    auto item = std::make_shared<kxCore::SpecialData>(trend, plunge, type, "result");
    kxCore::LightweightDataStruct* r = item->data();
    r->setLocation(w.x, w.y, w.z);
    r->setMD(w.md);
    return item;
}

inline const kxCore::LightweightDataStruct& rec(const std::shared_ptr<kxCore::GeoData>& item) {
    // The cast to const GeoData& makes the call use the const data() overload.
    return *static_cast<const kxCore::GeoData&>(*item).data();
}

}  // namespace decimateTest
