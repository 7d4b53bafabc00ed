#pragma once

#include "tlCore/data/LightweightTokenStruct.h"

namespace kxCore {

// The texts of a fault: the plane's dip and strike, the slip line's plunge,
// trend and rake, and the slip label.
class CompositeTokenStruct : public LightweightTokenStruct {
public:
    CompositeTokenStruct() = default;
    explicit CompositeTokenStruct(const TokenStruct& tokens);
    CompositeTokenStruct(const CompositeTokenStruct& other);

    bool hasDip() const override { return m_dip[0] != '\0'; }
    bool hasPlunge() const override { return m_plunge[0] != '\0'; }
    bool hasRake() const override { return m_rake[0] != '\0'; }
    bool hasSlip() const override { return m_slip[0] != '\0'; }
    bool hasStrike() const override { return m_strike[0] != '\0'; }
    bool hasTrend() const override { return m_trend[0] != '\0'; }
    const char* getDip() const override { return m_dip; }
    const char* getPlunge() const override { return m_plunge; }
    const char* getRake() const override { return m_rake; }
    const char* getSlip() const override { return m_slip; }
    const char* getStrike() const override { return m_strike; }
    const char* getTrend() const override { return m_trend; }
    void setDip(int value) override { set(m_dip, value); }
    void setDip(const char* text) override { set(m_dip, text); }
    void setPlunge(int value) override { set(m_plunge, value); }
    void setPlunge(const char* text) override { set(m_plunge, text); }
    void setRake(int value) override { set(m_rake, value); }
    void setRake(const char* text) override { set(m_rake, text); }
    void setSlip(const char* text) override { set(m_slip, text); }
    void setStrike(int value) override { set(m_strike, value); }
    void setStrike(const char* text) override { set(m_strike, text); }
    void setTrend(int value) override { set(m_trend, value); }
    void setTrend(const char* text) override { set(m_trend, text); }
    void get(TokenStruct& tokens) const override;
    void set(const TokenStruct& tokens) override;
    void setNull() override;
    std::unique_ptr<LightweightTokenStruct> clone() const override;
    std::shared_ptr<LightweightTokenStruct> cloneShared() const override;

    // Empties the texts and keeps the comment.
    void reset();

private:
    using LightweightTokenStruct::set;
    CompositeTokenStruct& operator=(const CompositeTokenStruct& other);

    char m_dip[Token_Size] = {};
    char m_plunge[Token_Size] = {};
    char m_rake[Token_Size] = {};
    char m_slip[Token_Size] = {};
    char m_trend[Token_Size] = {};
    char m_strike[Token_Size] = {};
};

}  // namespace kxCore
