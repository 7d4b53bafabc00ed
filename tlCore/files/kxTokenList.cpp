/*
 * Fills one row of tokens from a record, for export and for the data window. Each
 * kxTokenList::init builds RowRules from its options and a column lookup, then calls fillRow.
 * fillRow writes the type, row number, station, slip, comment, locations, magnitude, angles and
 * rake into the columns the list has. The display inits also fill one column per attribute group.
 * They differ only in where group labels come from: the shared DeprecatedAttributeManager or a
 * given AttrList.
 */
#include "tlCore/files/kxTokenList.h"

#include <list>

#include "tlCore/data/AttrGroup.h"
#include "tlCore/data/AttrList.h"
#include "tlCore/data/DataDisplayParams.h"
#include "tlCore/data/DataStruct.h"
#include "tlCore/data/DeprecatedAttributeManager.h"
#include "tlCore/data/GDSlipTypes.h"
#include "tlCore/data/GDTypes.h"
#include "tlCore/data/LightweightTokenStruct.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOptions.h"
#include "tlCore/files/kxIEDataTypeOrder.h"

namespace kxCore {

namespace {

// How one kind of row is laid out and which values it prefers.
struct RowRules {
    // When false, angles are written as the texts held in the tokens.
    bool storedNumbers;  // strike, dip, trend and plunge as stored numbers
    bool rakeAsEntered;  // the rake as its text
    bool rakeAsNumber;   // the rake as its number (when not as its text)
    bool trendWithRake;  // trend and plunge beside a written rake
    // Passed to Token::set with each real; true only for the data window.
    bool shortReals;     // three decimals instead of six
};

// A null pointer counts as absent, as does an empty text.
bool present(const char* text) {
    return text != nullptr && text[0] != '\0';
}

// Fills the row common to exports and the data window. column(type) gives the
// column of a data type, or -1.
template <typename ColumnOf>
void fillRow(ornShared::TokenList& list, const ColumnOf& column, const RowRules& rules,
             const DataStruct& record, const LightweightTokenStruct& tokens,
             const std::string& station, unsigned int row) {
    // A column the list has no room for is left out rather than written past its end.
    auto slot = [&](IE_Data_Type type) -> ornShared::Token* {
        const int index = column(type);
        if (index < 0 || static_cast<unsigned int>(index) >= list.size()) return nullptr;
        return &list[static_cast<unsigned int>(index)];
    };
    auto setText = [&](IE_Data_Type type, const std::string& text) {
        if (ornShared::Token* token = slot(type)) token->set(text);
    };
    auto setNumber = [&](IE_Data_Type type, int value) {
        if (ornShared::Token* token = slot(type)) token->set(value);
    };
    auto setReal = [&](IE_Data_Type type, double value) {
        if (ornShared::Token* token = slot(type)) token->set(value, rules.shortReals);
    };

    list.reset();

    std::string label;
    // The type's label from GDTypes is written whatever the options say.
    GDTypes::instance().get(record.getGDType(), label);
    setText(IE_Type, label);

    // Row 0 writes no row number.
    if (row != 0) {
        if (ornShared::Token* token = slot(IE_Row_Number)) token->set(row);
    }
    if (!station.empty()) setText(IE_Station, station);
    // A slip of 0 writes nothing.
    if (record.getSlipType() != 0) {
        GDSlipTypes::instance().get(record.getSlipType(), label);
        setText(IE_Slip, label);
    }
    // A comment is written only when the record says it has one and the tokens also hold its text.
    if (record.hasCommentAttached() && tokens.hasComment())
        setText(IE_Comment, tokens.getComment());

    if (record.hasX()) setReal(IE_XLoc, record.getX());
    if (record.hasY()) setReal(IE_YLoc, record.getY());
    if (record.hasZ()) setReal(IE_ZLoc, record.getZ());
    if (record.hasMD()) setReal(IE_MD, record.md());
    // Magnitude is written whenever its column exists, with no check that the record has one.
    if (ornShared::Token* token = slot(IE_Magnitude))
        token->set(record.magnitude(), rules.shortReals);

    // An angle is either its stored number (skipped when absent) or its text
    // as entered (skipped when empty).
    auto setAngle = [&](IE_Data_Type type, int value, const char* text) {
        // Stored numbers use -1 for absent, so a plane with no trend leaves the trend column
        // unset.
        if (rules.storedNumbers) {
            if (value != -1) setNumber(type, value);
        } else if (present(text)) {
            setText(type, text);
        }
    };
    setAngle(IE_Strike, record.getStrike(), tokens.getStrike());
    setAngle(IE_Dip, record.getDip(), tokens.getDip());
    // Dip direction is always written as its number, whatever storedNumbers says.
    if (record.hasDipDir()) setNumber(IE_DipDir, record.getDipDir());

    bool rakeWritten = false;
    // The rake as text takes precedence; rakeAsNumber is read only when rakeAsEntered is false,
    // and a rake of -1 writes nothing.
    if (rules.rakeAsEntered) {
        if (present(tokens.getRake())) {
            setText(IE_Rake, tokens.getRake());
            rakeWritten = true;
        }
    } else if (rules.rakeAsNumber && record.getRake() != -1) {
        setNumber(IE_Rake, record.getRake());
        rakeWritten = true;
    }
    // Once a rake is written, trend and plunge follow only when trendWithRake is set; a rake that
    // is not written never hides them.
    if (rakeWritten && !rules.trendWithRake) return;

    setAngle(IE_Trend, record.getTrend(), tokens.getTrend());
    setAngle(IE_Plunge, record.getPlunge(), tokens.getPlunge());
}

}  // namespace

void kxTokenList::init(const kxIEColumnOptions& options, const DataStruct& record,
                       const LightweightTokenStruct& tokens, const kxIEDataTypeOrder& order,
                       const std::string& station, unsigned int row) {
    // Export rows use the export order for columns, -1 where a type has no valid order, and reals
    // with six decimals.
    const RowRules rules{options.getIEOption(kxIEColumnOptions::Export_RHR),
                         options.getIEOption(kxIEColumnOptions::Export_Rake_As_Entered),
                         options.getIEOption(kxIEColumnOptions::Export_Rake_RHR),
                         options.getIEOption(kxIEColumnOptions::Export_TP_With_Rake), false};
    const auto column = [&](IE_Data_Type type) {
        return order.hasValidOrder(type) ? order.getOrderIndex(type) : -1;
    };
    fillRow(*this, column, rules, record, tokens, station, row);
}

namespace {

// A data-window row; groupLabels(mask, group, text) appends the labels of the
// record's attributes in one group.
template <typename GroupLabels>
void fillDisplayRow(kxTokenList& list, const DataDisplayParams& display, const DataStruct& record,
                    const LightweightTokenStruct& tokens, const std::string& station,
                    unsigned int row, const GroupLabels& groupLabels) {
    const RowRules rules{display.getDisplayOption(kxDisplayOptions::Display_RHR),
                         display.getDisplayOption(kxDisplayOptions::Display_Rake_As_Entered),
                         display.getDisplayOption(kxDisplayOptions::Display_Rake_RHR),
                         display.getDisplayOption(kxDisplayOptions::Display_Trend_Plunge_Rake),
                         true};
    // Takes unsigned int so that it serves both data types and group-map keys, which share the
    // display order.
    const auto column = [&](unsigned int field) {
        return display.hasValidOrder(field) ? display.orderIndex(field) : -1;
    };
    fillRow(list, column, rules, record, tokens, station, row);

    // The group columns are filled whether or not trend and plunge were left out.
    const DataDisplayParams::GroupMap* groups = display.getGroupMap();
    if (groups == nullptr) return;
    std::list<unsigned int> keys;
    groups->enumerateKeys(keys);
    // Keys with no column, or with a column past the list end, are skipped, and empty label text
    // leaves the column as fillRow left it.
    for (unsigned int key : keys) {
        const int index = column(key);
        if (index < 0 || static_cast<unsigned int>(index) >= list.size()) continue;
        std::string text;
        // The labels come from the record's attribute mask, limited to the key's group.
        groupLabels(record.getAttributes(), groups->propertyFromKey(key), text);
        if (!text.empty()) list[static_cast<unsigned int>(index)].set(text);
    }
}

}  // namespace

void kxTokenList::init(const DataDisplayParams& display, const DataStruct& record,
                       const LightweightTokenStruct& tokens, const std::string& station,
                       unsigned int row) {
    // Group labels come from the shared DeprecatedAttributeManager.
    const DeprecatedAttributeManager& attributes = DeprecatedAttributeManager::instance();
    fillDisplayRow(*this, display, record, tokens, station, row,
                   [&](unsigned int mask, const std::string& group, std::string& text) {
                       attributes.getAttributesFromGroup(mask, group, text);
                   });
}

void kxTokenList::init(const DataDisplayParams& display, const DataStruct& record,
                       const LightweightTokenStruct& tokens, const std::string& station,
                       unsigned int row, const AttrList* attributes) {
    fillDisplayRow(*this, display, record, tokens, station, row,
                   [&](unsigned int mask, const std::string& group, std::string& text) {
                       // With no AttrList every group text stays empty, so no group column is
                       // written.
                       if (attributes != nullptr) appendGroupLabels(*attributes, mask, group, text);
                   });
}

// Appends to text rather than replacing it: labels a and b give "a, b", with no separator before
// the first label even when text already holds something.
void kxTokenList::appendGroupLabels(const AttrList& attributes, unsigned int mask,
                                    const std::string& group, std::string& text) {
    // Bad_Attr_Mask appends nothing.
    if (mask == Bad_Attr_Mask) return;
    std::list<std::string> labels;
    attributes.getAttrStringsInGroup(mask, group, labels);
    bool first = true;
    for (const std::string& label : labels) {
        if (!first) text += ", ";
        text += label;
        first = false;
    }
}

}  // namespace kxCore
