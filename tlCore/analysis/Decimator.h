#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <boost/noncopyable.hpp>

#include "ornShared/MyMath.h"
#include "tlCore/analysis/AxialMean.h"
#include "tlCore/data/FaultData.h"
#include "tlCore/data/GeoData.h"
#include "tlCore/data/LineData.h"
#include "tlCore/data/NoValue.h"
#include "tlCore/data/PlaneData.h"
#include "tlCore/data/SpecialData.h"

namespace kxCore {

// Base of the decimators: thins the data of an input list into new data
// appended to an output list. The input is never changed; the output only
// receives copies or merged data. Both lists belong to the caller and must
// outlive the run.
template <typename List>
class Decimator : private boost::noncopyable {
public:
    Decimator(const List& input, List& output) : m_input(input), m_output(output) {}
    virtual ~Decimator() = default;

    // True when the run produced what it should; see each decimator.
    virtual bool run() = 0;

protected:
    using const_iterator = typename List::const_iterator;

    // Merges the range of the work list into one new datum appended to the
    // output; false, appending nothing, when the range yields no datum.
    bool mergeGroup(const_iterator first, const_iterator last);

    // Mean x, y, z and measured depth of the range, each over the data that
    // have it; No_Value where none has it. False when no datum of the range
    // has any of the four.
    static bool meanLocation(const_iterator first, const_iterator last, double& x, double& y,
                             double& z, double& md);

    const List& input() const { return m_input; }
    List& output() { return m_output; }
    List& workList() { return m_work; }
    const List& workList() const { return m_work; }

private:
    enum class Kind { Plane, Line, Fault, Special };

    bool mergeKind(Kind kind, GeoData& merged, const_iterator first, const_iterator last) const;
    static bool isOfKind(Kind kind, const GeoData* item);
    // A copy of the datum, as its clone is.
    static std::shared_ptr<GeoData> copyOf(const GeoData& item);

