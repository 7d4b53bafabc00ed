#pragma once

#include "tlCore/plots/OrientedCountedDataBuilder.h"
#include "tlCore/plots/OrientedPlotData.h"

namespace kxCore {

// Builds the weighted unit vectors that contouring counts from the points a
// plot collected: linear data as they are, planar data (poles) with the
// sampling-bias compensation of the settings.
//
// A plot of the upper hemisphere stores every azimuth turned by 180 degrees.
// The counting is done in those turned directions, so the builder turns the
// sampling direction and the compensation table's poles the same way when
// told the data are turned: the weights then match the lower-hemisphere plot
// of the same data and the grids are mirror images.
class ContourDataBuilder : public OrientedCountedDataBuilder {
public:
    ContourDataBuilder(const GDTypeCollector* types, const OrientationBiasParamsCore* bias,
                       bool upperHemisphere = false);

    // Replaces counted by the counted data of both collections: linear first,
    // then planar. True when anything was counted; false too when the
    // compensation table the settings ask for cannot be built.
    bool build(OrientedCountedDataList& counted, const OrientedPlotData& linear,
               const OrientedPlotData& planar);

private:
    void collectPlain(const OrientedPlotData& data, OrientedCountedDataList& counted) const;
    void collectUniform(const OrientedPlotData& data, OrientedCountedDataList& counted) const;
    void collectThroughTable(const OrientedPlotData& data, OrientedCountedDataList& counted) const;
    // The weight of an entry's points: their count, or their magnitudes' sum.
    double plainWeight(const std::list<PlotPoint>& points) const;
    // An orientation as the collections store it.
    PackedOrientation stored(int azimuth, int plunge) const;

    bool m_upperHemisphere;
};

}  // namespace kxCore
