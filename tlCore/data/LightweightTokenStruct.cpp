#include "tlCore/data/LightweightTokenStruct.h"

#include <cstdio>
#include <cstring>

#include "ornShared/StringHelpers.h"
#include "tlCore/data/TokenStruct.h"

namespace kxCore {

LightweightTokenStruct::LightweightTokenStruct(const LightweightTokenStruct& other) {
    if (other.m_comment) {
        m_comment = std::make_unique<ornShared::Token>(*other.m_comment);
    }
}

LightweightTokenStruct& LightweightTokenStruct::operator=(const LightweightTokenStruct& other) {
    if (this != &other) {
        m_comment =
            other.m_comment ? std::make_unique<ornShared::Token>(*other.m_comment) : nullptr;
    }
    return *this;
}

namespace {

constexpr LightweightTokenStruct::Text All_Texts[] = {
    LightweightTokenStruct::Text::Dip,    LightweightTokenStruct::Text::Plunge,
    LightweightTokenStruct::Text::Rake,   LightweightTokenStruct::Text::Slip,
    LightweightTokenStruct::Text::Strike, LightweightTokenStruct::Text::Trend};

const char* tokenOf(const TokenStruct& tokens, LightweightTokenStruct::Text which) {
    switch (which) {
        case LightweightTokenStruct::Text::Dip:
            return tokens.dip();
        case LightweightTokenStruct::Text::Plunge:
            return tokens.plunge();
        case LightweightTokenStruct::Text::Rake:
            return tokens.rake();
        case LightweightTokenStruct::Text::Slip:
            return tokens.slip();
        case LightweightTokenStruct::Text::Strike:
            return tokens.strike();
        case LightweightTokenStruct::Text::Trend:
            return tokens.trend();
    }
    return nullptr;
}

char* tokenOf(TokenStruct& tokens, LightweightTokenStruct::Text which) {
    return const_cast<char*>(tokenOf(static_cast<const TokenStruct&>(tokens), which));
}

}  // namespace

bool LightweightTokenStruct::has(Text which) const {
    const char* buffer = textBuffer(which);
    return buffer != nullptr && buffer[0] != '\0';
}

void LightweightTokenStruct::setText(Text which, const char* text) {
    char* buffer = textBuffer(which);
    if (buffer == nullptr) {
        return;
    }
    char copy[Token_Size] = {};
    if (text != nullptr) {
        // strnlen: the text may be another record's buffer or this one.
        std::memcpy(copy, text, strnlen(text, Token_Size - 1));
    }
    std::memcpy(buffer, copy, Token_Size);
}

void LightweightTokenStruct::setText(Text which, int value) {
    char scratch[25];
    std::snprintf(scratch, sizeof scratch, "%d", value);
    setText(which, scratch);
}

void LightweightTokenStruct::get(TokenStruct& tokens) const {
    if (m_comment) {
        tokens.setComment(m_comment->get());
    }
    for (Text which : All_Texts) {
        if (has(which)) {
            TokenStruct::setTokenValue(tokenOf(tokens, which), text(which));
        }
    }
}

void LightweightTokenStruct::set(const TokenStruct& tokens) {
    setComment(tokens.hasComment() ? *tokens.getComment() : std::string());
    for (Text which : All_Texts) {
        setText(which, tokenOf(tokens, which));
    }
}

void LightweightTokenStruct::setNull() {
    m_comment.reset();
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
    m_comment.reset();
    if (!text.empty()) {
        m_comment = std::make_unique<ornShared::Token>(capComment(text));
    }
}

std::string LightweightTokenStruct::getComment() const {
    return m_comment ? m_comment->get() : std::string();
}

void LightweightTokenStruct::getComment(std::string& text) const {
    if (m_comment) {
        text = m_comment->get();
    }
}

unsigned int LightweightTokenStruct::getCommentSize() const {
    return m_comment ? static_cast<unsigned int>(m_comment->size()) : 0u;
}

}  // namespace kxCore
