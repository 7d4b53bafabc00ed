#include "tlCore/files/BinaryInput_v2.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "tlCore/data/AttrList.h"
#include "tlCore/data/DataStruct.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/GDFlags.h"
#include "tlCore/data/NoValue.h"
#include "tlCore/data/StationList.h"
#include "tlCore/data/TokenStruct.h"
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

void copyToken(char* token, const unsigned char* field) {
    // Bytes after a zero byte are no part of the text, so they are not kept.
    std::size_t length = 0;
    while (length < BinaryFormat::Token_Bytes && field[length] != 0) ++length;
    std::memcpy(token, field, length);
    std::memset(token + length, 0, TokenStruct::Token_Size - length);
}

}  // namespace

BinaryInput_v2::~BinaryInput_v2() = default;

std::size_t BinaryInput_v2::RecordLayout::tokenBytes() const {
    return reservedTokens ? 48 : 40;
}

std::size_t BinaryInput_v2::RecordLayout::dataBytes() const {
    std::size_t bytes = 4 + 20 + 2 + 4 + 4;  // attributes, angles, slip, magnitude, type
    if (flagsInDataBlock) bytes += 2;
    bytes += newestStation ? 4 : 2;
    bytes += integerCoordinates ? 12 : 24;
    if (measuredDepth) bytes += 8;
    if (trailer) bytes += 8;
    return bytes;
}

std::size_t BinaryInput_v2::smallestRecordBytes(FileHeader::Version version) {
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
    return readLayoutRecord(tokens, record, Layout_v2);
}

bool BinaryInput_v2::readLayoutRecord(TokenStruct& tokens, DataStruct& record,
                                      const RecordLayout& layout) {
    if (m_in.eof()) throw Error_Code::End_Of_Input;
    m_comment.fill(0);

    // Only a file that ends between two records ends its data; a record cut
    // anywhere, in its flags and comment too, is a damaged file.
    unsigned char word[2];
    if (!BinaryFormat::readBytes(m_in, word, 2)) {
        if (m_in.eof() && m_in.gcount() == 0) throw Error_Code::End_Of_Input;
        return false;
    }
    const std::uint16_t flags = BinaryFormat::getU16(word);
    record.setGDFlags(flags);

    if ((flags & GDFlags::Comment) != 0) {
        const unsigned int length = flags >> layout.commentShift;
        if (length > layout.maxComment) return false;
        if (!BinaryFormat::readBytes(m_in, m_comment.data(), length)) return false;
        if (m_comment[0] != 0) tokens.setComment(BinaryFormat::fieldText(m_comment.data(), length));
    }

    unsigned char block[Max_Block_Bytes];
    const std::size_t tokenBytes = layout.tokenBytes();
    if (!BinaryFormat::readBytes(m_in, block, tokenBytes + layout.dataBytes())) return false;
    decodeTokens(block, tokens, layout);
    decodeData(block + tokenBytes, record, layout);

    if (layout.flagsInDataBlock) {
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
    return m_in.good();
}

void BinaryInput_v2::decodeTokens(const unsigned char* block, TokenStruct& tokens,
                                  const RecordLayout& layout) const {
    char* const fields[] = {tokens.measType(), tokens.strike(), tokens.dip(),  tokens.rake(),
                            tokens.trend(),    tokens.plunge(), tokens.slip(), tokens.magnitude()};
    const std::size_t count = layout.reservedTokens ? 7 : 8;
    for (std::size_t i = 0; i < count; ++i)
        copyToken(fields[i], block + i * BinaryFormat::Token_Bytes);
}

void BinaryInput_v2::decodeData(const unsigned char* p, DataStruct& record,
                                const RecordLayout& layout) const {
    using F = BinaryFormat;
    if (layout.flagsInDataBlock) {
        record.setGDFlags(F::getU16(p));
        p += 2;
    }
    record.setAttributes(F::getU32(p));
    p += 4;
    if (layout.newestStation) {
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
        if (layout.integerCoordinates) {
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

}  // namespace kxCore
