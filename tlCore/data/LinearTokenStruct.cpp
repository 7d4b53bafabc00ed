/*
 * Implements the text record of a line, holding plunge and trend buffers beside the base's
 * comment; construction, assignment, get and set handle the comment through the base and the two
 * texts here, and reset empties only the texts.
 */
#include "tlCore/data/LinearTokenStruct.h"

#include "tlCore/files/TokenStruct.h"

namespace kxCore {

LinearTokenStruct::LinearTokenStruct(const TokenStruct& tokens) : LightweightTokenStruct(tokens) {
    set(m_plunge, tokens.plunge());
    set(m_trend, tokens.trend());
}

LinearTokenStruct::LinearTokenStruct(const LinearTokenStruct& other)
    : LightweightTokenStruct(other) {
    set(m_plunge, other.m_plunge);
    set(m_trend, other.m_trend);
}

// Empties the texts first, then takes the other's comment, then copies its plunge and trend texts.
LinearTokenStruct& LinearTokenStruct::operator=(const LinearTokenStruct& other) {
    if (this != &other) {
        reset();
        LightweightTokenStruct::operator=(other);
        setPlunge(other.getPlunge());
        setTrend(other.getTrend());
    }
    return *this;
}

void LinearTokenStruct::get(TokenStruct& tokens) const {
    LightweightTokenStruct::get(tokens);
    if (hasPlunge()) {
        TokenStruct::setTokenValue(tokens.plunge(), m_plunge);
    }
    if (hasTrend()) {
        TokenStruct::setTokenValue(tokens.trend(), m_trend);
    }
}

void LinearTokenStruct::set(const TokenStruct& tokens) {
    LightweightTokenStruct::set(tokens);
    // The base set has handled the comment; the two texts are then emptied and copied from tokens
    // again.
    reset();
    setPlunge(tokens.plunge());
    setTrend(tokens.trend());
}

void LinearTokenStruct::setNull() {
    LightweightTokenStruct::setNull();
    reset();
}

std::unique_ptr<LightweightTokenStruct> LinearTokenStruct::clone() const {
    return std::make_unique<LinearTokenStruct>(*this);
}

std::shared_ptr<LightweightTokenStruct> LinearTokenStruct::cloneShared() const {
    return std::make_shared<LinearTokenStruct>(*this);
}

void LinearTokenStruct::reset() {
    clear(m_plunge);
    clear(m_trend);
}

}  // namespace kxCore
