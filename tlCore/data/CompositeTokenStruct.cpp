/*
 * Copies a fault's six texts (dip, plunge, rake, slip, trend and strike) between this record and a
 * TokenStruct, on top of the texts its base handles. Constructing, copying and assigning each copy
 * all six texts, and reset empties them before a fresh set.
 */
#include "tlCore/data/CompositeTokenStruct.h"

#include "tlCore/files/TokenStruct.h"

namespace kxCore {

CompositeTokenStruct::CompositeTokenStruct(const TokenStruct& tokens)
    : LightweightTokenStruct(tokens) {
    set(m_dip, tokens.dip());
    set(m_plunge, tokens.plunge());
    set(m_rake, tokens.rake());
    set(m_slip, tokens.slip());
    set(m_trend, tokens.trend());
    set(m_strike, tokens.strike());
}

CompositeTokenStruct::CompositeTokenStruct(const CompositeTokenStruct& other)
    : LightweightTokenStruct(other) {
    set(m_dip, other.m_dip);
    set(m_plunge, other.m_plunge);
    set(m_rake, other.m_rake);
    set(m_slip, other.m_slip);
    set(m_trend, other.m_trend);
    set(m_strike, other.m_strike);
}

CompositeTokenStruct& CompositeTokenStruct::operator=(const CompositeTokenStruct& other) {
    if (this != &other) {
        // Emptying the texts first means no earlier text of this record is left behind by the
        // assignment.
        reset();
        LightweightTokenStruct::operator=(other);
        setDip(other.getDip());
        setPlunge(other.getPlunge());
        setRake(other.getRake());
        setSlip(other.getSlip());
        setTrend(other.getTrend());
        setStrike(other.getStrike());
    }
    return *this;
}

void CompositeTokenStruct::get(TokenStruct& tokens) const {
    LightweightTokenStruct::get(tokens);
    // Pairs each of this record's texts with the matching buffer of tokens, so one loop handles
    // all six.
    const struct {
        const char* mine;
        char* theirs;
    } texts[] = {
        {m_dip, tokens.dip()},   {m_plunge, tokens.plunge()}, {m_rake, tokens.rake()},
        {m_slip, tokens.slip()}, {m_trend, tokens.trend()},   {m_strike, tokens.strike()},
    };
    for (const auto& t : texts) {
        // An empty text is skipped, which leaves the buffer in tokens as it was: a record with no
        // rake keeps the rake text that tokens already holds.
        if (t.mine[0] != '\0') {
            TokenStruct::setTokenValue(t.theirs, t.mine);
        }
    }
}

void CompositeTokenStruct::set(const TokenStruct& tokens) {
    LightweightTokenStruct::set(tokens);
    // This runs after the base set, and reset empties only this class's six texts, so the texts
    // the base just set stay.
    reset();
    setDip(tokens.dip());
    setPlunge(tokens.plunge());
    setRake(tokens.rake());
    setSlip(tokens.slip());
    setTrend(tokens.trend());
    setStrike(tokens.strike());
}

void CompositeTokenStruct::setNull() {
    LightweightTokenStruct::setNull();
    reset();
}

std::unique_ptr<LightweightTokenStruct> CompositeTokenStruct::clone() const {
    return std::make_unique<CompositeTokenStruct>(*this);
}

std::shared_ptr<LightweightTokenStruct> CompositeTokenStruct::cloneShared() const {
    return std::make_shared<CompositeTokenStruct>(*this);
}

void CompositeTokenStruct::reset() {
    // Each member array decays to a pointer to its first character, so the list holds the six
    // buffers themselves.
    for (char* buffer : {m_dip, m_plunge, m_rake, m_slip, m_trend, m_strike}) {
        clear(buffer);
    }
}

}  // namespace kxCore
