#pragma once

#include <cstddef>
#include <utility>

#include "ornShared/Cloneable.h"
#include "tlCore/data/LightweightTokenStruct.h"
#include "tlCore/data/TokenStruct.h"
#include "tlCore/data/TokenText.h"

namespace kxCore {

// A token record holding the texts Held, one buffer each, in that order; the
// kinds of record differ only in the texts they hold:
//   class PlanarTokenStruct : public TokenTextRecord<PlanarTokenStruct, Text::Dip, Text::Strike>
template <class Derived, LightweightTokenStruct::Text... Held>
class TokenTextRecord : public ornShared::Cloneable<Derived, LightweightTokenStruct> {
public:
    TokenTextRecord() = default;
    // The tokens' comment and the texts this record holds, as set() takes
    // them; a million data are made this way when a file is read.
    explicit TokenTextRecord(const TokenStruct& tokens) {
        if (tokens.hasComment()) this->setComment(*tokens.getComment());
        takeTexts(tokens, std::make_index_sequence<sizeof...(Held)>());
    }

private:
    using Text = LightweightTokenStruct::Text;

    template <std::size_t... I>
    void takeTexts(const TokenStruct& tokens, std::index_sequence<I...>) {
        (copyTokenText(m_texts[I], this->tokenOf(tokens, Held)), ...);
    }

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
