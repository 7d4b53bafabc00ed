/*
 * Data items are added and edited here from text parameters. The parameters become a TokenStruct,
 * and over-long orientation texts are refused. kxParser then parses the tokens and numeric fields
 * into a DataStruct, which is linked to a station. addData hands the record to the record-taking
 * addData overload and returns null on any failure. modifyData returns 1 on success or an error
 * code, keeping the item's values for every field the edit did not change. When an edit changes
 * the item's type, modifyData replaces the item with a new one instead of updating it.
 */
#include <string>

#include "tlCore/data/Data.h"
#include "tlCore/data/DataStruct.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/GDFlags.h"
#include "tlCore/data/GeoData.h"
#include "tlCore/data/GeoDataChanged.h"
#include "tlCore/data/GeoDataParams.h"
#include "tlCore/data/NoValue.h"
#include "tlCore/data/TokenStruct.h"
#include "tlCore/files/kxParser.h"

namespace kxCore {

namespace {

// The orientation texts live in 5-character tokens. A longer text is refused
// with its parser's code rather than cut, which could change what it says.
int refuseLongTexts(const GeoDataParams& params) {
    const struct {
        const std::string& text;
        int code;
    } fields[] = {
        {params.strike(), Error_Code::Invalid_Strike}, {params.dip(), Error_Code::Invalid_Dip},
        {params.rake(), Error_Code::Invalid_Rake},     {params.trend(), Error_Code::Bad_Trend},
        {params.plunge(), Error_Code::Bad_Plunge},
    };
    for (const auto& field : fields) {
        // A text of Token_Size characters or more is refused with that field's code.
        if (field.text.size() > TokenStruct::Token_Size - 1) return field.code;
    }
    // 1 is the success value, as the parser uses it.
    return 1;
}

// Keeps the Attributes flag in step with the mask: set for a non-zero mask, cleared for 0.
void setAttributes(DataStruct& record, unsigned int mask) {
    record.setAttributes(mask);
    unsigned short flags = record.getGDFlags();
    if (mask != 0)
        flags |= GDFlags::Attributes;
    else
        flags &= static_cast<unsigned short>(~GDFlags::Attributes);
    record.setGDFlags(flags);
}

}  // namespace

Data::DataPtr Data::addData(const GeoDataParams& params) {
    TokenStruct tokens(params);
    // Any failure returns a null DataPtr; MD and magnitude are parsed only when they are given.
    if (tokens.isEmpty()) return DataPtr();
    if (refuseLongTexts(params) != 1) return DataPtr();

    DataStruct record;
    kxParser parser;
    if (parser.VerifyTokens(tokens) != 1) return DataPtr();
    if (parser.ParseSingle(tokens, record) != 1) return DataPtr();
    if (parser.ParseLocation(params.x(), params.y(), params.z(), record, false) != 1)
        return DataPtr();
    if (!params.md().empty() && parser.ParseMD(record.md(), params.md()) != 1) return DataPtr();
    if (!params.magnitude().empty() &&
        parser.ParseMagnitude(record.magnitude(), params.magnitude()) != 1)
        return DataPtr();

    // Done before adding, so that the record carries its station link.
    const bool stationInserted = initStationId(params.station(), record);
    DataPtr item = addData(record, tokens);
    // A station made for an item that could not be added would name nothing.
    if (!item && stationInserted) uninitializeStationId(params.station());
    return item;
}

// changed selects the fields the edit touches. With merge, the params' tokens are merged with the
// item's, and empty fields keep their values instead of being cleared. With replace and a changed
// Attributes bit, the attribute mask is cleared.
int Data::modifyData(GeoData& item, GeoDataParams& params, const GeoDataChanged& changed,
                     bool merge, bool replace) {
    const LightweightDataStruct* stored = item.data();
    if (stored == nullptr) return Error_Code::Data_Modification;
    DataStruct current;
    item.get(current);

    TokenStruct tokens(params);
    // The item's comment survives unless the edit changes it.
    if (!changed.has(GeoDataChanged::Comment) && item.tokens() != nullptr &&
        item.tokens()->hasComment())
        tokens.setComment(item.tokens()->getComment());
    const int refused = refuseLongTexts(params);
    if (refused != 1) return refused;
    if (merge) {
        TokenStruct own;
        item.get(own);
        tokens.merge(own, nullptr);
    }

    DataStruct record;
    kxParser parser;
    const int parsed = parser.ParseSingle(tokens, record);
    // Only negative results fail here.
    if (parsed < 0) return parsed;

    // Everything the edit did not change keeps the item's value.
    const bool replaceAttributes = replace && changed.has(GeoDataChanged::Attributes);
    setAttributes(record, replaceAttributes ? 0u : current.getAttributes());

    const struct {
        unsigned int bit;
        const std::string& text;
        int index;
    } coordinates[] = {
        {GeoDataChanged::X, params.x(), 0},
        {GeoDataChanged::Y, params.y(), 1},
        {GeoDataChanged::Z, params.z(), 2},
    };
    // Starts from the item's location. Each changed coordinate is then parsed alone, with the
    // other two passed as empty strings so that they stay as they are.
    record.setLoc(current.getLoc());
    for (const auto& c : coordinates) {
        if (!changed.has(c.bit)) continue;
        const std::string none;
        const int r =
            parser.ParseLocation(c.index == 0 ? c.text : none, c.index == 1 ? c.text : none,
                                 c.index == 2 ? c.text : none, record, true);
        if (r < 0) return r;
        // Cleared by the edit: no value, unless several items keep their own.
        if (c.text.empty() && !merge) {
            if (c.index == 0) record.setX(No_Value);
            if (c.index == 1) record.setY(No_Value);
            if (c.index == 2) record.setZ(No_Value);
        }
    }

    record.md() = current.md();
    if (changed.has(GeoDataChanged::MD)) {
        if (!params.md().empty()) {
            const int r = parser.ParseMD(record.md(), params.md());
            if (r < 0) return r;
        } else if (!merge) {
            record.md() = No_Value;
        }
    }
    record.magnitude() = current.magnitude();
    if (changed.has(GeoDataChanged::Magnitude)) {
        if (!params.magnitude().empty()) {
            const int r = parser.ParseMagnitude(record.magnitude(), params.magnitude());
            if (r < 0) return r;
        } else if (!merge) {
            // A cleared magnitude returns to 1.0f rather than No_Value.
            record.magnitude() = 1.0f;
        }
    }
    record.wellAz() = current.wellAz();
    if (changed.has(GeoDataChanged::WellAz)) {
        if (!params.wellAz().empty()) {
            const int r = parser.ParseWellAz(record.wellAz(), params.wellAz());
            if (r < 0) return r;
        } else if (!merge) {
            record.wellAz() = No_Value_Float;
        }
    }
    record.wellPl() = current.wellPl();
    if (changed.has(GeoDataChanged::WellPl)) {
        if (!params.wellPl().empty()) {
            const int r = parser.ParseWellPl(record.wellPl(), params.wellPl());
            if (r < 0) return r;
        } else if (!merge) {
            record.wellPl() = No_Value_Float;
        }
    }

    // An empty station in a merge keeps the stored link. Otherwise an empty name reaches
    // initStationId, which links nothing, so the item loses its station.
    if (changed.has(GeoDataChanged::Station) && !(merge && params.station().empty())) {
        initStationId(params.station(), record);
    } else if (stored->hasStation()) {
        record.linkStation_FromIndex(stored->getStation());
    }

    // The same type is updated in place; the item keeps its identity.
    if (record.getGDType() == stored->getType()) {
        item.modifyValues(record, tokens);
        return 1;
    }
    // A type change is allowed only to plane, line or fault. The edited record becomes a new item,
    // the old item is deleted, and the lists are rebuilt.
    switch (record.getGDType()) {
        case GDTypes::GDType_Plane:
        case GDTypes::GDType_Line:
        case GDTypes::GDType_Fault:
            break;
        default:
            return Error_Code::Data_Modification;
    }
    // The item may be held only by this dataset: keep it alive until done.
    const GeoDataId oldId = item.id();
    const DataPtr keep = getDataFromId(oldId);
    // If adding fails, the old item stays untouched.
    if (!addData(record, tokens)) return Error_Code::Data_Modification;
    deleteData(oldId);
    rebuildDataLists();
    return 1;
}

}  // namespace kxCore
