/*
 * Extends the label dialog with the dataset heading, a count read from the facade and a radio pair
 * for the scope. The base handles the label, and this class writes only the scope flag.
 */
#include "Trevalinor/dialogs/attributes/CreateDataAttrDlg.h"

#include "Trevalinor/shell/DialogControls.h"
#include "tlCore/data/DeprecatedAttributeManager.h"

namespace {
constexpr owl::uint Heading_Limit = 128, Count_Limit = 16;
}

CreateDataAttrDlg::CreateDataAttrDlg(std::string& label, bool group, bool& thisDatasetOnly,
                                     const std::string& heading,
                                     const kxCore::DeprecatedAttributeManager& attributes,
                                     owl::TWindow* parent, const owl::TResId& resource,
                                     owl::TModule* module)
    : TModifyDataAttrDlg(label, group, parent, resource, module),
      ThisDatasetOnly(thisDatasetOnly),
      Heading(heading),
      Attributes(attributes),
      HeadingText(this, CreateDataAttrIds::Heading, Heading_Limit),
      CountText(this, CreateDataAttrIds::Count, Count_Limit),
      ThisDataset(this, CreateDataAttrIds::ThisDatasetOnly),
      AllDatasets(this, CreateDataAttrIds::AllDatasets) {}

void CreateDataAttrDlg::SetupWindow() {
    TModifyDataAttrDlg::SetupWindow();
    // Group decides whether the shown count is of groups or of attributes.
    const unsigned count =
        Group ? Attributes.getAttributeGroupCount() : Attributes.getAttributeCount();
    SetControlText(&CountText, std::to_string(count));
    SetControlText(&HeadingText, Heading);
    // The dialog always opens on "this dataset only"; DisableAllDatasets must be called before
    // Execute, because the flag is read here.
    SetCheckBoxState(&ThisDataset, true);
    SetCheckBoxState(&AllDatasets, false);
    EnableControl(&AllDatasets, AllDatasetsAllowed);
}

bool CreateDataAttrDlg::CanClose() {
    if (!TModifyDataAttrDlg::CanClose()) return false;
    // The base's CanClose runs first, so a refused label leaves the flag untouched; when all
    // datasets are disallowed, the flag is true whatever the radios show.
    ThisDatasetOnly = GetCheckBoxState(&ThisDataset) || !AllDatasetsAllowed;
    return true;
}
