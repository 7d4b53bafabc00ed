/*
 * Edits one entry of the complex bias list. SetupWindow fills the label combo with the offered
 * names, preselects the current label if it has one, shows the prompt and loads the entry's
 * orientation into the core's controls. CanClose reads the label and the orientation into locals
 * first. It writes them back to the caller's string and entry only after every check and the
 * core's own CanClose pass, so a refused OK leaves the caller's values untouched.
 */
#include "Trevalinor/dialogs/analysis/AddCompensateDataOptDlg.h"

#include "Trevalinor/shell/DialogControls.h"
#include "tlCore/data/ErrorManager.h"

namespace {
// A label of up to 254 characters.
constexpr owl::uint LabelLimit = 255;
}  // namespace

AddCompensateDataOptDlg::AddCompensateDataOptDlg(kxCore::UniformOrientationBiasParams& entry,
                                                 std::string& label, const std::string& prompt,
                                                 std::list<std::string>& offered,
                                                 owl::TWindow* parent, const owl::TResId& resource,
                                                 owl::TModule* module)
    : ChooseCompensateDataOptCore(parent, resource, module),
      Entry(&entry),
      Label(&label),
      Prompt(prompt),
      Offered(&offered),
      LabelCombo(this, CompensateDataIds::Labels, LabelLimit),
      PromptText(this, CompensateDataIds::LabelPrompt) {}

void AddCompensateDataOptDlg::SetupWindow() {
    ChooseCompensateDataOptCore::SetupWindow();
    FillComboBox(&LabelCombo, *Offered);
    // Only a non-empty label is looked up among the offered names; otherwise the combo stays as
    // filled.
    if (!Label->empty()) LabelCombo.SetSelString(*Label, -1);
    SetControlText(&PromptText, Prompt);
    TransferToControls(*Entry);
}

bool AddCompensateDataOptDlg::CanClose() {
    kxCore::ErrorManager& errors = kxCore::ErrorManager::instance();
    std::string label;
    if (!GetComboBoxText(&LabelCombo, label)) {
        errors.notify("Parameter error", "Please enter a valid label", "Ok");
        return false;
    }
    // The controls are read into a copy, so a failed transfer or validation leaves *Entry as it
    // was.
    kxCore::UniformOrientationBiasParams entry = *Entry;
    if (!TransferFromControls(entry) || !entry.validate()) {
        errors.notify("Parameter error", "Please verify parameters", "Ok");
        return false;
    }
    if (!ChooseCompensateDataOptCore::CanClose()) return false;
    *Label = label;
    *Entry = entry;
    return true;
}
