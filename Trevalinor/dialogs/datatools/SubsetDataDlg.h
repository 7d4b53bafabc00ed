#pragma once

// TSubsetDataDlg: the modal dialog "Select Subset" (resource 701). It sets
// the criteria of a subset of the current dataset in the caller's
// SubsetParams: strike, dip, trend, plunge and rake ranges per data kind,
// fault slip senses, ranges of the X, Y, Z locations and the measured depth,
// stations and attributes (chosen among the dataset's attributes and groups
// that the attribute facade serves); and whether the subset becomes a new
// dataset or is highlighted. "Apply" checks the criteria, writes them and sends
// CM_APPLYSUBSET to the parent, which highlights the fitting data while the
// dialog stays open. OK checks and writes the same way. A check writes the
// parameters only when every criterion holds.
//
// Each run starts without a station or attribute criterion: one acts only
// when it was chosen in this run. A cancelled attribute choice keeps the
// attributes chosen before it. Angle ranges are whole degrees; a strike
// or trend range given from the higher value (350 to 10) is the arc through
// north and is kept as given, any other range is stored low to high.
// Locations are shown in the shortest form that reads back as the same
// number.

#include <array>
#include <list>
#include <string>

#include "Trevalinor/resources/SubsetDataIds.h"
#include "platform/owl/Controls.h"
#include "platform/owl/Dialog.h"
#include "tlCore/data/SubsetParams.h"

namespace kxCore {
class DeprecatedAttributeManager;
}

class TSubsetDataDlg : public owl::TDialog {
public:
    // The set-up record: the dataset's display name and station names.
    class TData {
    public:
        TData(const std::string& displayName, const std::list<std::string>& stations)
            : DisplayName(displayName), Stations(stations) {}
        std::string DisplayName;
        std::list<std::string> Stations;
    };

    TSubsetDataDlg(TData* data, kxCore::SubsetParams* params,
                   kxCore::DeprecatedAttributeManager& attributes, owl::TWindow* parent,
                   const owl::TResId& resource = SubsetDataIds::Dialog,
                   owl::TModule* module = nullptr);

protected:
    void SetupWindow() override;
    bool CanClose() override;

    void BnRangeClicked(int id);
    void BnSlipClicked();
    void BnSlipSenseClicked();
    void EnRangeChange();
    void BnStationsClicked();
    void BnAttributesClicked();
    void BnApplyClicked();
    void CeApply(owl::TCommandEnabler& ce);

    bool Changed = false;

private:
    struct RangeControls {
        owl::TCheckBox* Box;
        owl::TEdit* From;
        owl::TEdit* To;
    };
    static constexpr std::size_t Range_Count = 11;

    void EnableRange(const RangeControls& range);
    void EnableSlipSenses();
    // The check that OK and "Apply" share: true after the parameters were written.
    bool Check();

    TData* Data;
    kxCore::SubsetParams* Params;
    kxCore::DeprecatedAttributeManager& Attributes;
    // In the order of the criteria: plane strike and dip, line trend and
    // plunge, fault rake, strike and dip, X, Y, Z and MD.
    std::array<RangeControls, Range_Count> Ranges;
    owl::TCheckBox SlipBox;
    std::array<owl::TCheckBox*, 4> SlipSenses;
    owl::TEdit StationsShown, AttributesShown;
    owl::TRadioButton CreateNew, Highlight;
    bool StationsChosen = false;
    bool AttributesChosen = false;
    std::list<std::string> ChosenStations;
    std::list<std::string> ChosenAttributes;
    unsigned ChosenAttributeMask;

    DECLARE_RESPONSE_TABLE(TSubsetDataDlg);
};
