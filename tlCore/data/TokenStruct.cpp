#include "tlCore/data/TokenStruct.h"

#include <cstring>

#include "tlCore/data/GDSlipTypes.h"
#include "tlCore/data/GeoDataParams.h"

namespace kxCore {

namespace {

void copyToken(char* to, const char* from) {
    std::memcpy(to, from, TokenStruct::Token_Size);
}

// The first five characters of text; the buffer is cleared first.
void cutInto(char* token, const std::string& text) {
    std::memset(token, 0, TokenStruct::Token_Size);
    text.copy(token, TokenStruct::Token_Size - 1);
}

}  // namespace

TokenStruct::TokenStruct(const GeoDataParams& params) {
    init(params);
}

TokenStruct::TokenStruct(const TokenStruct& other) {
    *this = other;
}

TokenStruct& TokenStruct::operator=(const TokenStruct& other) {
    if (this == &other) {
        return *this;
    }
    copyToken(m_measType, other.m_measType);
    copyToken(m_strike, other.m_strike);
    copyToken(m_dip, other.m_dip);
    copyToken(m_rake, other.m_rake);
    copyToken(m_trend, other.m_trend);
    copyToken(m_plunge, other.m_plunge);
    copyToken(m_magnitude, other.m_magnitude);
    copyToken(m_slip, other.m_slip);
    m_comment = other.m_comment ? std::make_unique<std::string>(*other.m_comment) : nullptr;
    return *this;
}

void TokenStruct::reset() {
    for (char* token :
         {m_measType, m_strike, m_dip, m_rake, m_trend, m_plunge, m_magnitude, m_slip}) {
        std::memset(token, 0, Token_Size);
    }
    m_comment.reset();
}

void TokenStruct::init(const GeoDataParams& params) {
    reset();
    setComment(params.comment());
    cutInto(m_strike, params.strike());
    cutInto(m_dip, params.dip());
    cutInto(m_rake, params.rake());
    cutInto(m_trend, params.trend());
    cutInto(m_plunge, params.plunge());
    cutInto(m_magnitude, params.magnitude());
    switch (params.type()) {
        case GDTypes::GDType_Fault:
            setTokenValue(m_measType, "f");
            break;
        case GDTypes::GDType_Line:
            setTokenValue(m_measType, "l");
            break;
        case GDTypes::GDType_Plane:
            setTokenValue(m_measType, "p");
            break;
        case GDTypes::GDType_Spec:
            setTokenValue(m_measType, "s");
            break;
        default:
            break;
    }
    if (params.slip() != GDSlipTypes::GDSlipType_NoSlip) {
        std::string label;
        ornShared::Singleton<GDSlipTypes>::instance().get(params.slip(), label);
        setTokenValue(m_slip, label.c_str());
    }
}

bool TokenStruct::isEmpty() const {
    for (const char* token :
         {m_measType, m_strike, m_dip, m_rake, m_trend, m_plunge, m_magnitude}) {
        if (token[0] != '\0') {
            return false;
        }
    }
    return true;
}

void TokenStruct::merge(TokenStruct& other, const GeoDataChanged* changed) {
    const struct {
        char* mine;
        const char* theirs;
        unsigned int bit;
    } tokens[] = {
        {m_measType, other.m_measType, GeoDataChanged::Type},
        {m_strike, other.m_strike, GeoDataChanged::Strike},
        {m_dip, other.m_dip, GeoDataChanged::Dip},
        {m_rake, other.m_rake, GeoDataChanged::Rake},
        {m_trend, other.m_trend, GeoDataChanged::Trend},
        {m_plunge, other.m_plunge, GeoDataChanged::Plunge},
        {m_magnitude, other.m_magnitude, GeoDataChanged::Magnitude},
    };
    for (const auto& t : tokens) {
        const bool take =
            changed ? changed->has(t.bit) : (t.mine[0] == '\0' && t.theirs[0] != '\0');
        if (take && t.mine != t.theirs) {
            copyToken(t.mine, t.theirs);
        }
    }
}

void TokenStruct::setTokenValue(char* token, const char* text) {
    if (token == nullptr || text == nullptr) {
        return;
    }
    const std::size_t length = std::strlen(text);
    if (length >= Token_Size) {
        return;
    }
    // The text may be the token itself.
    char copy[Token_Size] = {};
    std::memcpy(copy, text, length);
    std::memcpy(token, copy, Token_Size);
}

void TokenStruct::setTokenValue(char* token, int value) {
    setTokenValue(token, std::to_string(value).c_str());
}

void TokenStruct::setComment(const std::string& text) {
    m_comment.reset();
    if (!text.empty()) {
        m_comment = std::make_unique<std::string>(text);
    }
}

bool TokenStruct::operator==(const TokenStruct& other) const {
    const auto same = [](const char* a, const char* b) {
        return std::strncmp(a, b, Token_Size) == 0;
    };
    if (!same(m_measType, other.m_measType) || !same(m_strike, other.m_strike) ||
        !same(m_dip, other.m_dip) || !same(m_rake, other.m_rake) || !same(m_trend, other.m_trend) ||
        !same(m_plunge, other.m_plunge) || !same(m_magnitude, other.m_magnitude) ||
        !same(m_slip, other.m_slip)) {
        return false;
    }
    if (!m_comment || !other.m_comment) {
        return !m_comment && !other.m_comment;
    }
    return *m_comment == *other.m_comment;
}

}  // namespace kxCore
