#pragma once

// WinDataDisplayParams: a data window's display settings (the core's
// parameters) with the program's ways to fill and read the "Data Display
// Options" sheet: DataDisplayOptTransfer carries the check boxes of its
// "Display Options" page, and the column lists of its "Column Order" page
// are list-box transfer blocks.

#include "platform/owl/Controls.h"
#include "tlCore/data/DataDisplayParams.h"

class WinDataDisplayParams;

// The five check states of the "Display Options" page, in control order.
struct DataDisplayOptTransfer {
    DataDisplayOptTransfer() = default;
    // Each state 1 when its option is set, else 0.
    explicit DataDisplayOptTransfer(const kxCore::DataDisplayParams& params);

    owl::uint16 Rhr = 0;                  // 876 "Display in RHR"
    owl::uint16 RakeAsEntered = 0;        // 972 "Display rake as entered"
    owl::uint16 RakeInRhr = 0;            // 973 "Display rake in RHR"
    owl::uint16 TrendPlungeWithRake = 0;  // 974 "Display trend/plunge with rake"
    owl::uint16 MaintainWidths = 0;       // 102 "Maintain display column widths"
};

class WinDataDisplayParams : public kxCore::DataDisplayParams {
public:
    WinDataDisplayParams() = default;
    WinDataDisplayParams(const kxCore::DataDisplayParams& other);
    WinDataDisplayParams(const WinDataDisplayParams& other) = default;
    WinDataDisplayParams& operator=(const kxCore::DataDisplayParams& other);
    WinDataDisplayParams& operator=(const WinDataDisplayParams& other);
    ~WinDataDisplayParams() override;

    // The display options from the check states (only a state of exactly 1
    // sets its option; the others are cleared) and maintain-column-widths;
    // answers the latter.
    bool SetFromTransfer(const DataDisplayOptTransfer& transfer);
    // Every standard column name but "Null".
    void FillStandardChoices(owl::TListBoxData& choices) const;
    // The standard choices, and the headings shown, in display order.
    void FillColumnLists(owl::TListBoxData& choices, owl::TListBoxData& shown) const;
    // The shown headings become the column order; a heading that names no
    // column is left out.
    void SetColumns(const owl::TListBoxData& shown);
};
