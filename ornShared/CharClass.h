#pragma once

namespace ornShared {

// Character classes of the C locale, whatever the user's locale. Bytes above
// 0x7f belong to no class, so stray bytes of other encodings pass through as text.
inline bool isSpaceC(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return u == ' ' || (u >= '\t' && u <= '\r');
}

inline bool isDigitC(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return u >= '0' && u <= '9';
}

}  // namespace ornShared
