#pragma once

#include <memory>
#include <vector>

namespace kxCore {

class GeoData;
class LightweightDataStruct;

// Spacing between consecutive located planes of a list: from each plane's
// location along its pole to the neighbouring plane, both ways, so a pair
// gives two spacings, or none when each pole lies in the other plane. Pairs
// where either datum has no location, or is not a plane with a strike and a
// dip, are skipped.
class SpacingCalculator {
public:
    struct Results {
        std::vector<double> spacings;
        double meanDistance = 0.0;
        // Of the sample; 0 when the variance is not above 0.
        double standardDeviation = 0.0;
        // Of the sample; -1 when fewer than two spacings came from a list
        // of two or more data.
        double variance = 0.0;
        unsigned int analyzedPairs = 0;
    };

    // Keeps a reference to data, which must outlive the calculator.
    explicit SpacingCalculator(const std::vector<std::shared_ptr<GeoData>>& data);

    // Measures the list; with fewer than two data the results keep their
    // initial values.
    void compute();
    const Results& results() const { return m_results; }

private:
    void measurePair(const LightweightDataStruct& previous, const LightweightDataStruct& current);

    const std::vector<std::shared_ptr<GeoData>>& m_data;
    Results m_results;
};

}  // namespace kxCore
