#pragma once

// ChoosePlotSizeCore: nine fixed square plot sizes as radio buttons on the
// caller's size in pixels. A size that is not one of them shows as 400.

#include "platform/owl/Controls.h"

class ChoosePlotSizeCore {
public:
    ChoosePlotSizeCore(int* size, owl::TWindow* owner);
    virtual ~ChoosePlotSizeCore();

    // The nine radio wrappers on the owner (which deletes them).
    void CreateControls();
    void TransferToControls();
    // The size of the first checked radio; none checked leaves the size.
    void TransferFromControls();

protected:
    int* Size;
    owl::TWindow* Owner;
    struct Choice {
        int Pixels;
        owl::TRadioButton* Radio;
    };
    Choice Choices[9] = {};
};
