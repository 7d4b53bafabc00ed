#include "tlCore/data/Data.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "tlCore/data/GeoData.h"
#include "tlCore/data/HugePages.h"
#include "tlCore/data/SortByField.h"

namespace kxCore {

namespace {

constexpr std::size_t Id_Direction = 15;
constexpr std::size_t Magnitude_Direction = 14;
constexpr std::size_t No_Direction = static_cast<std::size_t>(-1);

// The slot of a sort's remembered direction; No_Direction for a key that sorts nothing.
std::size_t directionSlot(const SortByField& sortBy) {
    if (sortBy.originalOrder || sortBy.key == SortByField::Sort_Id) {
        return Id_Direction;
    }
    if (sortBy.key == SortByField::Sort_Magnitude) {
        return Magnitude_Direction;
    }
    if (sortBy.key >= SortByField::Sort_Comment && sortBy.key <= SortByField::Sort_MD) {
        return sortBy.key - SortByField::Sort_Comment;
    }
    return No_Direction;
}

// A sort key: present values map to unsigned integers in the order asked
// for; an item without the value gets Absent, after every present one.
using Key = std::uint64_t;
constexpr Key Absent = std::numeric_limits<Key>::max();
constexpr Key Sign_Bit = Key(1) << 63;

// Whole numbers of 32 bits, in the high half of the key (the low half is 0,
// so a key of whole numbers can be cut to 32 bits).
Key intKey(bool present, std::int32_t value, bool ascending) {
    if (!present) return Absent;
    const auto key = static_cast<std::uint32_t>(value) ^ 0x80000000u;
    return Key(ascending ? key : ~key) << 32;
}

// Reals by their bits, in the order of their values; a value that is not a
// number counts as absent, and -0 as 0.
Key realKey(bool present, double value, bool ascending) {
    if (!present || std::isnan(value)) return Absent;
    if (value == 0.0) value = 0.0;
    const Key bits = std::bit_cast<Key>(value);
    const Key key = (bits & Sign_Bit) != 0 ? ~bits : bits | Sign_Bit;
    return ascending ? key : ~key;
}

// Every station index in the order of its name: rank 0 for an index that
// names no station (it reads as the empty name), then the names by byte order.
std::vector<std::uint32_t> stationRanks(const StationList& stations) {
    std::vector<std::pair<std::string, int>> names;
    std::string name;
    for (int index = 0; index <= stations.lastIndex(); ++index) {
        if (stations.stationId(index, name)) names.emplace_back(name, index);
    }
    std::sort(names.begin(), names.end());
    std::vector<std::uint32_t> ranks(static_cast<std::size_t>(stations.lastIndex() + 1), 0);
    for (std::size_t rank = 0; rank < names.size(); ++rank) {
        ranks[static_cast<std::size_t>(names[rank].second)] = static_cast<std::uint32_t>(rank + 1);
    }
    return ranks;
}

// The key of one item's record for the sort's field.
Key fieldKey(const LightweightDataStruct& r, unsigned int key, bool ascending,
             const std::vector<std::uint32_t>& ranks) {
    switch (key) {
        case SortByField::Sort_Type:
            return intKey(true, static_cast<std::int32_t>(r.getType()), ascending);
        case SortByField::Sort_Dip:
            return intKey(r.hasDip(), r.getDip(), ascending);
        case SortByField::Sort_DipDir:
            return intKey(r.hasDipDir(), r.hasDipDir() ? r.getDipDir() : 0, ascending);
        case SortByField::Sort_Plunge:
            return intKey(r.hasPlunge(), r.getPlunge(), ascending);
        case SortByField::Sort_Rake:
            return intKey(r.hasRake(), r.getRake(), ascending);
        case SortByField::Sort_Slip:
            return intKey(r.hasSlip(), static_cast<std::int32_t>(r.getSlip()), ascending);
        case SortByField::Sort_Strike:
            return intKey(r.hasStrike(), r.getStrike(), ascending);
        case SortByField::Sort_Trend:
            return intKey(r.hasTrend(), r.getTrend(), ascending);
        case SortByField::Sort_Station: {
            if (!r.hasStation()) return Absent;
            const auto index = static_cast<std::size_t>(r.getStation());
            return intKey(true, static_cast<std::int32_t>(index < ranks.size() ? ranks[index] : 0),
                          ascending);
        }
        case SortByField::Sort_XLoc:
            return realKey(r.hasX(), r.getLocation().x(), ascending);
        case SortByField::Sort_YLoc:
            return realKey(r.hasY(), r.getLocation().y(), ascending);
        case SortByField::Sort_ZLoc:
            return realKey(r.hasZ(), r.getLocation().z(), ascending);
        case SortByField::Sort_MD:
            return realKey(r.hasMD(), r.md(), ascending);
        case SortByField::Sort_Magnitude:
            return realKey(true, r.magnitude(), ascending);
        default:
            return Absent;
    }
}

// Puts the list in the order given: position i takes the item at from(i).
// The new list is written in order while the reads of the old one are
// independent of each other, so the processor overlaps their cache misses.
template <typename From>
void applyOrder(Data::DataList& list, From from) {
    Data::DataList sorted;
    sorted.reserve(list.size());
    adviseHugePages(sorted.data(), sorted.capacity() * sizeof(Data::DataPtr));
    for (std::size_t i = 0; i < list.size(); ++i) sorted.push_back(std::move(list[from(i)]));
    list.swap(sorted);
}

// The items in the order of their keys, equal keys in their present order.
// Keys of 32 bits and the position share one 64-bit word, the cheapest thing
// to sort; wider keys sort as (key, position) pairs.
template <typename KeyOf>
void sortByKey(Data::DataList& list, KeyOf keyOf, bool wide) {
    if (!wide) {
        std::vector<std::uint64_t> order;
        order.reserve(list.size());
        adviseHugePages(order.data(), order.capacity() * sizeof(order[0]));
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Key key = list[i] ? keyOf(*list[i]) : Absent;
            order.push_back((key >> 32) << 32 | i);
        }
        std::sort(order.begin(), order.end());
        applyOrder(list, [&order](std::size_t i) { return static_cast<std::uint32_t>(order[i]); });
        return;
    }
    std::vector<std::pair<Key, std::uint32_t>> order;
    order.reserve(list.size());
    adviseHugePages(order.data(), order.capacity() * sizeof(order[0]));
    for (std::size_t i = 0; i < list.size(); ++i) {
        order.emplace_back(list[i] ? keyOf(*list[i]) : Absent, static_cast<std::uint32_t>(i));
    }
    std::sort(order.begin(), order.end());
    applyOrder(list, [&order](std::size_t i) { return order[i].second; });
}

// The first eight bytes of a text as a big-endian number, zero-padded: texts
// whose prefixes differ are in the order of their prefixes.
std::uint64_t textPrefix(const std::string& text) {
    std::uint64_t prefix = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        prefix = prefix << 8 | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
    }
    return prefix;
}

