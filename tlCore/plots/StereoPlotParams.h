#pragma once

#include "ornShared/Cloneable.h"
#include "tlCore/plots/PlotParams.h"

namespace kxCore {

// The settings only a stereo plot has, on top of the common ones: the
// projection, the net and its kind, the accuracy of great circles and the slip
// arrows. A stereo plot's frame is 2 wide, where the common default is 1.
class StereoPlotParams : public ornShared::Cloneable<StereoPlotParams, PlotParams> {
public:
    StereoPlotParams();
    StereoPlotParams(const StereoPlotParams& other) = default;
    StereoPlotParams& operator=(const StereoPlotParams& other) = default;
    ~StereoPlotParams() override = default;

    // True: equal-area (Schmidt) net; false: equal-angle (Wulff) net.
    bool getIsEqualArea() const override { return m_isEqualArea; }
    void setIsEqualArea(bool equalArea) { m_isEqualArea = equalArea; }
    bool getShowPlotNet() const { return m_showPlotNet; }
    void setShowPlotNet(bool show) { m_showPlotNet = show; }
    // True: great circles computed point by point; false: the port's arc.
    bool getUseAccurateGreatCircle() const { return m_useAccurateGreatCircle; }
    void setUseAccurateGreatCircle(bool accurate) { m_useAccurateGreatCircle = accurate; }
    bool getShowSlipDir() const { return m_showSlipDir; }
    void setShowSlipDir(bool show) { m_showSlipDir = show; }
    // True: a net of great and small circles; false: a polar net of rings and spokes.
    bool getPlotNetStereo() const { return m_plotNetStereo; }
    void setPlotNetStereo(bool stereo) { m_plotNetStereo = stereo; }

private:
    void resetImpl() override;
    void resetStereo();

    bool m_isEqualArea;
    bool m_showPlotNet;
    bool m_useAccurateGreatCircle;
    bool m_showSlipDir;
    bool m_plotNetStereo;
};

}  // namespace kxCore
