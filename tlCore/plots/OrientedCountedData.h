#pragma once

#include <memory>
#include <vector>

#include "ornShared/Matrix_1.h"

namespace kxCore {

// One counted orientation: a unit vector that counts once. The mean values of
// the analyses and the contour counting sum lists of them.
class OrientedCountedData {
public:
    explicit OrientedCountedData(const ornShared::Matrix_1& direction) : m_direction(direction) {}
    OrientedCountedData(const OrientedCountedData&) = default;
    OrientedCountedData& operator=(const OrientedCountedData&) = default;
    virtual ~OrientedCountedData() = default;

    // Ignored: the plain datum always weighs 1.
    virtual void setWeight(double) {}
    virtual double weight() const { return 1.0; }

    const ornShared::Matrix_1& direction() const { return m_direction; }

private:
    ornShared::Matrix_1 m_direction;
};

// A counted orientation with a weight of its own: how many data share it,
// their magnitudes, or a sampling-bias compensation.
class CompensatedOrientedCountedData : public OrientedCountedData {
public:
    CompensatedOrientedCountedData(const ornShared::Matrix_1& direction, double weight)
        : OrientedCountedData(direction), m_weight(weight) {}

    void setWeight(double weight) override { m_weight = weight; }
    double weight() const override { return m_weight; }

private:
    double m_weight;
};

// The list owns its entries.
using OrientedCountedDataList = std::vector<std::unique_ptr<OrientedCountedData>>;

}  // namespace kxCore
