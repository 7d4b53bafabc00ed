#pragma once

// TModifyDataAttrDlg: dialog 1045, one attribute or group label (at most 31
// characters), captioned and prompted for an attribute or a group. The
// caller's label holds the text after OK; an empty or blank label is refused
// and the dialog stays open.

#include <string>

#include "Trevalinor/resources/ModifyDataAttrIds.h"
#include "Trevalinor/shell/GenericStringInputDlg.h"

class TModifyDataAttrDlg : public GenericStringInputDlg {
public:
    // Edit 922 keeps one character less.
    static constexpr int Max_Label_Length = 32;

    TModifyDataAttrDlg(std::string& label, bool group, owl::TWindow* parent,
                       const owl::TResId& resource = ModifyDataAttrIds::Dialog,
                       owl::TModule* module = nullptr);

protected:
    void SetupWindow() override;
    bool CanClose() override;

    bool Group;
};
