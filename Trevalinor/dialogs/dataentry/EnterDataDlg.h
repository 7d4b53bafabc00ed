#pragma once

// TEnterDataDlg: dialog 500 "Enter Data" ("Modify Data" while existing data
// are edited), the form in which one datum is typed field by field. It shows
// and fills the caller's entry parameters; Apply (511) writes what the user
// typed into them, marks in the caller's changed-fields mask every field that
// differs from the values the form started with, and sends 511 to the parent
// (the data window), which adds or changes the data and may reset or reload
// the parameters; the form then shows them again and stays open until "Done
// (cancel)". Enter neither applies nor closes. "Create New..." asks the
// parent for a new attribute (1900) and keeps the attributes selected.
//
// The type combo sets which orientation fields can be typed; while a result
// datum is edited (type not choosable) only trend and plunge can.

#include <list>
#include <string>

#include "Trevalinor/dialogs/attributes/AttrDisplayDlg.h"
#include "Trevalinor/resources/EnterDataIds.h"
#include "Trevalinor/windows/WinGeoDataParams.h"
#include "platform/owl/Controls.h"
#include "tlCore/data/GeoDataChanged.h"

class TEnterDataDlg : public TAttrDisplayDlg {
public:
    // The attribute modes of combo 523.
    static constexpr const char* Overwrite_Attributes = "Overwrite Attributes";
    static constexpr const char* Add_To_Attributes = "Add to Attributes";

    TEnterDataDlg(kxCore::DeprecatedAttributeManager& attributes, kxCore::GeoDataChanged* changed,
                  WinGeoDataParams* params, bool modifyMode, bool typeChoosable,
                  owl::TWindow* parent, const owl::TResId& resource = EnterDataIds::Dialog,
                  owl::TModule* module = nullptr);

    // A new mode for the next run: the parameters as they are now become the
    // values the form starts from.
    void SetModifyMode(bool modifyMode, bool typeChoosable);

    virtual void Apply();
    virtual void ResetFields();

    // Whether Apply was pressed since the dialog last started running.
    bool Applied() const { return AppliedInRun; }

protected:
    void SetupWindow() override;
    bool CanClose() override;

    void TransferToControls();
    void TransferFromControls();

    void BnApplyClicked();
    void BnCreateNewClicked();
    void BnResetClicked();
    // Enter: moves on to the next field.
    void CmOk();
    void CbnTypeSelChange();

private:
    void ShowModifyCaption();

    kxCore::GeoDataChanged* Changed;
    WinGeoDataParams* Params;
    bool ModifyMode;
    bool TypeChoosable;
    // The values the form started from.
    WinGeoDataParams Reference;
    bool AppliedInRun = false;

    owl::TEdit Strike, Dip, Rake, Trend, Plunge;
    owl::TEdit Magnitude, X, Y, Z, MD;
    owl::TEdit Comment;
    owl::TComboBox Slip, Type, Station, AttributeMode;

    DECLARE_RESPONSE_TABLE(TEnterDataDlg);
};
