#pragma once

// CreateDataAttrDlg: dialog 925, a label for a new attribute or group (or a
// new name for one) with the dataset's name as heading, the number of
// attributes or groups it has, and the choice between "Apply to this dataset
// only" and "Apply to all open datasets". After OK the caller's label holds
// the text and its flag whether this dataset only was chosen.

#include <string>

#include "Trevalinor/dialogs/attributes/ModifyDataAttrDlg.h"
#include "Trevalinor/resources/CreateDataAttrIds.h"
#include "platform/owl/Controls.h"

namespace kxCore {
class DeprecatedAttributeManager;
}

class CreateDataAttrDlg : public TModifyDataAttrDlg {
public:
    // attributes: the facade whose dataset is counted.
    CreateDataAttrDlg(std::string& label, bool group, bool& thisDatasetOnly,
                      const std::string& heading,
                      const kxCore::DeprecatedAttributeManager& attributes, owl::TWindow* parent,
                      const owl::TResId& resource = CreateDataAttrIds::Dialog,
                      owl::TModule* module = nullptr);

    // Only this dataset can be chosen (a new group belongs to one dataset).
    void DisableAllDatasets() { AllDatasetsAllowed = false; }

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    bool& ThisDatasetOnly;
    std::string Heading;
    const kxCore::DeprecatedAttributeManager& Attributes;
    bool AllDatasetsAllowed = true;
    owl::TStatic HeadingText;
    owl::TStatic CountText;
    owl::TRadioButton ThisDataset;
    owl::TRadioButton AllDatasets;
};
