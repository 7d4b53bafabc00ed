#pragma once

#include <memory>
#include <string>

#include "ornShared/Token.h"

namespace kxCore {

class TokenStruct;

// The text form a datum keeps beside its numeric record: the angles as shown
// and written (each at most 5 characters in a 6-byte buffer, empty when
// absent), the slip label, and the comment. Each kind of record answers the
// angles it holds; the others read as absent and ignore writes.
class LightweightTokenStruct {
public:
    static constexpr unsigned int Token_Size = 6;
    // The longest comment the binary data file reads back; longer comments are
    // cut when they enter a datum, so that every saved file can be reopened.
    static constexpr unsigned int Max_Comment_Size = 127;

    virtual ~LightweightTokenStruct() = default;

    virtual bool hasDip() const { return false; }
    virtual bool hasPlunge() const { return false; }
    virtual bool hasRake() const { return false; }
    virtual bool hasSlip() const { return false; }
    virtual bool hasStrike() const { return false; }
    virtual bool hasTrend() const { return false; }
    // Null for an angle the record does not hold; an empty text when absent.
    virtual const char* getDip() const { return nullptr; }
    virtual const char* getPlunge() const { return nullptr; }
    virtual const char* getRake() const { return nullptr; }
    virtual const char* getSlip() const { return nullptr; }
    virtual const char* getStrike() const { return nullptr; }
    virtual const char* getTrend() const { return nullptr; }
    virtual void setDip(int) {}
    virtual void setDip(const char*) {}
    virtual void setPlunge(int) {}
    virtual void setPlunge(const char*) {}
    virtual void setRake(int) {}
    virtual void setRake(const char*) {}
    virtual void setSlip(const char*) {}
    virtual void setStrike(int) {}
    virtual void setStrike(const char*) {}
    virtual void setTrend(int) {}
    virtual void setTrend(const char*) {}
    // The comment, and each text the record has; empty texts leave the
    // matching tokens as they were.
    virtual void get(TokenStruct& tokens) const;
    // Replaces the comment and every text with the tokens' own.
    virtual void set(const TokenStruct& tokens);
    // No comment and every text empty.
    virtual void setNull();
    virtual std::unique_ptr<LightweightTokenStruct> clone() const = 0;
    virtual std::shared_ptr<LightweightTokenStruct> cloneShared() const = 0;

    // An empty text removes the comment; a longer one than Max_Comment_Size is cut.
    void setComment(const std::string& text);
    std::string getComment() const;
    // Leaves text alone when there is no comment.
    void getComment(std::string& text) const;
    bool hasComment() const { return m_comment != nullptr; }
    unsigned int getCommentSize() const;

    // text cut to at most Max_Comment_Size bytes: before a character that
    // would straddle the limit when the text is UTF-8, else at the limit.
    static std::string capComment(const std::string& text);

protected:
    LightweightTokenStruct() = default;
    explicit LightweightTokenStruct(const TokenStruct& tokens);
    LightweightTokenStruct(const LightweightTokenStruct& other);
    LightweightTokenStruct& operator=(const LightweightTokenStruct& other);

    // Drops the comment.
    void reset() { m_comment.reset(); }
    // Clears the buffer, then copies up to 5 characters of text (none for null).
    static void set(char* buffer, const char* text);
    // The number in decimal, by the rule above: 123456 gives 12345.
    static void set(char* buffer, int value);
    static void clear(char* buffer);
    // Records are never equal as a whole; compare their texts instead.
    bool operator==(const LightweightTokenStruct&) const { return false; }

private:
    std::unique_ptr<ornShared::Token> m_comment;
};

}  // namespace kxCore
