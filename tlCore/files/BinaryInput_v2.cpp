#include "tlCore/files/BinaryInput_v2.h"

#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cstring>
#include <string>

#include "tlCore/data/AttrList.h"
#include "tlCore/data/DataStruct.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/GDFlags.h"
#include "tlCore/data/NoValue.h"
#include "tlCore/data/StationList.h"
#include "tlCore/data/TokenStruct.h"
#include "tlCore/data/TokenText.h"
#include "tlCore/files/BinaryFormat.h"

namespace kxCore {

namespace {

// The smallest sizes of a group and of an attribute entry: two int32s.
constexpr std::streamoff Min_Entry_Bytes = 8;

// The flag bits that mean the same in every layout.
constexpr unsigned short Common_Flags = GDFlags::Attributes | GDFlags::Station;

// A count or length that the bytes left cannot hold; the left is unknown (-1)
// for a stream that cannot tell, where the text reads stop at its end instead.
bool beyondEnd(std::int64_t needed, std::streamoff left) {
    return left >= 0 && needed > left;
}

}  // namespace

BinaryInput_v2::~BinaryInput_v2() = default;

std::size_t BinaryInput_v2::smallestRecordBytes(FileHeader::Version version) {
    static_assert(Layout_v2.dataBytes() == 58 && Layout_v3.dataBytes() == 62 &&
                  Layout_v3_1.dataBytes() == 60 && Layout_v3_3.dataBytes() == 68 &&
                  Layout_v3_4.dataBytes() == 70);
    const RecordLayout* layout = nullptr;
    switch (version) {
        case FileHeader::Version_Kestrix_2_0:
            layout = &Layout_v2;
            break;
        case FileHeader::Version_Kestrix_3_0:
            layout = &Layout_v3;
            break;
        case FileHeader::Version_Kestrix_3_1:
        case FileHeader::Version_Trevlin_1_0:
            layout = &Layout_v3_1;
            break;
        case FileHeader::Version_Trevlin_1_1:
            layout = &Layout_v3_3;
            break;
        case FileHeader::Version_Trevlin_1_3:
            layout = &Layout_v3_4;
            break;
        default:
            return 0;
    }
    return 2 + layout->tokenBytes() + layout->dataBytes();
}

bool BinaryInput_v2::readHeaderFlags(unsigned int& flags) {
    std::uint32_t word = 0;
    if (!BinaryFormat::readU32(m_in, word)) return false;
    flags = word;
    return m_in.good();
}

bool BinaryInput_v2::readAttrList(AttrList& attributes) {
    const std::streamoff left = BinaryFormat::bytesLeft(m_in);
    std::string name;

    std::int32_t groups = 0;
    if (!BinaryFormat::readI32(m_in, groups)) return false;
    if (beyondEnd(static_cast<std::int64_t>(groups) * Min_Entry_Bytes, left)) return false;
    for (std::int32_t i = 0; i < groups; ++i) {
        std::uint32_t mask = 0;
        std::int32_t length = 0;
        if (!BinaryFormat::readU32(m_in, mask) || !BinaryFormat::readI32(m_in, length))
            return false;
        if (length < 0 || beyondEnd(length, left)) return false;
        if (!BinaryFormat::readText(m_in, static_cast<std::size_t>(length), name)) return false;
        attributes.createAttrGroup(name, mask);
    }

    std::int32_t count = 0;
    if (!BinaryFormat::readI32(m_in, count)) return false;
    if (beyondEnd(static_cast<std::int64_t>(count) * Min_Entry_Bytes, left)) return false;
    for (std::int32_t i = 0; i < count; ++i) {
        std::int32_t index = 0;
        std::int32_t length = 0;
        if (!BinaryFormat::readI32(m_in, index) || !BinaryFormat::readI32(m_in, length))
            return false;
        if (length < 0 || beyondEnd(length, left)) return false;
        if (!BinaryFormat::readText(m_in, static_cast<std::size_t>(length), name)) return false;
        // An index the list cannot take (above 31, taken, or a known name) drops the entry.
        if (index >= 0)
            attributes.compatibilityInsertAttribute(static_cast<unsigned int>(index), name);
    }

    m_in.ignore(4);
    return m_in.good();
}

bool BinaryInput_v2::readStationList(StationList& stations) {
    std::int32_t count = 0;
    if (!BinaryFormat::readI32(m_in, count)) return false;
    if (count > 0) {
        const std::streamoff left = BinaryFormat::bytesLeft(m_in);
        const auto needed = static_cast<std::int64_t>(count) * BinaryFormat::Old_Station_Name_Bytes;
        if (beyondEnd(needed, left)) return false;
    }
    unsigned char field[BinaryFormat::Old_Station_Name_Bytes];
    for (std::int32_t i = 0; i < count; ++i) {
        if (!BinaryFormat::readBytes(m_in, field, sizeof field)) return false;
        // The list refuses empty names and indexes past its range; those are skipped.
        stations.insertStation(BinaryFormat::fieldText(field, sizeof field), i);
    }
    return m_in.good();
}

bool BinaryInput_v2::readRecord(TokenStruct& tokens, DataStruct& record) {
    return readLayoutRecord<Layout_v2>(tokens, record);
}

template <const BinaryInput_v2::RecordLayout& layout>
bool BinaryInput_v2::readLayoutRecord(TokenStruct& tokens, DataStruct& record) {
    if (m_records.ended()) throw Error_Code::End_Of_Input;

    // Only a file that ends between two records ends its data; a record cut
    // anywhere, in its flags and comment too, is a damaged file.
    std::size_t got = 0;
    const unsigned char* word = m_records.take(2, got);
    if (word == nullptr) {
        if (got == 0 && m_records.ended()) throw Error_Code::End_Of_Input;
        return false;
    }
    const std::uint16_t flags = BinaryFormat::getU16(word);
    record.setGDFlags(flags);

    if ((flags & GDFlags::Comment) != 0) {
        const unsigned int length = flags >> layout.commentShift;
        if (length > layout.maxComment) return false;
        const unsigned char* comment = m_records.take(length, got);
        if (comment == nullptr) return false;
        if (length > 0 && comment[0] != 0)
            tokens.setComment(BinaryFormat::fieldText(comment, length));
    }

    constexpr std::size_t tokenBytes = layout.tokenBytes();
    const unsigned char* block = m_records.take(tokenBytes + layout.dataBytes(), got);
    if (block == nullptr) return false;
    decodeTokens<layout>(block, tokens);
    decodeData<layout>(block + tokenBytes, record);

    if constexpr (layout.flagsInDataBlock) {
        // These layouts keep the comment length from bit 3 on, where the
        // slip-direction bits live now. Only the attribute and station bits
        // carry over; the comment bits follow the comment that was read, and
        // a fault works out its slip directions from its own values.
        unsigned short kept = record.getGDFlags() & Common_Flags;
        if (const std::string* comment = tokens.getComment()) {
            kept |= static_cast<unsigned short>(GDFlags::Comment |
                                                (comment->size() << GDFlags::Comment_Size_Shift));
        }
        record.setGDFlags(kept);
    }
    return m_records.good();
}

template <const BinaryInput_v2::RecordLayout& layout>
void BinaryInput_v2::decodeTokens(const unsigned char* block, TokenStruct& tokens) {
    static_assert(BinaryFormat::Token_Bytes == 5 && TokenStruct::Token_Size == 6);
    // Bytes after a zero byte are no part of the text, so they are not kept.
    // The block goes on past the last token, so each token is read as a
    // whole word.
    static_assert(48 <= layout.tokenBytes() + layout.dataBytes());
    constexpr std::size_t T = BinaryFormat::Token_Bytes;
#if defined(__SSE2__)
    // Where the zero bytes of all eight fields are, found at once.
    const __m128i zero = _mm_setzero_si128();
    const auto zerosOf = [&zero](const unsigned char* bytes) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
        return static_cast<std::uint64_t>(
            static_cast<unsigned int>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, zero))));
    };
    const std::uint64_t zeros =
        zerosOf(block) | zerosOf(block + 16) << 16 | zerosOf(block + 32) << 32;
    const auto copy = [block, zeros](char* token, std::size_t field) {
        putTokenTextOfZeros(token, block + field * T,
                            static_cast<unsigned int>(zeros >> field * T));
    };
