#pragma once

#include <memory>

#include "ornShared/MaskedBase.h"
#include "ornShared/ieColumnOptions.h"

namespace kxCore {

// The options of one import or export: the delimiters, parsing options and column
// choices of ieColumnOptions, plus which format is read or written and how.
class kxIEColumnOptions : public ornShared::ieColumnOptions {
public:
    // Bits of the option mask. 0, 1, 2, 8192 and 0x4000000 are valid too; the core
    // gives them no meaning (the program marks typed text with 1 and 2).
    enum IE_Option : unsigned int {
        Export_Rake_As_Entered = 4,  // the rake as its stored text
        Text_File = 16,
        DipDir_Column = 32,    // the value in the strike position is a dip direction
        Export_Rake_RHR = 64,  // the numeric rake
        Binary_File = 256,
        Report_Errors = 512,         // a report entry for every line that cannot be read
        Export_TP_With_Rake = 1024,  // trend and plunge as well when a rake was written
        FaultKin_File = 4096,
        Export_Attributes = 0x4000,
        ShaleBin_File = 0x10000,
        Import_Attributes = 0x20000,  // attribute columns become attributes of the datum
        Export_Attributes_As_List = 0x40000,
        Stereonet_File = 0x100000,
        Query_New_Attribute = 0x200000,  // ask before a name creates a new attribute
        Export_Attributes_Under_Headings = 0x400000,
        Brute3_File = 0x1000000,
        Attributes_Not_Linked = 0x2000000,  // imported names are created, not linked
        DXF_File = 0x10000000,
        Export_RHR = 0x20000000  // stored numbers instead of the texts as entered
    };

    // One column choice per data type.
    static constexpr int Num_Columns = 21;

    // Tab delimiter, no column choices, options Query_New_Attribute,
    // Export_Rake_As_Entered and Export_TP_With_Rake.
    kxIEColumnOptions();
    kxIEColumnOptions(const kxIEColumnOptions& other);
    kxIEColumnOptions& operator=(const kxIEColumnOptions& other);
    ~kxIEColumnOptions() override;

    // Columns 0 to 6: Strike, Dip, Rake, Trend, Plunge, Station, Attr1; 7 to 11 Null.
    bool setDefaultColumnChoices() override;
    // Adds the Tab delimiter and the skip-white-space option.
    void setDefaultColumnOptions() override;

private:
    bool init() override;

public:
    // Copies of the whole object.
    std::unique_ptr<ornShared::ieColumnOptions> clone() const override;
    std::shared_ptr<ornShared::ieColumnOptions> cloneShared() const override;

    // True when the option is valid and set.
    bool getIEOption(IE_Option option) const;
    // Change one valid bit; false, changing nothing, for an invalid one.
    bool setIEOption(IE_Option option);
    bool unsetIEOption(IE_Option option);
    void resetIEOptions() { m_ieOptions.reset(); }
    static bool isValidIEOption(IE_Option option);
    unsigned int getIEOptionMask() const { return m_ieOptions.get(); }

    // Every set of column choices is accepted.
    bool validateColumnChoices() const { return true; }

    // Presets per format: each clears the column choices and the option mask, then sets
    // its own options, column choices, delimiters and parsing options. Delimiters and
    // parsing options chosen before stay chosen.
    void initBinary();
    void initBrute3();
    void initFaultKin();
    void initShalebin();
    void initStereonet();

private:
    bool setDefaultBinaryColumnChoices();
    bool setDefaultFaultKinInputColumnChoices();
    bool setDefaultShalebinInputColumnChoices();
    bool setDefaultStereonetInputColumnChoices();

    ornShared::MaskedBase<unsigned int> m_ieOptions;
};

}  // namespace kxCore
