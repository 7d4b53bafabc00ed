#pragma once

#include "ornShared/Cloneable.h"
#include "tlCore/plots/PlotParams.h"

namespace kxCore {

// The settings only a rose diagram has, on top of the common ones: how the
// circle of azimuths is divided into classes, whether the data are read as
// directions or as axes, how petal size follows frequency, which parts of the
// frame and which labels are drawn, and the running average.
//
// Class size and number of classes always multiply to 360: they change only
// together, through setClassSize and setNumClasses.
class RosePlotParams : public ornShared::Cloneable<RosePlotParams, PlotParams> {
public:
    // The window of the running average lies within these bounds.
    static constexpr unsigned Min_Running_Average_Window = 1;
    static constexpr unsigned Max_Running_Average_Window = 360;

    RosePlotParams();
    RosePlotParams(const RosePlotParams& other) = default;
    RosePlotParams& operator=(const RosePlotParams& other) = default;
    ~RosePlotParams() override = default;

    // Azimuth at which the first class begins.
    unsigned getClassStart() const { return m_classStart; }
    // A start beyond 359 becomes 0.
    void setClassStart(unsigned start);
    unsigned getClassSize() const { return m_classSize; }
    // A size that does not divide 360 (0 included) restores 20 degrees and 18 classes.
    void setClassSize(unsigned size);
    unsigned getNumClasses() const { return m_numClasses; }
    // A count that does not divide 360 (0 included) restores 20 degrees and 18 classes.
    void setNumClasses(unsigned count);
    // Width in degrees of the running average.
    unsigned getRunningAverageWindowSize() const { return m_runningAverageWindowSize; }
    // Clamped to 1 to 360: a window of 0 would divide by zero, a wider one
    // would reach past the 360 one-degree bins.
    void setRunningAverageWindowSize(unsigned size);
    // Which of class size and number of classes the option page lets the user enter.
    bool getUseClassSize() const { return m_useClassSize; }
    void setUseClassSize(bool use) { m_useClassSize = use; }
    // True: directions, each class counted on its own; false: axes, each
    // class shown as the mean of itself and the class opposite.
    bool getIsUnidirectional() const { return m_isUnidirectional; }
    void setIsUnidirectional(bool unidirectional) { m_isUnidirectional = unidirectional; }
    bool getFilledClasses() const { return m_filledClasses; }
    void setFilledClasses(bool filled) { m_filledClasses = filled; }
    // Petal edges stroked and spokes in the frame.
    bool getShowClassBoundaries() const { return m_showClassBoundaries; }
    void setShowClassBoundaries(bool show) { m_showClassBoundaries = show; }
    // Five frequency rings and the largest class frequency label.
    bool getShowFreqBoundaries() const { return m_showFreqBoundaries; }
    void setShowFreqBoundaries(bool show) { m_showFreqBoundaries = show; }
    // The resultant and angular deviation labels and the resultant arrow.
    bool getShowResultantDirection() const { return m_showResultantDirection; }
    void setShowResultantDirection(bool show) { m_showResultantDirection = show; }
    // Spokes on the class boundaries instead of every 30 degrees.
    bool getFrameOnClassBoundaries() const { return m_frameOnClassBoundaries; }
    void setFrameOnClassBoundaries(bool onBoundaries) { m_frameOnClassBoundaries = onBoundaries; }
    // True: petal area follows frequency; false: petal length does.
    bool getIsAreaProportional() const { return m_isAreaProportional; }
    void setIsAreaProportional(bool area) { m_isAreaProportional = area; }
    // Kept for the option page; drawing does not read it.
    bool getGenerateRosePetals() const { return m_generateRosePetals; }
    void setGenerateRosePetals(bool petals) { m_generateRosePetals = petals; }
    // One closed polygon through the petal tips instead of separate petals.
    bool getGenerateRoseOutline() const { return m_generateRoseOutline; }
    void setGenerateRoseOutline(bool outline) { m_generateRoseOutline = outline; }
    bool getApplyRunningAverage() const { return m_applyRunningAverage; }
    void setApplyRunningAverage(bool apply) { m_applyRunningAverage = apply; }
    // Each datum counts with its magnitude instead of 1.
    bool useMagnitude() const { return m_useMagnitude; }
    void useMagnitude(bool use) { m_useMagnitude = use; }

private:
    void resetImpl() override;
    void resetRose();
    void defaultClasses();

    unsigned m_classStart;
    unsigned m_classSize;
    unsigned m_numClasses;
    unsigned m_runningAverageWindowSize;
    bool m_useClassSize;
    bool m_isUnidirectional;
    bool m_filledClasses;
    bool m_showClassBoundaries;
    bool m_showFreqBoundaries;
    bool m_showResultantDirection;
    bool m_frameOnClassBoundaries;
    bool m_isAreaProportional;
    bool m_generateRosePetals;
    bool m_generateRoseOutline;
    bool m_applyRunningAverage;
    bool m_useMagnitude;
};

}  // namespace kxCore
