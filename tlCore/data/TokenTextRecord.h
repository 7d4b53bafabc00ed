#pragma once

#include <cstddef>

#include "ornShared/Cloneable.h"
#include "tlCore/data/LightweightTokenStruct.h"

namespace kxCore {

// A token record holding the texts Held, one buffer each, in that order; the
// kinds of record differ only in the texts they hold:
//   class PlanarTokenStruct : public TokenTextRecord<PlanarTokenStruct, Text::Dip, Text::Strike>
template <class Derived, LightweightTokenStruct::Text... Held>
class TokenTextRecord : public ornShared::Cloneable<Derived, LightweightTokenStruct> {
public:
    TokenTextRecord() = default;
    // The tokens' comment and the texts this record holds.
    explicit TokenTextRecord(const TokenStruct& tokens) { this->set(tokens); }

private:
    using Text = LightweightTokenStruct::Text;

    const char* textBuffer(Text which) const override {
        constexpr Text held[] = {Held...};
        for (std::size_t i = 0; i < sizeof...(Held); ++i) {
            if (held[i] == which) {
                return m_texts[i];
            }
        }
        return nullptr;
    }

    char m_texts[sizeof...(Held)][LightweightTokenStruct::Token_Size] = {};
};

}  // namespace kxCore
