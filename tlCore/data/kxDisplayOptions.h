#pragma once

#include "ornShared/MaskedBase.h"
#include "ornShared/ieColumnOptions.h"

namespace kxCore {

// The data window's columns (21 column choices, tab-delimited) and how it
// shows strikes, rakes and trend/plunge.
class kxDisplayOptions : public ornShared::ieColumnOptions {
public:
    enum Display_Option : unsigned int {
        Display_RHR = 1,                  // "Display in RHR"
        Display_Rake_As_Entered = 16,     // "Display rake as entered"
        Display_Rake_RHR = 256,           // "Display rake in RHR"
        Display_Trend_Plunge_Rake = 4096  // "Display trend/plunge with rake"
    };

    static constexpr int Num_Display_Columns = 21;

    kxDisplayOptions();
    kxDisplayOptions(const kxDisplayOptions& other);
    kxDisplayOptions& operator=(const kxDisplayOptions& other);
    ~kxDisplayOptions() override;

    // The default display columns (clearing the display bits).
    bool setDefaultColumnChoices() override;
    // Clears the display bits; the column choices stay.
    void reset() override;
    virtual bool isValidDisplayOption(Display_Option option) const;

    bool getDisplayOption(Display_Option option) const;
    // False, nothing changed, for an invalid bit.
    bool setDisplayOption(Display_Option option);
    bool unsetDisplayOption(Display_Option option);
    unsigned int getDisplayOptionMask() const { return m_displayOptions.get(); }

    // Rakes as entered and trend/plunge with rake, besides any bits set before.
    bool setDefaultOptions();
    // Clears the display bits and chooses the default column order for the
    // first columns; the remaining columns show nothing.
    bool setDefaultDisplayColumnChoices();

protected:
    bool init() override;

private:
    ornShared::MaskedBase<unsigned int> m_displayOptions;
};

}  // namespace kxCore
