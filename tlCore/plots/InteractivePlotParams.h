#pragma once

#include <memory>

#include "tlCore/plots/GenericBasePlotParams.h"

namespace kxCore {

// The settings of interactive plotting in a plot window: the style and kind of
// the clicked point, whether it is added to the plot, drawn as a great circle,
// and added to the dataset.
class InteractivePlotParams : public GenericBasePlotParams {
public:
    InteractivePlotParams() = default;
    InteractivePlotParams(const InteractivePlotParams&) = default;
    InteractivePlotParams& operator=(const InteractivePlotParams&) = default;
    ~InteractivePlotParams() override = default;

    // The base part and all three flags.
    bool operator==(const InteractivePlotParams& other) const;
    bool operator!=(const InteractivePlotParams& other) const { return !(*this == other); }

    bool getAddToPlot() const { return m_addToPlot; }
    void setAddToPlot(bool on) { m_addToPlot = on; }
    bool getIsGreatCircle() const { return m_isGreatCircle; }
    void setIsGreatCircle(bool on) { m_isGreatCircle = on; }
    bool getAddToDataset() const { return m_addToDataset; }
    void setAddToDataset(bool on) { m_addToDataset = on; }

    // Copies of this object, owned through the base.
    virtual std::unique_ptr<GenericBasePlotParams> clone() const;
    virtual std::shared_ptr<GenericBasePlotParams> cloneShared() const;

private:
    bool m_addToPlot = true;
    bool m_isGreatCircle = true;
    bool m_addToDataset = false;
};

}  // namespace kxCore
