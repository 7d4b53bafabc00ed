#pragma once

// AnalyzeDataTypeCore: the data-kind controls of the analyse-data, contour and
// decimate dialogs (ids in resources/AnalyzeDataTypeIds.h, template rows in
// resources/AnalyzeDataTypeBlock.h): the radios "selected data" (2001) and
// "entire dataset" (2002), and a check box per kind of data (faults 2004,
// lines 2007, planes 2005, lineations on faults 2008, special data 2019).
// The box of a kind the dataset lacks is greyed; when the dataset holds one
// kind only, that kind is checked.
//
//   class TFooDlg : public owl::TDialog, public AnalyzeDataTypeCore {
//       TFooDlg(const kxCore::DatasetContains& kinds, ...)
//           : owl::TDialog(parent, res), AnalyzeDataTypeCore(kinds, this) {
//           AnalyzeDataTypeCore::CreateControls();
//       }
//       SetupWindow:  AnalyzeDataTypeCore::TransferToControls();
//       CanClose:     if (!AnyDataTypeChecked()) { ...message...; return false; }
//                     TransferDataTypesFromControls(params.types());
//   };

#include "platform/owl/Controls.h"
#include "platform/owl/Dialog.h"
#include "tlCore/data/DatasetContains.h"
#include "tlCore/data/GDTypeCollector.h"

class AnalyzeDataTypeCore {
public:
    // available: the kinds the dataset holds.
    AnalyzeDataTypeCore(const kxCore::DatasetContains& available, owl::TDialog* owner);
    virtual ~AnalyzeDataTypeCore();

    // The seven control wrappers on the owner (which deletes them).
    void CreateControls();
    // Greys the box of each kind the dataset lacks; with exactly one kind
    // present, checks that kind's box and clears the others. Otherwise the
    // check states stay as they are.
    void TransferToControls();

    // Whether any of the five kind boxes is checked.
    bool AnyDataTypeChecked() const;
    // The five kind boxes into types (faults, lines, planes, lineations,
    // special data); other kinds in types stay.
    void TransferDataTypesFromControls(kxCore::GDTypeCollector& types) const;
    // Whether "entire dataset" is checked.
    bool EntireDatasetChecked() const;

protected:
    owl::TRadioButton* SelectedDataButton = nullptr;
    owl::TRadioButton* EntireDatasetButton = nullptr;
    owl::TCheckBox* FaultsBox = nullptr;
    owl::TCheckBox* LinesBox = nullptr;
    owl::TCheckBox* PlanesBox = nullptr;
    owl::TCheckBox* LineationsBox = nullptr;
    owl::TCheckBox* SpecialBox = nullptr;
    kxCore::DatasetContains Available;
    owl::TDialog* Owner;
};