    const List& m_input;
    List& m_output;
    List m_work;
};

template <typename List>
bool Decimator<List>::meanLocation(const_iterator first, const_iterator last, double& x, double& y,
                                   double& z, double& md) {
    x = y = z = md = No_Value;
    double sums[4] = {0.0, 0.0, 0.0, 0.0};
    std::size_t counts[4] = {0, 0, 0, 0};
    for (const_iterator it = first; it != last; ++it) {
        if (!*it) continue;
        const LightweightDataStruct* r = static_cast<const GeoData&>(**it).data();
        if (!r) continue;
        if (r->hasX()) {
            sums[0] += r->getLocation().x();
            ++counts[0];
        }
        if (r->hasY()) {
            sums[1] += r->getLocation().y();
            ++counts[1];
        }
        if (r->hasZ()) {
            sums[2] += r->getLocation().z();
            ++counts[2];
        }
        if (r->hasMD()) {
            sums[3] += r->md();
            ++counts[3];
        }
    }
    // The depth counts on its own: well data often carry a measured depth and
    // no location, and their merged data must not lose it.
    if (counts[0] + counts[1] + counts[2] + counts[3] == 0) return false;
    double* results[4] = {&x, &y, &z, &md};
    for (int i = 0; i < 4; ++i) {
        if (counts[i] != 0) *results[i] = sums[i] / static_cast<double>(counts[i]);
    }
    return true;
}

template <typename List>
bool Decimator<List>::mergeGroup(const_iterator first, const_iterator last) {
    if (first == last || !*first) return false;
    const std::shared_ptr<GeoData> merged = copyOf(**first);
    if (!merged || !merged->data()) return false;
    const GDTypes::GDType type = merged->data()->getType();

    Kind kind;
    switch (type) {
        case GDTypes::GDType_Plane:
            kind = Kind::Plane;
            break;
        case GDTypes::GDType_Line:
            kind = Kind::Line;
            break;
        case GDTypes::GDType_Fault:
            kind = Kind::Fault;
            break;
        default:
            if (!merged->isSpecial()) return false;
            kind = Kind::Special;
            break;
    }
    if (!mergeKind(kind, *merged, first, last)) return false;

    merged->data()->setType(type);
    m_output.push_back(merged);
    return true;
}

template <typename List>
std::shared_ptr<GeoData> Decimator<List>::copyOf(const GeoData& item) {
    // The kind the record's type names, when the datum is of it: the copy is
    // then made with its count in one block.
    const LightweightDataStruct* record = item.data();
    const GDTypes::GDType type = record ? record->getType() : GDTypes::GDType_Unknown;
    if (type == GDTypes::GDType_Plane && isOfKind(Kind::Plane, &item))
        return std::make_shared<PlaneData>(static_cast<const PlaneData&>(item));
    if (type == GDTypes::GDType_Line && isOfKind(Kind::Line, &item))
        return std::make_shared<LineData>(static_cast<const LineData&>(item));
    if (type == GDTypes::GDType_Fault && isOfKind(Kind::Fault, &item))
        return std::make_shared<FaultData>(static_cast<const FaultData&>(item));
    if (item.isSpecial() && isOfKind(Kind::Special, &item))
        return std::make_shared<SpecialData>(static_cast<const SpecialData&>(item));
    return item.cloneShared();
}

template <typename List>
bool Decimator<List>::isOfKind(Kind kind, const GeoData* item) {
    // The kinds are final: a datum is one exactly when its type is.
    static_assert(std::is_final_v<PlaneData> && std::is_final_v<LineData> &&
                  std::is_final_v<FaultData> && std::is_final_v<SpecialData>);
    if (item == nullptr) return false;
    const std::type_info& type = typeid(*item);
    switch (kind) {
        case Kind::Plane:
            return type == typeid(PlaneData);
        case Kind::Line:
            return type == typeid(LineData);
        case Kind::Fault:
            return type == typeid(FaultData);
        case Kind::Special:
            return type == typeid(SpecialData);
    }
    return false;
}

template <typename List>
bool Decimator<List>::mergeKind(Kind kind, GeoData& merged, const_iterator first,
                                const_iterator last) const {
    if (first == last) return false;
    // The copy must be of the kind it is merged as, or the values set below
    // would fall on a record that cannot hold them.
    if (!isOfKind(kind, &merged)) return false;

    merged.setNull();
    LightweightDataStruct* record = merged.data();
    double x = No_Value;
    double y = No_Value;
    double z = No_Value;
    double md = No_Value;
    if (meanLocation(first, last, x, y, z, md)) {
        record->setLocation(x, y, z);
        record->setMD(md);
    }

    // Planes are averaged by their poles; lines and slip lines as axes.
    AxialMean primary;
    AxialMean slipLines;
    const auto members = static_cast<std::size_t>(std::distance(first, last));
    primary.reserve(members);
    if (kind == Kind::Fault) slipLines.reserve(members);
    for (const_iterator it = first; it != last; ++it) {
        const GeoData* member = it->get();
        if (!member || !member->data() || !isOfKind(kind, member)) continue;
        const LightweightDataStruct& r = *member->data();
        if (kind == Kind::Plane || kind == Kind::Fault) {
            if (r.hasStrike() && r.hasDip()) {
                int trend = r.getStrike();
                int plunge = r.getDip();
                ornShared::MyMath::computePole(trend, plunge);
                primary.add(trend, plunge);
            }
            if (kind == Kind::Fault && r.hasTrend() && r.hasPlunge()) {
                slipLines.add(r.getTrend(), r.getPlunge());
            }
        } else if (r.hasTrend() && r.hasPlunge()) {
            primary.add(r.getTrend(), r.getPlunge());
        }
    }
    if (primary.empty()) return false;

    int azimuth = 0;
    int plunge = 0;
    if (kind == Kind::Plane || kind == Kind::Fault) {
        if (!primary.meanPlane(azimuth, plunge)) return false;
        record->setStrike(azimuth);
        record->setDip(plunge);
        if (kind == Kind::Fault && slipLines.mean(azimuth, plunge)) {
            record->setTrend(azimuth);
            record->setPlunge(plunge);
        }
    } else {
        if (!primary.mean(azimuth, plunge)) return false;
        record->setTrend(azimuth);
        record->setPlunge(plunge);
    }

    merged.generateTokenValues();
    if (kind == Kind::Fault) static_cast<FaultData&>(merged).generateSlipLineTokenValues();
    return true;
}

}  // namespace kxCore
