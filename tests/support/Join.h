#pragma once

// Joins texts into one string. Tests build long expected strings with it:
// GCC 12 warns falsely (-Warray-bounds, -Wrestrict) on long strings joined
// with + in an optimised build.

#include <initializer_list>
#include <string>
#include <string_view>

namespace testSupport {

inline std::string Join(std::initializer_list<std::string_view> parts) {
    std::size_t size = 0;
    for (std::string_view part : parts) size += part.size();
    std::string joined;
    joined.reserve(size);
    for (std::string_view part : parts) joined.append(part.data(), part.size());
    return joined;
}

}  // namespace testSupport
