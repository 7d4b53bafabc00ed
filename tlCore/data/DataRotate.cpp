#include "tlCore/data/Data.h"

#include <algorithm>
#include <set>

#include "ornShared/MyMath.h"
#include "tlCore/data/DataStruct.h"
#include "tlCore/data/FaultData.h"
#include "tlCore/data/HasCore.h"
#include "tlCore/data/RotateParams.h"
#include "tlCore/data/SubsetParams.h"
#include "tlCore/data/TokenStruct.h"

namespace kxCore {

namespace {

// Negative angles count back from a full turn; a turn above 360 is reduced.
// -90 becomes 270, -360 stays a full turn (360), 370 becomes 10.
int normaliseAngle(int angle) {
    long long a = angle;
    if (a < 0) {
        a = 360 - ((-a) % 360);
    }
    if (a > 360) {
        a %= 360;
    }
    return static_cast<int>(a);
}

bool goodAxis(ornShared::Rotation_Axis axis) {
    return axis >= ornShared::X_Axis && axis <= ornShared::Vector_Axis;
}

// The plane (strike, dip) of the record rotated through its pole; false when
// the record lacks either value.
bool rotatePlane(ornShared::MyMath& math, LightweightDataStruct& record) {
    if (!record.hasStrike() || !record.hasDip()) {
        return false;
    }
    int trend = record.getStrike();
    int plunge = record.getDip();
    ornShared::MyMath::computePole(trend, plunge);
    math.threeDRotate(trend, plunge);
    ornShared::MyMath::computePlaneFromPole(trend, plunge);
    record.setStrike(trend);
    record.setDip(plunge);
    return true;
}

// The line (trend, plunge) of the record rotated; false when it lacks either value.
bool rotateLine(ornShared::MyMath& math, LightweightDataStruct& record) {
    if (!record.hasTrend() || !record.hasPlunge()) {
        return false;
    }
    int trend = record.getTrend();
    int plunge = record.getPlunge();
    math.threeDRotate(trend, plunge);
    record.setTrend(trend);
    record.setPlunge(plunge);
    return true;
}

void rotateFault(ornShared::MyMath& math, GeoData& item) {
    LightweightDataStruct& record = *item.data();
    const bool planeTurned = rotatePlane(math, record);
    if (planeTurned) {
        item.generateTokenValues();
    }
    const bool lineTurned = rotateLine(math, record);
    FaultData* fault = dynamic_cast<FaultData*>(&item);
    if (lineTurned) {
        // A rake is measured from the strike: without a plane there is none to give.
        int rake = -1;
        if (record.hasStrike()) {
            ornShared::MyMath::computeRakeFromTP(record.getStrike(), record.getTrend(),
                                                 record.getPlunge(), rake);
        }
        if (rake >= 0 && rake <= 180) {
            record.setRake(rake);
        }
        // The texts of the turned line, whether or not a rake came of it.
        if (fault) {
            fault->generateSlipLineTokenValues();
        }
    }
    if (fault && (planeTurned || lineTurned)) {
        // The slip-direction flags follow the geometry: setting the values
        // anew makes the fault derive them from its turned plane and line.
        DataStruct values;
        TokenStruct tokens;
        fault->get(values);
        fault->get(tokens);
        fault->modifyValues(values, tokens);
    }
}

void rotateItem(ornShared::MyMath& math, GeoData& item) {
    LightweightDataStruct* record = item.data();
    if (!record) {
        return;
    }
    switch (record->getType()) {
        case GDTypes::GDType_Plane:
            if (rotatePlane(math, *record)) {
                item.generateTokenValues();
            }
            break;
        case GDTypes::GDType_Fault:
            rotateFault(math, item);
            break;
        case GDTypes::GDType_NoUsed:
        case GDTypes::GDType_Unknown:
            break;
        default:
            if (rotateLine(math, *record)) {
                item.generateTokenValues();
            }
            break;
    }
}

template <typename Predicate>
void removeWhere(Data::DataList& list, const Predicate& predicate) {
    list.erase(std::remove_if(list.begin(), list.end(), predicate), list.end());
}

// A strike or trend range given from the higher value to the lower is the arc
// through north: (350, 10) keeps 350 to 360 and 0 to 10, both ends included.
// Any other range is the plain closed interval.
template <typename NotHasAzimuth>
void removeOutsideAzimuths(Data::DataList& list, const ornShared::Range<int>& range) {
    constexpr int Full_Turn = 360;
    if (range.min() <= range.max()) {
        removeWhere(list, NotHasAzimuth(range));
        return;
    }
    const NotHasAzimuth beforeNorth(ornShared::Range<int>(range.min(), Full_Turn));
    const NotHasAzimuth afterNorth(ornShared::Range<int>(0, range.max()));
    removeWhere(list,
                [&](const Data::DataPtr& item) { return beforeNorth(item) && afterNorth(item); });
}

}  // namespace

void Data::rotate(const RotateParams& params, const std::vector<GeoDataId>* ids) {
    // A matrix for an axis that does not exist would collapse every line.
    if (!goodAxis(params.axis())) {
        return;
    }
    ornShared::MyMath math;
    math.initRotate(params.axis(), params.trend(), params.plunge(), normaliseAngle(params.angle()));

    DataList items;
    if (ids) {
        for (const GeoDataId& id : *ids) {
            if (DataPtr item = getDataFromId(id)) {
                items.push_back(std::move(item));
            }
        }
    } else {
        items = m_data;
    }
    for (const DataPtr& item : items) {
        if (item) {
            rotateItem(math, *item);
        }
    }
}

void Data::subset(const SubsetParams& params, std::vector<GeoDataId>* ids) {
    using Criteria = SubsetParams::Subset_Criteria;
    DataList kept = m_data;

    // Bad_Attr_Mask names no attribute: there is nothing to select by.
    if (params.selectAttributes && params.attributeMask != Bad_Attr_Mask) {
        removeWhere(kept, NotHasAttr(params.attributeMask));
    }
    if (params.selectStations && !params.stations.empty()) {
        std::set<int> indexes;
        for (const std::string& name : params.stations) {
            const int index = getStationIndexFromId(name);
            if (index != StationList::badStationIndex()) {
                indexes.insert(index);
            }
        }
        if (!indexes.empty()) {
            removeWhere(kept, NotHasStation_List(indexes));
        }
    }
    if (params.selectX && params.getCriteria(Criteria::X_Location)) {
        removeWhere(kept, NotHasX(params.xRange));
    }
    if (params.selectY && params.getCriteria(Criteria::Y_Location)) {
        removeWhere(kept, NotHasY(params.yRange));
    }
    if (params.selectZ && params.getCriteria(Criteria::Z_Location)) {
        removeWhere(kept, NotHasZ(params.zRange));
    }
    if (params.selectMD && params.getCriteria(Criteria::Measured_Depth)) {
        removeWhere(kept, NotHasMD(params.mdRange));
    }
    if (params.selectFaults) {
        if (params.getCriteria(Criteria::Fault_Strike)) {
            removeOutsideAzimuths<NotHasStrike>(kept, params.faultStrike);
        }
        if (params.getCriteria(Criteria::Fault_Dip)) {
            removeWhere(kept, NotHasDip(params.faultDip));
        }
        if (params.getCriteria(Criteria::Fault_Rake)) {
            removeWhere(kept, NotHasRake(params.faultRake));
        }
        if (params.getCriteria(Criteria::Fault_Slip)) {
            removeWhere(kept, NotHasSlip(params.slipMask));
        }
    }
    if (params.selectLines) {
        if (params.getCriteria(Criteria::Line_Trend)) {
            removeOutsideAzimuths<NotHasTrend>(kept, params.lineTrend);
        }
        if (params.getCriteria(Criteria::Line_Plunge)) {
            removeWhere(kept, NotHasPlunge(params.linePlunge));
        }
    }
    if (params.selectPlanes) {
        if (params.getCriteria(Criteria::Plane_Strike)) {
            removeOutsideAzimuths<NotHasStrike>(kept, params.planeStrike);
        }
        if (params.getCriteria(Criteria::Plane_Dip)) {
            removeWhere(kept, NotHasDip(params.planeDip));
        }
    }

    if (ids) {
        ids->clear();
        for (const DataPtr& item : kept) {
            if (item) {
                ids->push_back(item->id());
            }
        }
        return;
    }
    clear();
    m_data = std::move(kept);
    rebuildDataLists();
}

}  // namespace kxCore
