#pragma once

// TRotateDataDlg: the modal dialog "Rotate Data" (resource 600). It chooses
// how the dataset's data turn: about a coordinate axis, about a line given
// by trend and plunge, or by unfolding a plane given by strike and dip;
// whether the selection or the whole dataset turns; and whether the result
// goes into a new dataset. Every opening starts from the same fixed state;
// OK writes the caller's RotateParams once the whole choice has been checked.
// The Enter key moves the focus on instead of closing the dialog.

#include "Trevalinor/resources/RotateDataIds.h"
#include "platform/owl/Controls.h"
#include "platform/owl/Dialog.h"
#include "tlCore/data/RotateParams.h"

class TRotateDataDlg : public owl::TDialog {
public:
    // dataSelected: some data of the dataset are selected, so the selection
    // may be rotated on its own.
    TRotateDataDlg(kxCore::RotateParams* params, bool dataSelected, owl::TWindow* parent,
                   const owl::TResId& resource = RotateDataIds::Dialog,
                   owl::TModule* module = nullptr);

protected:
    void SetupWindow() override;
    bool CanClose() override;

    void BnFixedAxisClicked();
    void BnArbitraryVectorClicked();
    void BnUnfoldPlaneClicked();
    void CmEnter();

private:
    // Shows a check's message; always false.
    bool Refuse(const char* message);

    kxCore::RotateParams* Params;
    bool DataSelected;
    owl::TRadioButton RotateSelected, RotateAll;
    owl::TRadioButton AxisX, AxisY, AxisZ, ArbitraryVector, UnfoldPlane;
    owl::TStatic TrendLabel, PlungeLabel;
    owl::TEdit Trend, Plunge, Angle;
    owl::TRadioButton CreateNew, InPlace;

    DECLARE_RESPONSE_TABLE(TRotateDataDlg);
};
