/*
 * Turns a list of geological data into owned, weighted unit vectors for averaging. collectMeanData
 * clears the output and then picks one way to treat planes from the bias settings. Each way first
 * appends lineations, then the poles that selectedPole accepts: plain, weighted for the uniform
 * setting, or taken from the compensation table. The table is the only state kept between calls.
 * buildCompensation replaces it, and collectComplex reads it.
 */
#include "tlCore/plots/OrientedCountedDataBuilder.h"

#include <exception>

#include "ornShared/MyMath.h"
#include "tlCore/analysis/AxialDirection.h"
#include "tlCore/data/GeoData.h"
#include "tlCore/data/LightweightDataStruct.h"

namespace kxCore {

using ornShared::Matrix_1;

namespace {

// With axial set, the vector comes from axialDirection; otherwise the azimuth and plunge build the
// Matrix_1 directly.
Matrix_1 directionOf(int azimuth, int plunge, bool axial) {
    return axial ? axialDirection(azimuth, plunge) : Matrix_1(azimuth, plunge);
}

void appendPlain(OrientedCountedDataList& counted, const Matrix_1& direction) {
    counted.push_back(std::make_unique<OrientedCountedData>(direction));
}

void appendWeighted(OrientedCountedDataList& counted, const Matrix_1& direction, double weight) {
    counted.push_back(std::make_unique<CompensatedOrientedCountedData>(direction, weight));
}

}  // namespace

OrientedCountedDataBuilder::OrientedCountedDataBuilder(const GDTypeCollector* types,
                                                       const OrientationBiasParamsCore* bias)
    : m_types(types), m_bias(bias) {}

OrientedCountedDataBuilder::~OrientedCountedDataBuilder() = default;

bool OrientedCountedDataBuilder::buildCompensation() {
    // The old table is dropped first, so every false return leaves compensationTable() null rather
    // than stale.
    m_table.reset();
    const OrientationBiasList* list = m_bias ? m_bias->orientationBiasList() : nullptr;
    if (list == nullptr) return false;
    try {
        // The table is built locally and moved in only after build succeeds, so a half-built table
        // is never kept; a std::exception thrown while building also ends in false.
        auto table = std::make_unique<BiasCompensationTable>();
        if (!table->build(*list)) return false;
        m_table = std::move(table);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

bool OrientedCountedDataBuilder::collectMeanData(const DataList& data,
                                                 OrientedCountedDataList& counted, bool axial) {
    counted.clear();
    // A null bias counts as Orientation_Bias_None, so m_bias is dereferenced below only when it is
    // set.
    const Orientation_Bias_Type type =
        m_bias ? m_bias->orientationBiasType() : Orientation_Bias_None;
    if (type == Orientation_Bias_Uniform) return collectUniform(data, counted, axial);
    // A compensated type with no bias list falls back to plain poles; only a list whose table
    // cannot be built makes this call return false.
    if (type == Orientation_Bias_None || m_bias->orientationBiasList() == nullptr) {
        return collectUncompensated(data, counted, axial);
    }
    if (!buildCompensation()) return false;
    return collectComplex(data, counted, axial);
}

bool OrientedCountedDataBuilder::collectLineations(const DataList& data,
                                                   OrientedCountedDataList& counted, bool axial) {
    // Without a type selection nothing is added, and the result reports whatever counted already
    // held.
    if (m_types == nullptr) return !counted.empty();
    for (const auto& datum : data) {
        const LightweightDataStruct* record = datum ? datum->data() : nullptr;
        if (record == nullptr) continue;
        const bool special = datum->isSpecial();
        // Special data count only through the special flag and lines only when not special; faults
        // count by their slip line whatever their special mark.
        const bool taken = (m_types->special() && special) ||
                           (m_types->lines() && !special && record->isLinear()) ||
                           (m_types->lineations() && record->getType() == GDTypes::GDType_Fault);
        // A fault without a slip line has nothing to count here.
        if (!taken || record->getTrend() < 0 || record->getPlunge() < 0) continue;
        appendPlain(counted, directionOf(record->getTrend(), record->getPlunge(), axial));
    }
    return !counted.empty();
}

bool OrientedCountedDataBuilder::selectedPole(const GeoData& datum, bool axial,
                                              Matrix_1& pole) const {
    const LightweightDataStruct* record = datum.data();
    if (m_types == nullptr || record == nullptr) return false;
    const GDTypes::GDType type = record->getType();
    const bool taken = (m_types->planes() && type == GDTypes::GDType_Plane) ||
                       (m_types->faults() && type == GDTypes::GDType_Fault);
    // A negative strike or dip marks a missing value, and the datum is skipped.
    int azimuth = record->getStrike();
    int plunge = record->getDip();
    if (!taken || azimuth < 0 || plunge < 0) return false;
    // The strike and dip variables are handed to computePole and then read back as the azimuth and
    // plunge, so the pole, not the plane, is counted.
    ornShared::MyMath::computePole(azimuth, plunge);
    pole = directionOf(azimuth, plunge, axial);
    return true;
}

bool OrientedCountedDataBuilder::collectUncompensated(const DataList& data,
                                                      OrientedCountedDataList& counted,
                                                      bool axial) {
    collectLineations(data, counted, axial);
    Matrix_1 pole;
    for (const auto& datum : data) {
        if (datum && selectedPole(*datum, axial, pole)) appendPlain(counted, pole);
    }
    return !counted.empty();
}

bool OrientedCountedDataBuilder::collectUniform(const DataList& data,
                                                OrientedCountedDataList& counted, bool axial) {
    collectLineations(data, counted, axial);
    if (m_bias == nullptr) return !counted.empty();
    const UniformOrientationBiasParams& uniform = m_bias->uniformOrientationBiasParams();
    // The sampling direction ignores the axial flag; each pole is weighted against it by
    // compensationWeight, within the setting's maximum angle.
    const Matrix_1 sampling(uniform.az(), uniform.pl());
    Matrix_1 pole;
    for (const auto& datum : data) {
        if (datum && selectedPole(*datum, axial, pole)) {
            appendWeighted(counted, pole, compensationWeight(sampling, pole, uniform.maxAngle()));
        }
    }
    return !counted.empty();
}

bool OrientedCountedDataBuilder::collectComplex(const DataList& data,
                                                OrientedCountedDataList& counted, bool axial) {
    collectLineations(data, counted, axial);
    Matrix_1 pole;
    for (const auto& datum : data) {
        // Only data the selection takes: a station's planes stay out of a
        // mean of its lines.
        if (!datum || !selectedPole(*datum, axial, pole)) continue;
        // A table entry found by datum id supplies both direction and weight, replacing the pole;
        // a datum without an entry, or a missing table, counts as its pole with weight 1.
        const BiasCompensationTable::Entry* entry = m_table ? m_table->find(datum->id()) : nullptr;
        if (entry != nullptr) {
            appendWeighted(counted, entry->direction, entry->weight);
        } else {
            appendPlain(counted, pole);
        }
    }
    return !counted.empty();
}

}  // namespace kxCore