#else
    const auto copy = [block](char* token, std::size_t field) {
        copyTokenTextOfWord(token, block + field * T);
    };
#endif
    copy(tokens.measType(), 0);
    copy(tokens.strike(), 1);
    copy(tokens.dip(), 2);
    copy(tokens.rake(), 3);
    copy(tokens.trend(), 4);
    copy(tokens.plunge(), 5);
    copy(tokens.slip(), 6);
    // The oldest layout keeps reserved bytes where the magnitude is now.
    if constexpr (!layout.reservedTokens) copy(tokens.magnitude(), 7);
}

template <const BinaryInput_v2::RecordLayout& layout>
void BinaryInput_v2::decodeData(const unsigned char* p, DataStruct& record) {
    using F = BinaryFormat;
    if constexpr (layout.flagsInDataBlock) {
        record.setGDFlags(F::getU16(p));
        p += 2;
    }
    record.setAttributes(F::getU32(p));
    p += 4;
    if constexpr (layout.newestStation) {
        record.setStationIndex(F::getI32(p));
        p += 4;
    } else {
        const std::uint16_t station = F::getU16(p);
        // Old files hold -1, no station, cut to 16 bits.
        record.setStationIndex(station == F::Old_No_Station ? StationList::badStationIndex()
                                                            : station);
        p += 2;
    }
    record.setStrike(F::getI32(p));
    record.setDip(F::getI32(p + 4));
    record.setRake(F::getI32(p + 8));
    record.setTrend(F::getI32(p + 12));
    record.setPlunge(F::getI32(p + 16));
    p += 20;
    record.setSlipType(static_cast<unsigned char>(F::getU16(p) & 0xFFu));
    p += 2;
    record.magnitude() = layout.newestStation ? F::getF32(p) : 1.0f;
    p += 4;
    record.setGDType(static_cast<GDTypes::GDType>(F::getI32(p)));
    p += 4;
    double location[3];
    for (double& value : location) {
        if constexpr (layout.integerCoordinates) {
            const std::int32_t stored = F::getI32(p);
            value = stored == -1 ? No_Value : static_cast<double>(stored);
            p += 4;
        } else {
            value = F::getF64(p);
            if (layout.minusOneIsNoValue && value == -1.0) value = No_Value;
            p += 8;
        }
    }
    record.setX(location[0]);
    record.setY(location[1]);
    record.setZ(location[2]);
    record.md() = layout.measuredDepth ? F::getF64(p) : No_Value;
}

template bool BinaryInput_v2::readLayoutRecord<BinaryInput_v2::Layout_v2>(TokenStruct&,
                                                                          DataStruct&);
template bool BinaryInput_v2::readLayoutRecord<BinaryInput_v2::Layout_v3>(TokenStruct&,
                                                                          DataStruct&);
template bool BinaryInput_v2::readLayoutRecord<BinaryInput_v2::Layout_v3_1>(TokenStruct&,
                                                                            DataStruct&);
template bool BinaryInput_v2::readLayoutRecord<BinaryInput_v2::Layout_v3_3>(TokenStruct&,
                                                                            DataStruct&);
template bool BinaryInput_v2::readLayoutRecord<BinaryInput_v2::Layout_v3_4>(TokenStruct&,
                                                                            DataStruct&);

}  // namespace kxCore
