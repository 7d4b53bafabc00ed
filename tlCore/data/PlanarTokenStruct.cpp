/*
 * Keeps the dip and strike texts of a plane and moves them to and from a full TokenStruct, after
 * LightweightTokenStruct has dealt with the shared texts. reset clears only these two texts;
 * assignment, set and setNull call it so earlier texts are dropped first.
 */
#include "tlCore/data/PlanarTokenStruct.h"

#include "tlCore/files/TokenStruct.h"

namespace kxCore {

PlanarTokenStruct::PlanarTokenStruct(const TokenStruct& tokens) : LightweightTokenStruct(tokens) {
    set(m_dip, tokens.dip());
    set(m_strike, tokens.strike());
}

PlanarTokenStruct::PlanarTokenStruct(const PlanarTokenStruct& other)
    : LightweightTokenStruct(other) {
    set(m_dip, other.m_dip);
    set(m_strike, other.m_strike);
}

PlanarTokenStruct& PlanarTokenStruct::operator=(const PlanarTokenStruct& other) {
    if (this != &other) {
        reset();
        LightweightTokenStruct::operator=(other);
        setDip(other.getDip());
        setStrike(other.getStrike());
    }
    return *this;
}

void PlanarTokenStruct::get(TokenStruct& tokens) const {
    LightweightTokenStruct::get(tokens);
    // Only texts this record has are written; otherwise tokens keeps its own dip or strike.
    if (hasDip()) {
        TokenStruct::setTokenValue(tokens.dip(), m_dip);
    }
    if (hasStrike()) {
        TokenStruct::setTokenValue(tokens.strike(), m_strike);
    }
}

void PlanarTokenStruct::set(const TokenStruct& tokens) {
    LightweightTokenStruct::set(tokens);
    reset();
    setDip(tokens.dip());
    setStrike(tokens.strike());
}

void PlanarTokenStruct::setNull() {
    LightweightTokenStruct::setNull();
    reset();
}

std::unique_ptr<LightweightTokenStruct> PlanarTokenStruct::clone() const {
    // Built through the copy constructor, so the clone carries the same base texts, dip and
    // strike.
    return std::make_unique<PlanarTokenStruct>(*this);
}

std::shared_ptr<LightweightTokenStruct> PlanarTokenStruct::cloneShared() const {
    return std::make_shared<PlanarTokenStruct>(*this);
}

void PlanarTokenStruct::reset() {
    clear(m_dip);
    clear(m_strike);
}

}  // namespace kxCore
