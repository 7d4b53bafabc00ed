/*
 * Converts a data window's display settings to and from the "Data Display Options" sheet. The
 * transfer constructor reads four display options and maintain-column-widths into 0/1 check
 * states, and SetFromTransfer writes such states back. FillColumnLists fills the choice list and
 * the shown-headings list, and SetColumns passes the shown list's strings, in order, to
 * setDisplayTokenOrder.
 */
#include "Trevalinor/windows/WinDataDisplayParams.h"

#include <list>
#include <string>

#include "tlCore/files/kxTokenList.h"

namespace {

using Option = kxCore::kxDisplayOptions::Display_Option;

// Gives the check-box states the transfer block holds; SetFromTransfer tests for exactly this 1,
// so the two stay paired.
owl::uint16 State(bool on) {
    return on ? 1 : 0;
}

}  // namespace

DataDisplayOptTransfer::DataDisplayOptTransfer(const kxCore::DataDisplayParams& params)
    : Rhr(State(params.getDisplayOption(kxCore::kxDisplayOptions::Display_RHR))),
      RakeAsEntered(
          State(params.getDisplayOption(kxCore::kxDisplayOptions::Display_Rake_As_Entered))),
      RakeInRhr(State(params.getDisplayOption(kxCore::kxDisplayOptions::Display_Rake_RHR))),
      TrendPlungeWithRake(
          State(params.getDisplayOption(kxCore::kxDisplayOptions::Display_Trend_Plunge_Rake))),
      MaintainWidths(State(params.getMaintainColumnWidths())) {}

WinDataDisplayParams::WinDataDisplayParams(const kxCore::DataDisplayParams& other)
    : kxCore::DataDisplayParams(other) {}

WinDataDisplayParams& WinDataDisplayParams::operator=(const kxCore::DataDisplayParams& other) {
    kxCore::DataDisplayParams::operator=(other);
    return *this;
}

WinDataDisplayParams& WinDataDisplayParams::operator=(const WinDataDisplayParams& other) {
    kxCore::DataDisplayParams::operator=(other);
    return *this;
}

WinDataDisplayParams::~WinDataDisplayParams() = default;

bool WinDataDisplayParams::SetFromTransfer(const DataDisplayOptTransfer& transfer) {
    kxCore::kxDisplayOptions& options = displayOptions();
    // The options are reset before the four page states are applied; whatever reset leaves stands
    // for any option this page does not list.
    options.reset();
    const std::pair<Option, owl::uint16> states[] = {
        {kxCore::kxDisplayOptions::Display_RHR, transfer.Rhr},
        {kxCore::kxDisplayOptions::Display_Rake_As_Entered, transfer.RakeAsEntered},
        {kxCore::kxDisplayOptions::Display_Rake_RHR, transfer.RakeInRhr},
        {kxCore::kxDisplayOptions::Display_Trend_Plunge_Rake, transfer.TrendPlungeWithRake}};
    for (const auto& [option, state] : states) {
        // Any state but 1 unsets: a third check state of 2 clears the option just as 0 does.
        if (state == 1) {
            options.setDisplayOption(option);
        } else {
            options.unsetDisplayOption(option);
        }
    }
    setMaintainColumnWidths(transfer.MaintainWidths == 1);
    // Answers the value read back through the getter, not the transfer field.
    return getMaintainColumnWidths();
}

void WinDataDisplayParams::FillStandardChoices(owl::TListBoxData& choices) const {
    // Cleared first so that filling the same list again does not duplicate names.
    choices.Clear();
    std::list<std::string> names;
    getDefaultProperties(names, false);
    for (const std::string& name : names) choices.AddString(name);
}

void WinDataDisplayParams::FillColumnLists(owl::TListBoxData& choices,
                                           owl::TListBoxData& shown) const {
    FillStandardChoices(choices);
    shown.Clear();
    // With no columns the shown list stays empty and no token list is built.
    if (columnCount() == 0) return;
    kxCore::kxTokenList headings(Max_Num_Columns);
    columnStrings(headings, "");
    for (unsigned i = 0; i < headings.size(); ++i) {
        // Empty slots of the fixed-size token list are skipped, so unused columns do not appear as
        // blank entries.
        if (!headings[i].empty()) shown.AddString(headings[i].get());
    }
}

void WinDataDisplayParams::SetColumns(const owl::TListBoxData& shown) {
    // The list box's strings are copied in their display order, top entry first.
    setDisplayTokenOrder(std::list<std::string>(shown.Strings.begin(), shown.Strings.end()));
}
