#pragma once

// ChooseRosePlotOptCore: the rose plot's own options on a RosePlotParams:
// how the circle is divided into classes (start, and class size or number
// of classes: only divisors of 360 are offered), vectors or axes, petal
// scaling, weighting and what is drawn. CheckControls refuses a class start
// outside 0 to 359 and, while the running average is on, a window outside 1
// to 360, each with one message, before anything is written.

#include <string>

#include "platform/owl/Controls.h"
#include "tlCore/plots/RosePlotParams.h"

class ChooseRosePlotOptCore {
public:
    ChooseRosePlotOptCore(kxCore::RosePlotParams* params, owl::TWindow* owner);
    virtual ~ChooseRosePlotOptCore();

    // The control wrappers on the owner (which deletes them).
    void CreateControls();
    void TransferToControls();
    // True when the class start and the running-average window can be
    // stored; else the first problem is shown and false.
    bool CheckControls() const;
    // Writes the options; a value CheckControls would refuse is left as stored.
    void TransferFromControls();
    // The edits and combos that apply to the chosen radios and checks.
    void EnableControls();

protected:
    kxCore::RosePlotParams* Params;
    owl::TWindow* Owner;
    owl::TEdit* ClassStartEdit = nullptr;
    owl::TRadioButton* UseClassSizeRadio = nullptr;
    owl::TComboBox* ClassSizeCombo = nullptr;
    owl::TRadioButton* UseNumClassesRadio = nullptr;
    owl::TComboBox* NumClassesCombo = nullptr;
    owl::TRadioButton* UnidirectionalRadio = nullptr;
    owl::TRadioButton* BidirectionalRadio = nullptr;
    owl::TComboBox* ScalingCombo = nullptr;
    owl::TCheckBox* UseMagnitudeCheck = nullptr;
    owl::TCheckBox* RunningAverageCheck = nullptr;
    owl::TEdit* WindowSizeEdit = nullptr;
    owl::TCheckBox* FillClassesCheck = nullptr;
    owl::TCheckBox* ClassBoundariesCheck = nullptr;
    owl::TCheckBox* FreqBoundariesCheck = nullptr;
    owl::TCheckBox* ResultantCheck = nullptr;
    owl::TRadioButton* FrameOnClassesRadio = nullptr;
    owl::TRadioButton* FrameRegularRadio = nullptr;
    owl::TRadioButton* PetalsRadio = nullptr;
    owl::TRadioButton* OutlineRadio = nullptr;

private:
    // The whole number an edit holds, when it holds one within [low, high].
    static bool ReadWhole(const owl::TEdit* edit, int low, int high, int& value);
};
