#pragma once

#include <string>

#include "ornShared/TokenList.h"

namespace kxCore {

class AttrList;
class DataDisplayParams;
class DataStruct;
class LightweightTokenStruct;
class kxIEColumnOptions;
class kxIEDataTypeOrder;

// One row of column texts for one datum: for a text export (laid out by the
// import/export options) or for the data window (laid out by its display
// settings). Each value goes to the column its data type is ordered to; a
// type without a column, or a column beyond the list, is left out.
class kxTokenList : public ornShared::TokenList {
public:
    // The record parser uses 20 tokens, the text writer 25, the file preview 13.
    static constexpr unsigned int Parser_Tokens = 20;
    static constexpr unsigned int Output_Tokens = 25;
    static constexpr unsigned int Preview_Tokens = 13;

    explicit kxTokenList(unsigned int count = 0) : TokenList(count) {}
    kxTokenList(const kxTokenList&) = default;
    kxTokenList& operator=(const kxTokenList&) = default;
    ~kxTokenList() = default;

    bool operator==(const kxTokenList& other) const { return TokenList::operator==(other); }
    bool operator!=(const kxTokenList& other) const { return !(*this == other); }

    // An export row. Reals are written with six decimals; the row number only
    // when it is not 0. Export_RHR writes the stored strike, dip, trend and
    // plunge instead of their texts; the rake is its text with
    // Export_Rake_As_Entered, else its number with Export_Rake_RHR; trend and
    // plunge beside a written rake only with Export_TP_With_Rake.
    void init(const kxIEColumnOptions& options, const DataStruct& record,
              const LightweightTokenStruct& tokens, const kxIEDataTypeOrder& order,
              const std::string& station, unsigned int row);

    // A data-window row: the same values by the display's column order and
    // display options, reals with three decimals, and for each ordered
    // attribute-group column the labels of the record's attributes in that
    // group, taken from DeprecatedAttributeManager's current dataset.
    void init(const DataDisplayParams& display, const DataStruct& record,
              const LightweightTokenStruct& tokens, const std::string& station, unsigned int row);
    // The same with the group labels taken from the given attribute list (the
    // one of the dataset the record belongs to).
    void init(const DataDisplayParams& display, const DataStruct& record,
              const LightweightTokenStruct& tokens, const std::string& station, unsigned int row,
              const AttrList* attributes);

    // Appends to text the labels, in label order, of the attributes of mask
    // that belong to the named group, ", " between two labels.
    static void appendGroupLabels(const AttrList& attributes, unsigned int mask,
                                  const std::string& group, std::string& text);
};

}  // namespace kxCore
