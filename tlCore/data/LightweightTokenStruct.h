#pragma once

#include <memory>
#include <string>

#include "tlCore/data/CommentStore.h"
#include "tlCore/data/TokenStruct.h"

namespace kxCore {

// The text form a datum keeps beside its numeric record: the angles as shown
// and written (each at most 5 characters in a 6-byte buffer, empty when
// absent), the slip label, and the comment. Each kind of record holds some of
// the texts (TokenTextRecord); the others read as absent and ignore writes.
class LightweightTokenStruct {
public:
    static constexpr unsigned int Token_Size = 6;
    // The longest comment the binary data file reads back; longer comments are
    // cut when they enter a datum, so that every saved file can be reopened.
    static constexpr unsigned int Max_Comment_Size = 127;

    // The texts a record may hold.
    enum class Text { Dip, Plunge, Rake, Slip, Strike, Trend };

    virtual ~LightweightTokenStruct() {
        if (m_comment != CommentStore::None) CommentStore::release(m_comment);
    }

    bool hasDip() const { return has(Text::Dip); }
    bool hasPlunge() const { return has(Text::Plunge); }
    bool hasRake() const { return has(Text::Rake); }
    bool hasSlip() const { return has(Text::Slip); }
    bool hasStrike() const { return has(Text::Strike); }
    bool hasTrend() const { return has(Text::Trend); }
    const char* getDip() const { return text(Text::Dip); }
    const char* getPlunge() const { return text(Text::Plunge); }
    const char* getRake() const { return text(Text::Rake); }
    const char* getSlip() const { return text(Text::Slip); }
    const char* getStrike() const { return text(Text::Strike); }
    const char* getTrend() const { return text(Text::Trend); }
    void setDip(int value) { setText(Text::Dip, value); }
    void setDip(const char* text) { setText(Text::Dip, text); }
    void setPlunge(int value) { setText(Text::Plunge, value); }
    void setPlunge(const char* text) { setText(Text::Plunge, text); }
    void setRake(int value) { setText(Text::Rake, value); }
    void setRake(const char* text) { setText(Text::Rake, text); }
    void setSlip(const char* text) { setText(Text::Slip, text); }
    void setStrike(int value) { setText(Text::Strike, value); }
    void setStrike(const char* text) { setText(Text::Strike, text); }
    void setTrend(int value) { setText(Text::Trend, value); }
    void setTrend(const char* text) { setText(Text::Trend, text); }

    // Null for a text the record does not hold; an empty text when absent.
    const char* text(Text which) const { return textBuffer(which); }
    bool has(Text which) const;
    // Up to 5 characters of text (none for null).
    void setText(Text which, const char* text);
    // The number in decimal, cut by the same rule: 123456 gives 12345.
    void setText(Text which, int value);

    // The comment, and each text the record has; empty texts leave the
    // matching tokens as they were.
    void get(TokenStruct& tokens) const;
    // Replaces the comment and every text with the tokens' own.
    void set(const TokenStruct& tokens);
    // No comment and every text empty.
    void setNull();
    // Empties the texts and keeps the comment.
    void reset();
    virtual std::unique_ptr<LightweightTokenStruct> clone() const = 0;
    virtual std::shared_ptr<LightweightTokenStruct> cloneShared() const = 0;

    // An empty text removes the comment; a longer one than Max_Comment_Size is cut.
    void setComment(const std::string& text);
    std::string getComment() const;
    // Leaves text alone when there is no comment.
    void getComment(std::string& text) const;
    bool hasComment() const { return m_comment != CommentStore::None; }
    // The comment where it is kept; null without one.
    const std::string* commentText() const {
        return hasComment() ? &CommentStore::text(m_comment) : nullptr;
    }
    unsigned int getCommentSize() const {
        return hasComment() ? static_cast<unsigned int>(CommentStore::text(m_comment).size()) : 0u;
    }

    // text cut to at most Max_Comment_Size bytes: before a character that
    // would straddle the limit when the text is UTF-8, else at the limit.
    static std::string capComment(const std::string& text);

protected:
    // The token of tokens that holds the text.
    static const char* tokenOf(const TokenStruct& tokens, Text which) {
        switch (which) {
            case Text::Dip:
                return tokens.dip();
            case Text::Plunge:
                return tokens.plunge();
            case Text::Rake:
                return tokens.rake();
            case Text::Slip:
                return tokens.slip();
            case Text::Strike:
                return tokens.strike();
            case Text::Trend:
                return tokens.trend();
        }
        return nullptr;
    }
    static char* tokenOf(TokenStruct& tokens, Text which);

    LightweightTokenStruct() = default;
    LightweightTokenStruct(const LightweightTokenStruct& other);
    LightweightTokenStruct& operator=(const LightweightTokenStruct& other);

    // Records are never equal as a whole; compare their texts instead.
    bool operator==(const LightweightTokenStruct&) const { return false; }

private:
    // The comment becomes text, which is not empty and not too long.
    void keepComment(const std::string& text);
    void dropComment();

    // The kind's buffer of a text; null for a text it does not hold.
    virtual const char* textBuffer(Text which) const = 0;
    char* textBuffer(Text which) {
        return const_cast<char*>(
            static_cast<const LightweightTokenStruct&>(*this).textBuffer(which));
    }

    // Its slot in the comment store; the texts of the kinds follow it.
    CommentStore::Slot m_comment = CommentStore::None;
};

}  // namespace kxCore
