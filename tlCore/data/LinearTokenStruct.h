#pragma once

#include "tlCore/data/LightweightTokenStruct.h"

namespace kxCore {

// The texts of a line: plunge and trend.
class LinearTokenStruct : public LightweightTokenStruct {
public:
    LinearTokenStruct() = default;
    explicit LinearTokenStruct(const TokenStruct& tokens);
    LinearTokenStruct(const LinearTokenStruct& other);
    LinearTokenStruct& operator=(const LinearTokenStruct& other);

    bool hasPlunge() const override { return m_plunge[0] != '\0'; }
    bool hasTrend() const override { return m_trend[0] != '\0'; }
    const char* getPlunge() const override { return m_plunge; }
    const char* getTrend() const override { return m_trend; }
    void setPlunge(int value) override { set(m_plunge, value); }
    void setPlunge(const char* text) override { set(m_plunge, text); }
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

    char m_plunge[Token_Size] = {};
    char m_trend[Token_Size] = {};
};

}  // namespace kxCore
