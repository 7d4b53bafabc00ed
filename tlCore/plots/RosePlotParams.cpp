/*
 * Sets the defaults of the rose-specific settings and checks each numeric setter. The constructor
 * and the reset hook share resetRose, so both start from identical values. The class setters keep
 * class size times number of classes equal to 360 by deriving one from the other, and they fall
 * back to the default pair on any value that does not divide 360.
 */
#include "tlCore/plots/RosePlotParams.h"

#include <algorithm>

namespace kxCore {

namespace {

const unsigned Full_Circle = 360;
// The defaults 20 and 18 multiply to 360, as the class invariant needs.
const unsigned Default_Class_Size = 20;
const unsigned Default_Num_Classes = 18;
const unsigned Default_Running_Average_Window = 40;

// Zero is excluded before the modulo, which would otherwise divide by zero. For example, 7 is
// rejected because 360 % 7 is 3.
bool dividesFullCircle(unsigned value) {
    return value != 0 && Full_Circle % value == 0;
}

}  // namespace

RosePlotParams::RosePlotParams() {
    resetRose();
}

void RosePlotParams::resetImpl() {
    resetRose();
}

void RosePlotParams::resetRose() {
    m_classStart = 0;
    defaultClasses();
    // The default window of 40 lies within the clamp range of 1 to 360.
    m_runningAverageWindowSize = Default_Running_Average_Window;
    m_useClassSize = true;
    m_isUnidirectional = true;
    m_filledClasses = true;
    m_showClassBoundaries = true;
    m_showFreqBoundaries = true;
    m_showResultantDirection = true;
    m_frameOnClassBoundaries = false;
    m_isAreaProportional = true;
    m_generateRosePetals = true;
    m_generateRoseOutline = false;
    m_applyRunningAverage = false;
    m_useMagnitude = false;
}

void RosePlotParams::defaultClasses() {
    m_classSize = Default_Class_Size;
    m_numClasses = Default_Num_Classes;
}

void RosePlotParams::setClassStart(unsigned start) {
    m_classStart = start < Full_Circle ? start : 0;
}

void RosePlotParams::setClassSize(unsigned size) {
    // A rejected size restores both defaults, not the previous values. For example, 45 gives 8
    // classes, while 50 gives 20 degrees and 18 classes.
    if (!dividesFullCircle(size)) {
        defaultClasses();
        return;
    }
    m_classSize = size;
    m_numClasses = Full_Circle / size;
}

void RosePlotParams::setNumClasses(unsigned count) {
    if (!dividesFullCircle(count)) {
        defaultClasses();
        return;
    }
    m_numClasses = count;
    // For example, 24 classes give a class size of 15.
    m_classSize = Full_Circle / count;
}

void RosePlotParams::setRunningAverageWindowSize(unsigned size) {
    // For example, 0 becomes 1 and 500 becomes 360.
    m_runningAverageWindowSize =
        std::clamp(size, Min_Running_Average_Window, Max_Running_Average_Window);
}

}  // namespace kxCore
