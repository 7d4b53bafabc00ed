/*
 * Fills, copies, merges and compares the fixed 6-byte tokens of a datum and its owned comment.
 * init clears everything, then cuts each text from GeoDataParams to five characters. setTokenValue
 * instead refuses text that does not fit and leaves the token as it was. Copies duplicate the
 * comment rather than share it.
 */
#include "tlCore/data/TokenStruct.h"

#include <cstring>

#include "tlCore/data/GDSlipTypes.h"
#include "tlCore/data/GeoDataParams.h"

namespace kxCore {

namespace {

void copyToken(char* to, const char* from) {
    // All six bytes are copied, so the zero padding after the text comes along.
    std::memcpy(to, from, TokenStruct::Token_Size);
}

// The first five characters of text; the buffer is cleared first.
void cutInto(char* token, const std::string& text) {
    std::memset(token, 0, TokenStruct::Token_Size);
    // copy adds no terminator; the memset supplies it, so 123.45 becomes 123.4.
    text.copy(token, TokenStruct::Token_Size - 1);
}

}  // namespace

TokenStruct::TokenStruct(const GeoDataParams& params) {
    init(params);
}

// The tokens start zeroed and the comment null, then operator= overwrites both.
TokenStruct::TokenStruct(const TokenStruct& other) {
    *this = other;
}

TokenStruct& TokenStruct::operator=(const TokenStruct& other) {
    if (this == &other) {
        return *this;
    }
    std::memcpy(m_tokens, other.m_tokens, sizeof m_tokens);
    // A deep copy: each struct owns its comment, and an absent one stays null.
    m_comment = other.m_comment ? std::make_unique<std::string>(*other.m_comment) : nullptr;
    return *this;
}

void TokenStruct::init(const GeoDataParams& params) {
    // Clearing first leaves empty every token that init does not set below, such as the slip when
    // the code is GDSlipType_NoSlip.
    reset();
    setComment(params.comment());
    cutInto(strike(), params.strike());
    cutInto(dip(), params.dip());
    cutInto(rake(), params.rake());
    cutInto(trend(), params.trend());
    cutInto(plunge(), params.plunge());
    cutInto(magnitude(), params.magnitude());
    switch (params.type()) {
        case GDTypes::GDType_Fault:
            setTokenValue(measType(), "f");
            break;
        case GDTypes::GDType_Line:
            setTokenValue(measType(), "l");
            break;
        case GDTypes::GDType_Plane:
            setTokenValue(measType(), "p");
            break;
        case GDTypes::GDType_Spec:
            setTokenValue(measType(), "s");
            break;
        // Any other type leaves the measurement type empty.
        default:
            break;
    }
    if (params.slip() != GDSlipTypes::GDSlipType_NoSlip) {
        std::string label;
        // If get fails, label stays empty and the slip token is set empty; a label over five
        // characters is refused and the token stays empty.
        ornShared::Singleton<GDSlipTypes>::instance().get(params.slip(), label);
        setTokenValue(slip(), label.c_str());
    }
}

bool TokenStruct::isEmpty() const {
    for (const char* token :
         {measType(), strike(), dip(), rake(), trend(), plunge(), magnitude()}) {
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
        {measType(), other.measType(), GeoDataChanged::Type},
        {strike(), other.strike(), GeoDataChanged::Strike},
        {dip(), other.dip(), GeoDataChanged::Dip},
        {rake(), other.rake(), GeoDataChanged::Rake},
        {trend(), other.trend(), GeoDataChanged::Trend},
        {plunge(), other.plunge(), GeoDataChanged::Plunge},
        {magnitude(), other.magnitude(), GeoDataChanged::Magnitude},
    };
    for (const auto& t : tokens) {
        // With a mask, a token is taken even when other's is empty, which clears mine. Without
        // one, a strike of 030 is kept and an empty strike takes 045.
        const bool take =
            changed ? changed->has(t.bit) : (t.mine[0] == '\0' && t.theirs[0] != '\0');
        // This skips merging a struct with itself, where source and destination would be one
        // buffer.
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
    // A text of six or more characters, such as 123456, is refused whole rather than cut.
    if (length >= Token_Size) {
        return;
    }
    // The text may be the token itself.
    char copy[Token_Size] = {};
    std::memcpy(copy, text, length);
    std::memcpy(token, copy, Token_Size);
}

void TokenStruct::setTokenValue(char* token, int value) {
    // -12345 and 123456 both have six characters, so both are refused.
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
        // The compare stops at the first zero byte, so bytes after the text do not count.
        return std::strncmp(a, b, Token_Size) == 0;
    };
    if (!same(measType(), other.measType()) || !same(strike(), other.strike()) ||
        !same(dip(), other.dip()) || !same(rake(), other.rake()) || !same(trend(), other.trend()) ||
        !same(plunge(), other.plunge()) || !same(magnitude(), other.magnitude()) ||
        !same(slip(), other.slip())) {
        return false;
    }
    if (!m_comment || !other.m_comment) {
        // The two are equal here only when both lack a comment.
        return !m_comment && !other.m_comment;
    }
    return *m_comment == *other.m_comment;
}

}  // namespace kxCore
