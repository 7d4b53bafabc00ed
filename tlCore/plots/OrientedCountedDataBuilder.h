#pragma once

#include <memory>
#include <vector>

#include "tlCore/analysis/BiasCompensationTable.h"
#include "tlCore/analysis/OrientationBiasParamsCore.h"
#include "tlCore/data/GDTypeCollector.h"
#include "tlCore/plots/OrientedCountedData.h"

namespace kxCore {

class GeoData;

// Turns data into weighted unit vectors: which data take part (the data
// types), how planes are weighted for sampling bias (the bias settings), and
// for complex compensation the table of per-datum weights built from the bias
// list. The analyses collect their mean values through it; the contour
// counting derives its own builder from it. Both settings objects are the
// caller's and must outlive the builder.
class OrientedCountedDataBuilder {
public:
    using DataList = std::vector<std::shared_ptr<GeoData>>;

    OrientedCountedDataBuilder(const GDTypeCollector* types, const OrientationBiasParamsCore* bias);
    OrientedCountedDataBuilder(const OrientedCountedDataBuilder&) = delete;
    OrientedCountedDataBuilder& operator=(const OrientedCountedDataBuilder&) = delete;
    virtual ~OrientedCountedDataBuilder();

    // Rebuilds the compensation table from the settings' bias list. False,
    // with no table, when there is no list or nothing in it can be weighed.
    bool buildCompensation();
    // Null until buildCompensation has succeeded.
    const BiasCompensationTable* compensationTable() const { return m_table.get(); }

    // Replaces counted by the data to average: lineations first, then the
    // planes and faults as the bias type says (uniform, through the table, or
    // plain). With axial set every direction is taken by its northern end
    // (axialDirection). True when something was counted; false also when the
    // compensation table cannot be built.
    bool collectMeanData(const DataList& data, OrientedCountedDataList& counted, bool axial);

    // The steps collectMeanData chooses from; each appends to counted and
    // answers whether counted holds anything.
    // Special data, lines and the slip lines of faults, as the types ask.
    bool collectLineations(const DataList& data, OrientedCountedDataList& counted, bool axial);
    // Lineations, then the poles of the selected planes and faults, weight 1.
    bool collectUncompensated(const DataList& data, OrientedCountedDataList& counted, bool axial);
    // As collectUncompensated, the poles weighted for the uniform setting.
    bool collectUniform(const DataList& data, OrientedCountedDataList& counted, bool axial);
    // As collectUncompensated, the poles in the table taking its direction
    // and weight.
    bool collectComplex(const DataList& data, OrientedCountedDataList& counted, bool axial);

protected:
    const GDTypeCollector* types() const { return m_types; }
    const OrientationBiasParamsCore* bias() const { return m_bias; }

private:
    // The pole direction of a selected plane or fault; false for other data.
    bool selectedPole(const GeoData& datum, bool axial, ornShared::Matrix_1& pole) const;

    const GDTypeCollector* m_types;
    const OrientationBiasParamsCore* m_bias;
    std::unique_ptr<BiasCompensationTable> m_table;
};

}  // namespace kxCore
