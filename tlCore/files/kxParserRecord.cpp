/*
 * Turns one input line into a geological record. fillFromTokenList copies the texts of the mapped
 * columns into a TokenStruct and reports whether the strike column holds a dip direction. It
 * refuses orientation texts too long for a token. parseSingle then reads those tokens into the
 * DataStruct. It picks plane, line, fault, special or U-stage from the type letter or, when there
 * is none, from which tokens are present. The AutoConvert helpers read strike and dip or trend and
 * plunge, and can rewrite tokens so that they hold the values stored. Results are 1 on success and
 * otherwise the error code met.
 */
#include <cstring>
#include <string>
#include <string_view>

#include "tlCore/data/DataStruct.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/GDTypes.h"
#include "tlCore/data/TokenStruct.h"
#include "tlCore/files/kxParser.h"

namespace kxCore {

namespace {

// Limits of the texts a record keeps.
constexpr std::size_t Max_Token_Chars = TokenStruct::Token_Size - 1;
// Texts longer than these limits are cut, not refused: comments and attribute labels are cut by
// substr, while a longer location is dropped whole.
constexpr std::size_t Max_Comment_Chars = 127;
constexpr std::size_t Max_Label_Chars = 31;
constexpr std::size_t Max_Location_Chars = 63;

// An empty token, whose first byte is zero, means the column was not given; token must point to a
// readable buffer.
bool has(const char* token) {
    return token[0] != '\0';
}

// A column's text, shorter than a token buffer and without zero bytes (a
// line ends at its first), into the buffer: setTokenValue without the search
// for the text's end.
void putToken(char* token, std::string_view text) {
    // The copy starts all zero, so the bytes past the text clear whatever the token held before
    // and the text stays terminated; callers keep text at most Token_Size - 1 chars.
    char copy[TokenStruct::Token_Size] = {};
    // The memcpy is skipped for an empty view, whose data() may be null.
    if (!text.empty()) std::memcpy(copy, text.data(), text.size());
    std::memcpy(token, copy, TokenStruct::Token_Size);
}

}  // namespace

// Dip-direction reading applies only when m_options and m_dipDirColumn are both true.
int kxParser::ParseSingle(TokenStruct& tokens, DataStruct& record) {
    return parseSingle(tokens, record, m_options && m_dipDirColumn);
}

// Returns at once with the first error, leaving in the record whatever earlier steps already set.
int kxParser::parseSingle(TokenStruct& tokens, DataStruct& record, bool strikeIsDipDir) {
    if (has(tokens.measType())) {
        int r = 1;
        // Only the first letter of the type is read, in either case; any other letter gives
        // Null_Input_Line.
        switch (tokens.measType()[0]) {
            case 'P':
            case 'p':
                r = AutoConvertPlane(record, tokens, strikeIsDipDir);
                if (r != 1) return r;
                record.setGDType(GDTypes::GDType_Plane);
                return 1;
            case 'L':
            case 'l':
                r = AutoConvertLine(record, tokens);
                if (r != 1) return r;
                record.setGDType(GDTypes::GDType_Line);
                return 1;
            case 'F':
            case 'f': {
                r = AutoConvertPlane(record, tokens, strikeIsDipDir);
                if (r != 1) return r;
                // The rake and the trend are alternatives for the fault's line, and the rake wins;
                // ParseRake gets the record's trend and plunge by reference and may change them,
                // and a negative result is its error code.
                if (has(tokens.rake())) {
                    int trend = record.getTrend();
                    int plunge = record.getPlunge();
                    const int rake = ParseRake(record.getStrike(), record.getDip(), trend, plunge,
                                               tokens.rake());
                    if (rake < 0) return rake;
                    record.setRake(rake);
                    record.setTrend(trend);
                    record.setPlunge(plunge);
                } else if (has(tokens.trend())) {
                    r = AutoConvertLine(record, tokens);
                    if (r != 1) return r;
                }
                // A slip is optional for a typed fault.
                if (has(tokens.slip())) {
                    unsigned char slip = 0;
                    r = ParseSlip(slip, tokens.slip());
                    if (r != 1) return r;
                    record.setSlipType(slip);
                }
                record.setGDType(GDTypes::GDType_Fault);
                return 1;
            }
            case 'S':
            case 's':
                r = AutoConvertSpecial(record, tokens);
                if (r != 1) return r;
                record.setGDType(GDTypes::GDType_Spec);
                return 1;
            case 'U':
            case 'u':
                r = AutoConvertSpecial(record, tokens);
                if (r != 1) return r;
                record.setGDType(GDTypes::GDType_UStage);
                return 1;
            default:
                return Error_Code::Null_Input_Line;
        }
    }

    // No type given: the tokens present tell what the datum is.
    bool planeSeen = false;
    bool rakeSeen = false;
    // A strike makes the datum a plane; a rake or trend below can turn it into a fault.
    if (has(tokens.strike())) {
        const int r = AutoConvertPlane(record, tokens, strikeIsDipDir);
        if (r != 1) return r;
        record.setGDType(GDTypes::GDType_Plane);
        planeSeen = true;
    }
    if (has(tokens.rake())) {
        // A rake lies in a plane; without one there is no fault to give it.
        if (!planeSeen) return Error_Code::Bad_Fault_Data;
        int trend = record.getTrend();
        int plunge = record.getPlunge();
        const int rake =
            ParseRake(record.getStrike(), record.getDip(), trend, plunge, tokens.rake());
        if (rake < 0) return rake;
        record.setRake(rake);
        record.setTrend(trend);
        record.setPlunge(plunge);
        record.setGDType(GDTypes::GDType_Fault);
        rakeSeen = true;
    }
    if (has(tokens.trend())) {
        // A trend with a rake is refused here, unlike the typed fault case, where the rake simply
        // wins.
        if (rakeSeen) return Error_Code::Rake_With_Trend_Plunge;
        if (AutoConvertLine(record, tokens) != 1) return Error_Code::Bad_Trend_Plunge;
        // Trend and plunge alone make a line; with a plane they make a fault, which may still take
        // a slip below.
        if (!planeSeen) {
            record.setGDType(GDTypes::GDType_Line);
            return 1;
        }
        record.setGDType(GDTypes::GDType_Fault);
    }
    if (has(tokens.slip())) {
        // A slip needs a fault. For example, strike, dip and slip with no rake or trend leave a
        // plane, and the line fails.
        if (record.getGDType() != GDTypes::GDType_Fault) return Error_Code::Null_Input_Line;
        unsigned char slip = 0;
        const int r = ParseSlip(slip, tokens.slip());
        if (r == 1) record.setSlipType(slip);
        return r;
    }
    // Reached without a plane only when no strike, rake, trend or slip was given.
    return planeSeen ? 1 : Error_Code::Null_Input_Line;
}

int kxParser::AutoConvertPlane(DataStruct& record, TokenStruct& tokens, bool strikeIsDipDir) {
    int strike = -1;
    int r = ParseStrike(strike, tokens.strike());
    if (r != 1) return r;
    int dip = -1;
    if (!strikeIsDipDir) {
        // The record gets strike and dip even when ParseDip fails, and ParseDip's code is returned
        // unchanged.
        r = ParseDip(strike, dip, tokens.dip());
        record.setStrike(strike);
        record.setDip(dip);
        return r;
    }
    // Turns the dip direction into a strike 90 degrees back: 90 becomes (90 + 270) % 360 = 0, and
    // 10 becomes 280.
    strike = (strike + 270) % 360;
    r = ParseDip(strike, dip, tokens.dip());
    record.setStrike(strike);
    record.setDip(dip);
    if (r != 1) return r;
    // A dip direction says where the plane dips: letters on the other side
    // contradict it.
    if (!m_dipAgrees) return Error_Code::Invalid_Dip_Direction;
    // The tokens hold the strike, not the dip direction that was read.
    TokenStruct::setTokenValue(tokens.strike(), strike);
    TokenStruct::setTokenValue(tokens.dip(), dip);
    return 1;
}

// ParseStrike reads the trend as an azimuth; any failure becomes Bad_Trend_Plunge, so callers
// never see the more specific code.
int kxParser::AutoConvertLine(DataStruct& record, TokenStruct& tokens) {
    int trend = -1;
    int plunge = -1;
    if (ParseStrike(trend, tokens.trend()) != 1) return Error_Code::Bad_Trend_Plunge;
    if (ParsePlunge(trend, plunge, tokens.plunge()) != 1) return Error_Code::Bad_Trend_Plunge;
    record.setTrend(trend);
    record.setPlunge(plunge);
    return 1;
}

int kxParser::AutoConvertSpecial(DataStruct& record, TokenStruct& tokens) {
    // A direction given by its trend and plunge alone, as the column-text
    // writer writes analysis results.
    if (!has(tokens.strike()) && !has(tokens.dip()) && has(tokens.trend())) {
        int trend = -1;
        int plunge = -1;
        int r = ParseStrike(trend, tokens.trend());
        if (r != 1) return r;
        r = ParsePlunge(trend, plunge, tokens.plunge());
        if (r != 1) return r;
        record.setTrend(trend);
        record.setPlunge(plunge);
        return 1;
    }
    // Otherwise strike and dip are the direction's azimuth and plunge, so the dip is read by
    // ParsePlunge, not ParseDip.
    int strike = -1;
    int r = ParseStrike(strike, tokens.strike());
    if (r != 1) return r;
    int dip = -1;
    r = ParsePlunge(strike, dip, tokens.dip());
    if (r != 1) return r;
    record.setStrike(strike);
    record.setDip(dip);
    // Once either trend or plunge is given, both must read.
    if (has(tokens.trend()) || has(tokens.plunge())) {
        int trend = -1;
        int plunge = -1;
        r = ParseStrike(trend, tokens.trend());
        if (r != 1) return r;
        r = ParsePlunge(trend, plunge, tokens.plunge());
        if (r != 1) return r;
        record.setTrend(trend);
        record.setPlunge(plunge);
    } else {
        // A special datum is a direction: it keeps the azimuth and plunge it
        // was given as its trend and plunge, which is what it stores.
        record.setTrend(strike);
        record.setPlunge(dip);
        TokenStruct::setTokenValue(tokens.trend(), tokens.strike());
        TokenStruct::setTokenValue(tokens.plunge(), tokens.dip());
    }
    return 1;
}

// Returns 1, or the code of the first orientation column refused for its length; later columns are
// still copied, so the tokens are filled even when the result is an error.
int kxParser::fillFromTokenList(DataStruct& record, TokenStruct& tokens,
                                std::list<std::string>& attributes, std::string& station,
                                bool& strikeIsDipDir) {
    // The column of the type; empty for none.
    const auto text = [this](IE_Data_Type type) -> std::string_view {
        // m_columnOf maps a type to its column index, and the index is negative when the type is
        // not mapped.
        const int column = m_columnOf[type];
        return column < 0 ? std::string_view() : m_columns[static_cast<unsigned int>(column)];
    };
    // An orientation text that does not fit its token is refused rather than
    // cut, which could change its meaning (45.5NE cut is 45.5N).
    int refused = 1;
    const auto put = [&refused](char* token, std::string_view value, int code) {
        if (value.empty()) return;
        if (value.size() > Max_Token_Chars) {
            // Only the first refusal is kept as the result.
            if (refused == 1) refused = code;
            return;
        }
        putToken(token, value);
    };

    // Only the first letter of the type counts.
    if (const std::string_view type = text(IE_Type); !type.empty())
        putToken(tokens.measType(), type.substr(0, Max_Token_Chars));

    const std::string_view dipDir = text(IE_DipDir);
    // A dip-direction column with text wins over the strike column: its value goes into the strike
    // token and is flagged for conversion.
    if (!dipDir.empty()) {
        put(tokens.strike(), dipDir, Error_Code::Invalid_Strike);
        strikeIsDipDir = true;
    } else {
        put(tokens.strike(), text(IE_Strike), Error_Code::Invalid_Strike);
        // Without such text, the strike column counts as a dip direction only when m_dipDirColumn
        // is set and no dip-direction column is mapped.
        strikeIsDipDir = m_dipDirColumn && m_columnOf[IE_DipDir] < 0;
    }
    put(tokens.dip(), text(IE_Dip), Error_Code::Invalid_Dip);
    put(tokens.rake(), text(IE_Rake), Error_Code::Invalid_Rake);
    put(tokens.trend(), text(IE_Trend), Error_Code::Bad_Trend);
    put(tokens.plunge(), text(IE_Plunge), Error_Code::Bad_Plunge);
    put(tokens.slip(), text(IE_Slip), Error_Code::Bad_Slip_Direction);
    if (const std::string_view comment = text(IE_Comment); !comment.empty())
        tokens.setComment(std::string(comment.substr(0, Max_Comment_Chars)));

    for (IE_Data_Type type : {IE_Attr1, IE_Attr2, IE_Attr3, IE_Attr4}) {
        const std::string_view label = text(type);
        if (label.empty()) continue;
        // When m_spareLabels has nodes, splice moves its first node to the end of attributes
        // without allocating, and the node's text is then replaced.
        if (m_spareLabels.empty()) {
            attributes.emplace_back(label.substr(0, Max_Label_Chars));
        } else {
            attributes.splice(attributes.end(), m_spareLabels, m_spareLabels.begin());
            attributes.back().assign(label.substr(0, Max_Label_Chars));
        }
    }
    // An empty station column leaves station as the caller passed it.
    if (const std::string_view name = text(IE_Station); !name.empty()) station.assign(name);

    // Each coordinate on its own, so that one that does not read leaves the
    // others as they were given.
    const std::string none;
    const auto located = [&text](IE_Data_Type type) {
        const std::string_view value = text(type);
        // A location over 63 chars becomes empty and is skipped whole, not cut.
        return value.size() <= Max_Location_Chars ? std::string(value) : std::string();
    };
    if (const std::string x = located(IE_XLoc); !x.empty())
        ParseLocation(x, none, none, record, true);
    if (const std::string y = located(IE_YLoc); !y.empty())
        ParseLocation(none, y, none, record, true);
    if (const std::string z = located(IE_ZLoc); !z.empty())
        ParseLocation(none, none, z, record, true);
    if (const std::string_view magnitude = text(IE_Magnitude); !magnitude.empty())
        ParseMagnitude(record.magnitude(), std::string(magnitude));
    if (const std::string_view md = text(IE_MD); !md.empty()) ParseMD(record.md(), std::string(md));
    return refused;
}

}  // namespace kxCore
