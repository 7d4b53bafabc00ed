#pragma once

#include "tlCore/analysis/AnalyzeParams.h"
#include "tlCore/plots/PlotColors.h"
#include "tlCore/plots/PlotSymbols.h"

namespace kxCore {

// The parameters of a fault analysis: which axes to compute (sigma 1 stands
// for the P axes, sigma 3 for the T axes) and how the program plots them. The
// slip switches, cohesion, friction, fit, angle, increment and sigma-1 range
// are kept for the fault dialog.
class AnalyzeFaultParams : public AnalyzeParams {
public:
    // Default colours and symbols, then init.
    explicit AnalyzeFaultParams(DataList& data);
    AnalyzeFaultParams(const AnalyzeFaultParams& other) = default;
    // The base assignment, then every fault setting.
    AnalyzeFaultParams& operator=(const AnalyzeFaultParams& other);
    ~AnalyzeFaultParams() override = default;

    // Not the selected data; colours and symbols reset; every axis, every slip
    // sense and the graphical analysis on; cohesion 0, friction 0.4, fit 80
    // per cent, angle 20, increment 10.
    void init();

    const PlotColors& getPlotColors() const { return m_plotColors; }
    PlotColors& getPlotColors() { return m_plotColors; }
    void setPlotColors(const PlotColors& colours) { m_plotColors = colours; }
    const PlotSymbols& getPlotSymbols() const { return m_plotSymbols; }
    PlotSymbols& getPlotSymbols() { return m_plotSymbols; }
    void setPlotSymbols(const PlotSymbols& symbols) { m_plotSymbols = symbols; }

    bool getComputeSig1() const override { return m_computeSig1; }
    bool getComputeSig2() const override { return m_computeSig2; }
    bool getComputeSig3() const override { return m_computeSig3; }
    void setComputeSig1(bool on) { m_computeSig1 = on; }
    void setComputeSig2(bool on) { m_computeSig2 = on; }
    void setComputeSig3(bool on) { m_computeSig3 = on; }

    bool getNormalSlip() const { return m_normalSlip; }
    void setNormalSlip(bool on) { m_normalSlip = on; }
    bool getReverseSlip() const { return m_reverseSlip; }
    void setReverseSlip(bool on) { m_reverseSlip = on; }
    bool getLLSlip() const { return m_leftLateralSlip; }
    void setLLSlip(bool on) { m_leftLateralSlip = on; }
    bool getRLSlip() const { return m_rightLateralSlip; }
    void setRLSlip(bool on) { m_rightLateralSlip = on; }

    bool getIsGraphicalAnalysis() const { return m_graphicalAnalysis; }
    void setIsGraphicalAnalysis(bool on) { m_graphicalAnalysis = on; }

    float getCohesion() const { return m_cohesion; }
    void setCohesion(float cohesion) { m_cohesion = cohesion; }
    float getFriction() const { return m_friction; }
    void setFriction(float friction) { m_friction = friction; }
    int getMinPercentFit() const { return m_minPercentFit; }
    // 80 for a value of 0 or less.
    void setMinPercentFit(int percent);
    int getMaxAngle() const { return m_maxAngle; }
    void setMaxAngle(int angle) { m_maxAngle = angle; }
    int getSearchIncrement() const { return m_searchIncrement; }
    // 10 for a value of 0 or less.
    void setSearchIncrement(int increment);

    int getSig1StartAz() const { return m_sig1StartAz; }
    int getSig1EndAz() const { return m_sig1EndAz; }
    // 0 to 360 unless both are non-negative and start lies below end.
    void setSig1Range(int start, int end);

private:
    static constexpr int Default_Min_Percent_Fit = 80;
    static constexpr int Default_Search_Increment = 10;

    PlotColors m_plotColors;
    PlotSymbols m_plotSymbols;
    bool m_computeSig1 = true;
    bool m_computeSig2 = true;
    bool m_computeSig3 = true;
    bool m_normalSlip = true;
    bool m_reverseSlip = true;
    bool m_leftLateralSlip = true;
    bool m_rightLateralSlip = true;
    bool m_graphicalAnalysis = true;
    float m_cohesion = 0.0f;
    float m_friction = 0.4f;
    int m_minPercentFit = Default_Min_Percent_Fit;
    int m_maxAngle = 20;
    int m_searchIncrement = Default_Search_Increment;
    int m_sig1StartAz = 0;
    int m_sig1EndAz = 360;
};

}  // namespace kxCore
