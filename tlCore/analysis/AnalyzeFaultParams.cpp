/*
 * Fault analysis parameters: construction calls init to set the dialog's defaults, assignment
 * copies the base's share and then every fault field, and three setters replace out-of-range input
 * with defaults instead of storing it.
 */
#include "tlCore/analysis/AnalyzeFaultParams.h"

namespace kxCore {

AnalyzeFaultParams::AnalyzeFaultParams(DataList& data) : AnalyzeParams(data) {
    // init also switches the base's selected-data flag off, which the base constructor leaves off
    // as well.
    init();
}

AnalyzeFaultParams& AnalyzeFaultParams::operator=(const AnalyzeFaultParams& other) {
    if (this == &other) return *this;
    // The base assignment copies only the data, data types and selected-data flag and marks the
    // algorithm settings for renewal; the fault fields follow below.
    AnalyzeParams::operator=(other);
    m_plotColors = other.m_plotColors;
    m_plotSymbols = other.m_plotSymbols;
    m_computeSig1 = other.m_computeSig1;
    m_computeSig2 = other.m_computeSig2;
    m_computeSig3 = other.m_computeSig3;
    m_normalSlip = other.m_normalSlip;
    m_reverseSlip = other.m_reverseSlip;
    m_leftLateralSlip = other.m_leftLateralSlip;
    m_rightLateralSlip = other.m_rightLateralSlip;
    m_graphicalAnalysis = other.m_graphicalAnalysis;
    m_cohesion = other.m_cohesion;
    m_friction = other.m_friction;
    m_minPercentFit = other.m_minPercentFit;
    m_maxAngle = other.m_maxAngle;
    m_searchIncrement = other.m_searchIncrement;
    m_sig1StartAz = other.m_sig1StartAz;
    m_sig1EndAz = other.m_sig1EndAz;
    return *this;
}

// Can be called again later to put every fault setting back to its default; the sigma-1 range is
// not touched here.
void AnalyzeFaultParams::init() {
    setAnalyzeSelectedData(false);
    m_plotColors.reset();
    m_plotSymbols.reset();
    m_computeSig1 = m_computeSig2 = m_computeSig3 = true;
    m_normalSlip = m_reverseSlip = m_leftLateralSlip = m_rightLateralSlip = true;
    m_graphicalAnalysis = true;
    m_cohesion = 0.0f;
    m_friction = 0.4f;
    m_minPercentFit = Default_Min_Percent_Fit;
    m_maxAngle = 20;
    m_searchIncrement = Default_Search_Increment;
}

void AnalyzeFaultParams::setMinPercentFit(int percent) {
    // For example 0 or -5 both store 80, while 65 is kept.
    m_minPercentFit = percent > 0 ? percent : Default_Min_Percent_Fit;
}

void AnalyzeFaultParams::setSearchIncrement(int increment) {
    m_searchIncrement = increment > 0 ? increment : Default_Search_Increment;
}

void AnalyzeFaultParams::setSig1Range(int start, int end) {
    // (30, 30) and (-1, 90) fall back to the full circle 0 to 360; (10, 200) is kept, and no upper
    // limit is checked, so an end of 400 is kept too.
    if (start < 0 || end < 0 || start >= end) {
        m_sig1StartAz = 0;
        m_sig1EndAz = 360;
    } else {
        m_sig1StartAz = start;
        m_sig1EndAz = end;
    }
}

}  // namespace kxCore
