/*
 * Gives stereo parameters the same defaults on construction and on reset: equal-area projection,
 * net hidden, accurate great circles, slip arrows shown, stereographic net, frame width 2.
 */
#include "tlCore/plots/StereoPlotParams.h"

namespace kxCore {

namespace {

const unsigned Stereo_Frame_Width = 2;

}  // namespace

StereoPlotParams::StereoPlotParams() {
    resetStereo();
}

void StereoPlotParams::resetImpl() {
    resetStereo();
}

void StereoPlotParams::resetStereo() {
    m_isEqualArea = true;
    m_showPlotNet = false;
    m_useAccurateGreatCircle = true;
    m_showSlipDir = true;
    m_plotNetStereo = true;
    setPlotFrameWidth(Stereo_Frame_Width);
}

}  // namespace kxCore
