#pragma once

#include <cstring>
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
    void reset() {
        std::memset(m_tokens, 0, sizeof m_tokens);
        m_comment.reset();
    }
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
    void setMeasTypeToken(const char* text) { setTokenValue(measType(), text); }

    // Removes the comment; a text that is not empty becomes the new one.
    void setComment(const std::string& text);
    // Null when the record has no comment.
    const std::string* getComment() const { return m_comment.get(); }
    bool hasComment() const { return m_comment != nullptr; }

    char* measType() { return m_tokens[Meas_Type]; }
    const char* measType() const { return m_tokens[Meas_Type]; }
    char* strike() { return m_tokens[Strike]; }
    const char* strike() const { return m_tokens[Strike]; }
    char* dip() { return m_tokens[Dip]; }
    const char* dip() const { return m_tokens[Dip]; }
    char* rake() { return m_tokens[Rake]; }
    const char* rake() const { return m_tokens[Rake]; }
    char* trend() { return m_tokens[Trend]; }
    const char* trend() const { return m_tokens[Trend]; }
    char* plunge() { return m_tokens[Plunge]; }
    const char* plunge() const { return m_tokens[Plunge]; }
    char* magnitude() { return m_tokens[Magnitude]; }
    const char* magnitude() const { return m_tokens[Magnitude]; }
    char* slip() { return m_tokens[Slip]; }
    const char* slip() const { return m_tokens[Slip]; }

    // Equal tokens, and comments both absent or equal.
    bool operator==(const TokenStruct& other) const;
    bool operator!=(const TokenStruct& other) const { return !(*this == other); }

private:
    // The tokens side by side, so that a reset clears them at once.
    enum Token { Meas_Type, Strike, Dip, Rake, Trend, Plunge, Magnitude, Slip, Token_Count };

    char m_tokens[Token_Count][Token_Size] = {};
    std::unique_ptr<std::string> m_comment;
};

}  // namespace kxCore
