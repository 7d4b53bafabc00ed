/*
 * Fills a counted list with one weighted direction per entry of the linear collection, then adds
 * the planar collection in one of three ways chosen by the bias settings. Planar data are
 * collected plain, scaled by a uniform-sampling compensation factor, or mapped point by point
 * through a compensation table. Weights are point counts or sums of magnitudes. The
 * upper-hemisphere flag turns the sampling direction and the table's poles to match the stored
 * azimuths.
 */
#include "tlCore/plots/ContourDataBuilder.h"

namespace kxCore {

using ornShared::Matrix_1;

namespace {

Matrix_1 directionOf(const PackedOrientation& orientation) {
    // Every collection entry and every table pole goes through the same azimuth-plunge
    // constructor.
    return Matrix_1(orientation.az(), orientation.pl());
}

}  // namespace

ContourDataBuilder::ContourDataBuilder(const GDTypeCollector* types,
                                       const OrientationBiasParamsCore* bias, bool upperHemisphere)
    : OrientedCountedDataBuilder(types, bias), m_upperHemisphere(upperHemisphere) {}

bool ContourDataBuilder::build(OrientedCountedDataList& counted, const OrientedPlotData& linear,
                               const OrientedPlotData& planar) {
    counted.clear();
    // Without bias settings the type counts as none, so planar data are collected plain.
    const Orientation_Bias_Type type =
        bias() ? bias()->orientationBiasType() : Orientation_Bias_None;
    collectPlain(linear, counted);
    if (type == Orientation_Bias_Uniform) {
        collectUniform(planar, counted);
    } else if (type != Orientation_Bias_None && bias()->orientationBiasList() != nullptr) {
        // When the table cannot be built, the list is emptied, linear entries included, and the
        // build fails.
        if (!buildCompensation()) {
            counted.clear();
            return false;
        }
        collectThroughTable(planar, counted);
    } else {
        collectPlain(planar, counted);
    }
    return !counted.empty();
}

double ContourDataBuilder::plainWeight(const std::list<PlotPoint>& points) const {
    // Without magnitudes, three points weigh 3; with magnitudes 0.5, 1 and 2 they weigh 3.5.
    if (bias() == nullptr || !bias()->useMagnitude()) return static_cast<double>(points.size());
    double sum = 0.0;
    for (const PlotPoint& point : points) sum += point.magnitude();
    return sum;
}

PackedOrientation ContourDataBuilder::stored(int azimuth, int plunge) const {
    // On the upper hemisphere, azimuth 250 is stored as (250 + 180) % 360 = 70; plunge is
    // unchanged.
    return PackedOrientation(m_upperHemisphere ? (azimuth + 180) % 360 : azimuth, plunge);
}

void ContourDataBuilder::collectPlain(const OrientedPlotData& data,
                                      OrientedCountedDataList& counted) const {
    for (const auto& [orientation, points] : data) {
        counted.push_back(std::make_unique<CompensatedOrientedCountedData>(directionOf(orientation),
                                                                           plainWeight(points)));
    }
}

void ContourDataBuilder::collectUniform(const OrientedPlotData& data,
                                        OrientedCountedDataList& counted) const {
    const UniformOrientationBiasParams& uniform = bias()->uniformOrientationBiasParams();
    const Matrix_1 sampling = directionOf(stored(uniform.az(), uniform.pl()));
    for (const auto& [orientation, points] : data) {
        const Matrix_1 direction = directionOf(orientation);
        // Each entry's plain weight is scaled by the factor for its direction against the sampling
        // direction, with maxAngle passed along.
        const double factor = compensationWeight(sampling, direction, uniform.maxAngle());
        counted.push_back(std::make_unique<CompensatedOrientedCountedData>(
            direction, plainWeight(points) * factor));
    }
}

void ContourDataBuilder::collectThroughTable(const OrientedPlotData& data,
                                             OrientedCountedDataList& counted) const {
    const BiasCompensationTable* table = compensationTable();
    for (const auto& [orientation, points] : data) {
        const Matrix_1 plotted = directionOf(orientation);
        for (const PlotPoint& point : points) {
            const BiasCompensationTable::Entry* entry = table ? table->find(point.id()) : nullptr;
            // Points are looked up one by one by id; an unlisted point keeps its plotted direction
            // and weighs its magnitude, even when magnitudes are off.
            if (entry == nullptr) {
                counted.push_back(
                    std::make_unique<CompensatedOrientedCountedData>(plotted, point.magnitude()));
            } else {
                // The table's pole as this plot stores it.
                counted.push_back(std::make_unique<CompensatedOrientedCountedData>(
                    directionOf(stored(entry->azimuth, entry->plunge)), entry->weight));
            }
        }
    }
}

}  // namespace kxCore
