#include "tlCore/data/LightweightTokenStruct.h"

#include <cstdio>
#include <cstring>

#include "ornShared/StringHelpers.h"
#include "tlCore/files/TokenStruct.h"

namespace kxCore {

LightweightTokenStruct::LightweightTokenStruct(const TokenStruct& tokens) {
    if (tokens.hasComment()) {
        setComment(*tokens.getComment());
    }
}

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

void LightweightTokenStruct::get(TokenStruct& tokens) const {
    if (m_comment) {
        tokens.setComment(m_comment->get());
    }
}

void LightweightTokenStruct::set(const TokenStruct& tokens) {
    setComment(tokens.hasComment() ? *tokens.getComment() : std::string());
}

void LightweightTokenStruct::setNull() {
    m_comment.reset();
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

void LightweightTokenStruct::clear(char* buffer) {
    std::memset(buffer, 0, Token_Size);
}

void LightweightTokenStruct::set(char* buffer, const char* text) {
    char copy[Token_Size] = {};
    if (text != nullptr) {
        // strnlen: the text may be another record's buffer or this one.
        std::memcpy(copy, text, strnlen(text, Token_Size - 1));
    }
    std::memcpy(buffer, copy, Token_Size);
}

void LightweightTokenStruct::set(char* buffer, int value) {
    char scratch[25];
    std::snprintf(scratch, sizeof scratch, "%d", value);
    set(buffer, scratch);
}

}  // namespace kxCore
