#pragma once

#include <memory>
#include <string>

#include "tlCore/data/GeoDataChanged.h"

namespace kxCore {

class GeoDataParams;

// The text tokens of one datum as the importers, exporters and the entry
// dialog carry them: the angles as they were written, the measurement type,
// the magnitude, the slip label and an owned comment. Each token lives in a
// 6-byte buffer, so it holds at most 5 characters and is always terminated.
class TokenStruct {
public:
    static constexpr unsigned int Token_Size = 6;

    TokenStruct() = default;
    explicit TokenStruct(const GeoDataParams& params);
    TokenStruct(const TokenStruct& other);
    TokenStruct& operator=(const TokenStruct& other);
    ~TokenStruct() = default;

    // Every token empty and no comment.
    void reset();
    // The parameters' comment when not empty; the angle and magnitude texts cut
    // to their first five characters; the measurement type from the datum type
    // ("f", "l", "p", "s"); the slip label when a slip code is set.
    void init(const GeoDataParams& params);
    // True when the measurement-type, strike, dip, rake, trend, plunge and
    // magnitude tokens are all empty; slip and comment are not looked at.
    bool isEmpty() const;
    // With a mask, takes from other each token whose change bit is set; without
    // one, fills each empty token that other has. The slip token and the
    // comment are never merged.
    void merge(TokenStruct& other, const GeoDataChanged* changed);

    // Copies text into the token when it is not null and shorter than 6
    // characters; otherwise the token is left as it was.
    static void setTokenValue(char* token, const char* text);
    // The value as decimal text, by the same rule.
    static void setTokenValue(char* token, int value);
    void setMeasTypeToken(const char* text) { setTokenValue(m_measType, text); }

    // Removes the comment; a text that is not empty becomes the new one.
    void setComment(const std::string& text);
    // Null when the record has no comment.
    const std::string* getComment() const { return m_comment.get(); }
    bool hasComment() const { return m_comment != nullptr; }

    char* measType() { return m_measType; }
    const char* measType() const { return m_measType; }
    char* strike() { return m_strike; }
    const char* strike() const { return m_strike; }
    char* dip() { return m_dip; }
    const char* dip() const { return m_dip; }
    char* rake() { return m_rake; }
    const char* rake() const { return m_rake; }
    char* trend() { return m_trend; }
    const char* trend() const { return m_trend; }
    char* plunge() { return m_plunge; }
    const char* plunge() const { return m_plunge; }
    char* magnitude() { return m_magnitude; }
    const char* magnitude() const { return m_magnitude; }
    char* slip() { return m_slip; }
    const char* slip() const { return m_slip; }

    // Equal tokens, and comments both absent or equal.
    bool operator==(const TokenStruct& other) const;
    bool operator!=(const TokenStruct& other) const { return !(*this == other); }

private:
    char m_measType[Token_Size] = {};
    char m_strike[Token_Size] = {};
    char m_dip[Token_Size] = {};
    char m_rake[Token_Size] = {};
    char m_trend[Token_Size] = {};
    char m_plunge[Token_Size] = {};
    char m_magnitude[Token_Size] = {};
    char m_slip[Token_Size] = {};
    std::unique_ptr<std::string> m_comment;
};

}  // namespace kxCore
