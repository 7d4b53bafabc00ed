#pragma once

#include "tlCore/data/LightweightTokenStruct.h"

namespace kxCore {

// The texts of a plane: dip and strike.
class PlanarTokenStruct : public LightweightTokenStruct {
public:
    PlanarTokenStruct() = default;
    explicit PlanarTokenStruct(const TokenStruct& tokens);
    PlanarTokenStruct(const PlanarTokenStruct& other);
    PlanarTokenStruct& operator=(const PlanarTokenStruct& other);

    bool hasDip() const override { return m_dip[0] != '\0'; }
    bool hasStrike() const override { return m_strike[0] != '\0'; }
    const char* getDip() const override { return m_dip; }
    const char* getStrike() const override { return m_strike; }
    void setDip(int value) override { set(m_dip, value); }
    void setDip(const char* text) override { set(m_dip, text); }
    void setStrike(int value) override { set(m_strike, value); }
    void setStrike(const char* text) override { set(m_strike, text); }
    void get(TokenStruct& tokens) const override;
    void set(const TokenStruct& tokens) override;
    void setNull() override;
    std::unique_ptr<LightweightTokenStruct> clone() const override;
    std::shared_ptr<LightweightTokenStruct> cloneShared() const override;

    // Empties the texts and keeps the comment.
    void reset();

private:
    using LightweightTokenStruct::set;

    char m_dip[Token_Size] = {};
    char m_strike[Token_Size] = {};
};

}  // namespace kxCore
