/*
 * Implements the text side of a datum: six-byte text buffers that each kind exposes through
 * textBuffer, and a comment held as a slot in the shared CommentStore. Each record owns its slot,
 * so copying takes a new slot while assignment, setComment and setNull reuse or release it; get
 * and set move the comment and the texts between the record and a TokenStruct.
 */
#include "tlCore/data/LightweightTokenStruct.h"

#include <charconv>
#include <cstring>

#include "ornShared/StringHelpers.h"
#include "tlCore/data/TokenStruct.h"

namespace kxCore {

// A new slot, not the other's, because each record releases its own slot on destruction; the
// kind's copy constructor copies the texts.
LightweightTokenStruct::LightweightTokenStruct(const LightweightTokenStruct& other) {
    if (other.hasComment()) m_comment = CommentStore::add(*other.commentText());
}

LightweightTokenStruct& LightweightTokenStruct::operator=(const LightweightTokenStruct& other) {
    if (this != &other) {
        if (other.hasComment()) {
            keepComment(*other.commentText());
        } else {
            dropComment();
        }
    }
    return *this;
}

namespace {

// Every text kind once, walked by get, set and reset; kinds a record lacks are skipped through
// their null buffer.
constexpr LightweightTokenStruct::Text All_Texts[] = {
    LightweightTokenStruct::Text::Dip,    LightweightTokenStruct::Text::Plunge,
    LightweightTokenStruct::Text::Rake,   LightweightTokenStruct::Text::Slip,
    LightweightTokenStruct::Text::Strike, LightweightTokenStruct::Text::Trend};

}  // namespace

char* LightweightTokenStruct::tokenOf(TokenStruct& tokens, Text which) {
    return const_cast<char*>(tokenOf(static_cast<const TokenStruct&>(tokens), which));
}

bool LightweightTokenStruct::has(Text which) const {
    const char* buffer = textBuffer(which);
    return buffer != nullptr && buffer[0] != '\0';
}

void LightweightTokenStruct::setText(Text which, const char* text) {
    char* buffer = textBuffer(which);
    if (buffer == nullptr) {
        return;
    }
    // Copying through a zeroed scratch buffer keeps the result NUL-terminated and zero-padded:
    // "123456" stores "12345" followed by a zero byte.
    char copy[Token_Size] = {};
    if (text != nullptr) {
        // strnlen: the text may be another record's buffer or this one.
        std::memcpy(copy, text, strnlen(text, Token_Size - 1));
    }
    std::memcpy(buffer, copy, Token_Size);
}

void LightweightTokenStruct::setText(Text which, int value) {
    // The decimal text "%d" writes.
    char scratch[25] = {};
    // The array's last byte is never written and stays the terminator; any int fits in the rest.
    std::to_chars(scratch, scratch + sizeof scratch - 1, value);
    setText(which, scratch);
}

void LightweightTokenStruct::get(TokenStruct& tokens) const {
    if (hasComment()) {
        tokens.setComment(*commentText());
    }
    for (Text which : All_Texts) {
        if (has(which)) {
            TokenStruct::setTokenValue(tokenOf(tokens, which), text(which));
        }
    }
}

void LightweightTokenStruct::set(const TokenStruct& tokens) {
    // An absent comment in tokens clears this one; a present comment is cut to Max_Comment_Size by
    // setComment.
    setComment(tokens.hasComment() ? *tokens.getComment() : std::string());
    for (Text which : All_Texts) {
        setText(which, tokenOf(tokens, which));
    }
}

void LightweightTokenStruct::setNull() {
    dropComment();
    reset();
}

void LightweightTokenStruct::reset() {
    for (Text which : All_Texts) {
        if (char* buffer = textBuffer(which)) {
            std::memset(buffer, 0, Token_Size);
        }
    }
}

std::string LightweightTokenStruct::capComment(const std::string& text) {
    return ornShared::cutText(text, Max_Comment_Size);
}

void LightweightTokenStruct::setComment(const std::string& text) {
    if (text.empty()) {
        dropComment();
    } else {
        keepComment(capComment(text));
    }
}

void LightweightTokenStruct::keepComment(const std::string& text) {
    if (hasComment()) {
        // Overwrites the text in the existing slot instead of taking a new one.
        CommentStore::text(m_comment) = text;
    } else {
        m_comment = CommentStore::add(text);
    }
}

void LightweightTokenStruct::dropComment() {
    if (hasComment()) {
        CommentStore::release(m_comment);
        // Marks the slot gone so the destructor does not release it a second time.
        m_comment = CommentStore::None;
    }
}

std::string LightweightTokenStruct::getComment() const {
    return hasComment() ? *commentText() : std::string();
}

void LightweightTokenStruct::getComment(std::string& text) const {
    if (hasComment()) {
        text = *commentText();
    }
}

}  // namespace kxCore
