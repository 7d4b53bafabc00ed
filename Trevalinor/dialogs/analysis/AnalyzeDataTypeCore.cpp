/*
 * Implements the shared data-kind controls. CreateControls must run before any transfer or query,
 * because every other method goes through the wrapper pointers it allocates. TransferToControls
 * greys the kinds the dataset lacks and checks the kind when it is the only one present. The query
 * methods read the boxes back as flags or into a GDTypeCollector.
 */
#include "Trevalinor/dialogs/analysis/AnalyzeDataTypeCore.h"

#include "Trevalinor/resources/AnalyzeDataTypeIds.h"
#include "Trevalinor/shell/DialogControls.h"

using kxCore::DatasetContains;

AnalyzeDataTypeCore::AnalyzeDataTypeCore(const DatasetContains& available, owl::TDialog* owner)
    : Available(available), Owner(owner) {}

// The controls are the owner's children: it deletes them when it goes.
AnalyzeDataTypeCore::~AnalyzeDataTypeCore() = default;

void AnalyzeDataTypeCore::CreateControls() {
    // Each wrapper is parented to Owner, and the core keeps only raw pointers to them.
    SelectedDataButton = new owl::TRadioButton(Owner, AnalyzeDataTypeIds::SelectedData);
    EntireDatasetButton = new owl::TRadioButton(Owner, AnalyzeDataTypeIds::EntireDataset);
    FaultsBox = new owl::TCheckBox(Owner, AnalyzeDataTypeIds::Faults);
    LinesBox = new owl::TCheckBox(Owner, AnalyzeDataTypeIds::Lines);
    PlanesBox = new owl::TCheckBox(Owner, AnalyzeDataTypeIds::Planes);
    LineationsBox = new owl::TCheckBox(Owner, AnalyzeDataTypeIds::Lineations);
    SpecialBox = new owl::TCheckBox(Owner, AnalyzeDataTypeIds::Special);
}

void AnalyzeDataTypeCore::TransferToControls() {
    const struct {
        owl::TCheckBox* Box;
        unsigned Bit;
    } kinds[] = {{FaultsBox, DatasetContains::Faults},
                 {LinesBox, DatasetContains::Lines},
                 {PlanesBox, DatasetContains::Planes},
                 {LineationsBox, DatasetContains::Lineations},
                 {SpecialBox, DatasetContains::Special}};
    // Counts the kinds present so the auto-check happens with exactly one. For example, with
    // faults and planes present the count is 2, and the check states are left alone.
    int present = 0;
    for (const auto& kind : kinds) {
        EnableControl(kind.Box, Available.has(kind.Bit));
        if (Available.has(kind.Bit)) ++present;
    }
    if (present != 1) return;
    for (const auto& kind : kinds) SetCheckBoxState(kind.Box, Available.has(kind.Bit));
}

bool AnalyzeDataTypeCore::AnyDataTypeChecked() const {
    for (const owl::TCheckBox* box : {FaultsBox, LinesBox, PlanesBox, LineationsBox, SpecialBox})
        if (GetCheckBoxState(box)) return true;
    return false;
}

void AnalyzeDataTypeCore::TransferDataTypesFromControls(kxCore::GDTypeCollector& types) const {
    types.faults(GetCheckBoxState(FaultsBox));
    types.lines(GetCheckBoxState(LinesBox));
    types.planes(GetCheckBoxState(PlanesBox));
    types.lineations(GetCheckBoxState(LineationsBox));
    types.special(GetCheckBoxState(SpecialBox));
}

bool AnalyzeDataTypeCore::EntireDatasetChecked() const {
    return GetCheckBoxState(EntireDatasetButton);
}