// Comments by byte order: the commented items are sorted by their comments
// (by prefix, the texts themselves only on a tie), equal ones in their
// present order, and the items without one follow in theirs.
void sortByComment(Data::DataList& list, bool ascending) {
    struct Commented {
        std::uint64_t prefix;
        const std::string* text;
        std::uint32_t size;
        std::uint32_t position;
    };
    // Texts of at most eight bytes are told apart by prefix and length alone.
    const auto textLess = [](const Commented& a, const Commented& b) {
        if (a.prefix != b.prefix) return a.prefix < b.prefix;
        if (a.size <= 8 && b.size <= 8) return a.size < b.size;
        return *a.text < *b.text;
    };
    std::vector<Commented> commented;
    commented.reserve(list.size());
    adviseHugePages(commented.data(), commented.capacity() * sizeof(Commented));
    std::vector<std::uint32_t> order;
    order.reserve(list.size());
    adviseHugePages(order.data(), order.capacity() * sizeof(order[0]));
    for (std::size_t i = 0; i < list.size(); ++i) {
        const LightweightTokenStruct* tokens = list[i] ? list[i]->tokens() : nullptr;
        if (const std::string* text = tokens ? tokens->commentText() : nullptr) {
            commented.push_back({textPrefix(*text), text, static_cast<std::uint32_t>(text->size()),
                                 static_cast<std::uint32_t>(i)});
        }
    }
    std::sort(commented.begin(), commented.end(),
              [ascending, &textLess](const Commented& a, const Commented& b) {
                  const Commented& first = ascending ? a : b;
                  const Commented& second = ascending ? b : a;
                  if (textLess(first, second)) return true;
                  if (textLess(second, first)) return false;
                  return a.position < b.position;
              });
    // Then the rest in their present order: every position not taken.
    std::vector<bool> taken(list.size(), false);
    for (const Commented& item : commented) {
        order.push_back(item.position);
        taken[item.position] = true;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!taken[i]) order.push_back(static_cast<std::uint32_t>(i));
    }
    applyOrder(list, [&order](std::size_t i) { return order[i]; });
}

}  // namespace

std::array<bool, Data::Sort_Direction_Count>& Data::sortDirections() {
    static std::array<bool, Sort_Direction_Count> directions = [] {
        std::array<bool, Sort_Direction_Count> ascending{};
        ascending.fill(true);
        return ascending;
    }();
    return directions;
}

void Data::sortData(const SortByField& sortBy) {
    const std::size_t slot = directionSlot(sortBy);
    if (slot == No_Direction) {
        return;
    }
    bool& remembered = sortDirections()[slot];
    if (sortBy.useDirection) {
        remembered = sortBy.ascending;
    }
    const bool ascending = remembered;

    // Each item's key is read once and the (key, position) pairs sorted;
    // equal keys keep their order.
    if (slot == Id_Direction) {
        sortByKey(
            m_data,
            [ascending](const GeoData& item) {
                // The id is unsigned: flip its top bit back.
                return intKey(true, static_cast<std::int32_t>(item.id().composite() ^ 0x80000000u),
                              ascending);
            },
            false);
    } else if (sortBy.key == SortByField::Sort_Comment) {
        sortByComment(m_data, ascending);
    } else {
        const std::vector<std::uint32_t> ranks = sortBy.key == SortByField::Sort_Station
                                                     ? stationRanks(m_stations)
                                                     : std::vector<std::uint32_t>();
        const unsigned int key = sortBy.key;
        const bool wide = key == SortByField::Sort_XLoc || key == SortByField::Sort_YLoc ||
                          key == SortByField::Sort_ZLoc || key == SortByField::Sort_MD ||
                          key == SortByField::Sort_Magnitude;
        sortByKey(
            m_data,
            [key, ascending, &ranks](const GeoData& item) {
                const LightweightDataStruct* record = item.data();
                return record ? fieldKey(*record, key, ascending, ranks) : Absent;
            },
            wide);
    }
    // A repeated request without a direction sorts the other way.
    remembered = !remembered;
}

}  // namespace kxCore
