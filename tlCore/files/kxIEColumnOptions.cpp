/*
 * Holds the import and export settings: the base column options plus a word of IE option bits,
 * with one preset per file format. Each initX preset first sets its format's column layout,
 * replaces the IE bits with that format's own flag, then sets delimiters and splitting flags. The
 * parser reads these choices, so a preset's columns must match the columns its tokenizer fills.
 * getIEOption, setIEOption and unsetIEOption accept only values listed in isValidIEOption. Copies
 * carry both parts, which clone and cloneShared rely on.
 */
#include "tlCore/files/kxIEColumnOptions.h"

#include <iterator>

#include "tlCore/files/kxIEDataTypeOptions.h"

namespace kxCore {

// A new object starts as init leaves it: tab delimiter, Num_Columns columns and three default IE
// bits.
kxIEColumnOptions::kxIEColumnOptions() {
    init();
}

kxIEColumnOptions::kxIEColumnOptions(const kxIEColumnOptions& other)
    : ornShared::ieColumnOptions(other), m_ieOptions(other.m_ieOptions) {}

// Both the base options and the IE bits are copied; copying only the base would keep this object's
// old IE bits.
kxIEColumnOptions& kxIEColumnOptions::operator=(const kxIEColumnOptions& other) {
    ornShared::ieColumnOptions::operator=(other);
    m_ieOptions = other.m_ieOptions;
    return *this;
}

kxIEColumnOptions::~kxIEColumnOptions() = default;

// The IE bits are replaced, not added to: after this call exactly Query_New_Attribute,
// Export_Rake_As_Entered and Export_TP_With_Rake are set.
bool kxIEColumnOptions::init() {
    ornShared::ieColumnOptions::init();
    setMaxNumColumns(Num_Columns);
    setColumnDelim(Tab_Delim);
    m_ieOptions.reset();
    m_ieOptions.set(Query_New_Attribute | Export_Rake_As_Entered | Export_TP_With_Rake);
    return true;
}

bool kxIEColumnOptions::setDefaultColumnChoices() {
    reset();
    // Twelve entries: columns 0 to 6 get strike, dip, rake, trend, plunge, station and the first
    // attribute; columns 7 to 11 get no data type.
    const IE_Data_Type defaults[] = {IE_Strike, IE_Dip,  IE_Rake, IE_Trend, IE_Plunge, IE_Station,
                                     IE_Attr1,  IE_Null, IE_Null, IE_Null,  IE_Null,   IE_Null};
    for (int column = 0; column < static_cast<int>(std::size(defaults)); ++column)
        setColumnChoice(column, defaults[column]);
    return true;
}

void kxIEColumnOptions::setDefaultColumnOptions() {
    setColumnDelim(Tab_Delim);
    setColumnOption(Ignore_White_Space);
}

std::unique_ptr<ornShared::ieColumnOptions> kxIEColumnOptions::clone() const {
    return std::make_unique<kxIEColumnOptions>(*this);
}

std::shared_ptr<ornShared::ieColumnOptions> kxIEColumnOptions::cloneShared() const {
    return std::make_shared<kxIEColumnOptions>(*this);
}

// Any value not listed here makes getIEOption return false and makes setIEOption and unsetIEOption
// return false without touching the bits.
bool kxIEColumnOptions::isValidIEOption(IE_Option option) {
    switch (static_cast<unsigned int>(option)) {
        case 0:
        case 1:
        case 2:
        case Export_Rake_As_Entered:
        case Text_File:
        case DipDir_Column:
        case Export_Rake_RHR:
        case Binary_File:
        case Report_Errors:
        case Export_TP_With_Rake:
        case FaultKin_File:
        case 8192:
        case Export_Attributes:
        case ShaleBin_File:
        case Import_Attributes:
        case Export_Attributes_As_List:
        case Stereonet_File:
        case Query_New_Attribute:
        case Export_Attributes_Under_Headings:
        case Brute3_File:
        case Attributes_Not_Linked:
        case 0x4000000:
        case DXF_File:
        case Export_RHR:
            return true;
        default:
            return false;
    }
}

bool kxIEColumnOptions::getIEOption(IE_Option option) const {
    return isValidIEOption(option) && m_ieOptions.has(option);
}

bool kxIEColumnOptions::setIEOption(IE_Option option) {
    if (!isValidIEOption(option)) return false;
    m_ieOptions.set(option);
    return true;
}

bool kxIEColumnOptions::unsetIEOption(IE_Option option) {
    if (!isValidIEOption(option)) return false;
    m_ieOptions.unset(option);
    return true;
}

// Only Binary_File stays set, so every text-format flag from an earlier preset is cleared.
void kxIEColumnOptions::initBinary() {
    setDefaultBinaryColumnChoices();
    m_ieOptions.reset();
    m_ieOptions.set(Binary_File);
}

// Both Text_File and Brute3_File are set, unlike the other presets, which set one flag.
void kxIEColumnOptions::initBrute3() {
    reset();
    m_ieOptions.reset();
    m_ieOptions.set(Text_File | Brute3_File);
}

// Space and tab are set with merging and trimming, so runs of blanks between FaultKin values
// separate single columns.
void kxIEColumnOptions::initFaultKin() {
    setDefaultFaultKinInputColumnChoices();
    m_ieOptions.reset();
    m_ieOptions.set(FaultKin_File);
    setColumnDelim(Space_Delim);
    setColumnDelim(Tab_Delim);
    setColumnOption(Merge_Delims);
    setColumnOption(Trim_White_Space);
}

// Column choices 5 and 6 take dip direction and dip; the comma delimiter suits the ShaleBin lines
// checked for "Data Set,".
void kxIEColumnOptions::initShalebin() {
    setDefaultShalebinInputColumnChoices();
    m_ieOptions.reset();
    m_ieOptions.set(ShaleBin_File);
    setColumnDelim(Comma_Delim);
    setColumnOption(Trim_White_Space);
}

void kxIEColumnOptions::initStereonet() {
    setDefaultStereonetInputColumnChoices();
    m_ieOptions.reset();
    m_ieOptions.set(Stereonet_File);
    setColumnDelim(Space_Delim);
    setColumnDelim(Tab_Delim);
    setColumnOption(Merge_Delims);
    setColumnOption(Trim_White_Space);
}

bool kxIEColumnOptions::setDefaultBinaryColumnChoices() {
    reset();
    return true;
}

// Column 4 is slip, the column tokenizeFaultKin overwrites with the normal or reverse slip name.
bool kxIEColumnOptions::setDefaultFaultKinInputColumnChoices() {
    reset();
    setColumnChoice(0, IE_Strike);
    setColumnChoice(1, IE_Dip);
    setColumnChoice(2, IE_Trend);
    setColumnChoice(3, IE_Plunge);
    setColumnChoice(4, IE_Slip);
    return true;
}

bool kxIEColumnOptions::setDefaultShalebinInputColumnChoices() {
    reset();
    setColumnChoice(5, IE_DipDir);
    setColumnChoice(6, IE_Dip);
    return true;
}

// Strike and dip in columns 0 and 1, trend and plunge in 3 and 4: the columns tokenizeStereonet
// writes for each Stereonet type.
bool kxIEColumnOptions::setDefaultStereonetInputColumnChoices() {
    reset();
    setColumnChoice(0, IE_Strike);
    setColumnChoice(1, IE_Dip);
    setColumnChoice(2, IE_Rake);
    setColumnChoice(3, IE_Trend);
    setColumnChoice(4, IE_Plunge);
    return true;
}

}  // namespace kxCore
