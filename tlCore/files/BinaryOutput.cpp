/*
 * Writes a Data set in the newest binary layout: the file header, a flags word, the attribute
 * section, the station section, then one record per item. Each record is a flags word, the comment
 * bytes, a 40-byte token block of eight 5-byte fields and a 70-byte data block. Records are packed
 * in a stack buffer sized for the largest record, gathered in m_pending, and written in pieces of
 * about 64 KiB plus a final remainder. setData may replace the item list before write(); otherwise
 * the dataset's own list is used.
 */
#include "tlCore/files/BinaryOutput.h"

#include <cstdint>
#include <cstring>
#include <new>

#include "tlCore/data/AttrList.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/DataStruct.h"
#include "tlCore/data/GDFlags.h"
#include "tlCore/data/GeoData.h"
#include "tlCore/data/LightweightTokenStruct.h"
#include "tlCore/data/NoValue.h"
#include "tlCore/data/TokenStruct.h"
#include "tlCore/files/BinaryFormat.h"
#include "tlCore/files/FileHeader.h"

namespace kxCore {

namespace {

// Pending record bytes go to the stream once they reach this size.
constexpr std::size_t Flush_Size = 64 * 1024;
constexpr std::size_t Token_Block_Bytes = 40;
constexpr std::size_t Data_Block_Bytes = 70;
// The stack buffer in writeRecords is exactly this size, so a written comment must never exceed
// Max_Comment_Size.
constexpr std::size_t Max_Record_Bytes =
    2 + LightweightTokenStruct::Max_Comment_Size + Token_Block_Bytes + Data_Block_Bytes;

unsigned char* putToken(unsigned char* p, const char* token) {
    // Only the text goes out, padded with zero bytes: whatever a buffer held
    // after its terminator never reaches the file.
    std::size_t length = 0;
    while (length < BinaryFormat::Token_Bytes && token[length] != '\0') ++length;
    // A token with no terminator in its first five bytes is cut there; for example "123.45" is
    // written as "123.4".
    std::memcpy(p, token, length);
    std::memset(p + length, 0, BinaryFormat::Token_Bytes - length);
    return p + BinaryFormat::Token_Bytes;
}

// Fills the 70 bytes in the order Layout_v3_4 is decoded: attributes, int32 station, five angles,
// slip, float32 magnitude, type, three float64 coordinates, then measured depth.
unsigned char* putData(unsigned char* p, const DataStruct& record) {
    using F = BinaryFormat;
    p = F::putU32(p, record.getAttributes());
    p = F::putI32(p, record.getStationIndex());
    p = F::putI32(p, record.getStrike());
    p = F::putI32(p, record.getDip());
    p = F::putI32(p, record.getRake());
    p = F::putI32(p, record.getTrend());
    p = F::putI32(p, record.getPlunge());
    // Slip type takes two bytes, of which the readers keep only the low byte.
    p = F::putU16(p, record.getSlipType());
    p = F::putF32(p, record.magnitude());
    p = F::putI32(p, record.getGDType());
    // With no location, all three coordinates go out as No_Value; this layout's reader keeps
    // stored values as they are.
    if (record.hasLoc()) {
        p = F::putF64(p, record.getX());
        p = F::putF64(p, record.getY());
        p = F::putF64(p, record.getZ());
    } else {
        for (int i = 0; i < 3; ++i) p = F::putF64(p, No_Value);
    }
    return F::putF64(p, record.md());
}

void putInt32(std::string& out, std::int32_t value) {
    unsigned char bytes[4];
    BinaryFormat::putI32(bytes, value);
    out.append(reinterpret_cast<const char*>(bytes), 4);
}

void putText(std::string& out, const std::string& text) {
    putInt32(out, static_cast<std::int32_t>(text.size()));
    out.append(text);
}

}  // namespace

BinaryOutput::BinaryOutput(std::ostream& out, const Data& data) : m_out(out), m_data(data) {}

BinaryOutput::~BinaryOutput() = default;

// The old choice is dropped first, so after a failed copy write() falls back to the dataset's
// whole list.
bool BinaryOutput::setData(const DataList& items) {
    m_items.reset();
    try {
        m_items = std::make_unique<DataList>(items);
    } catch (const std::bad_alloc&) {
        m_items.reset();
        return false;
    }
    return true;
}

// Sections go out in the order the readers take them: header, flags word, attributes, stations,
// records.
bool BinaryOutput::write() {
    writeHeader(FileHeader::current());
    unsigned char flags[4];
    // The word carries only Special_Data_Header_Flag, set when getNumSpecial is nonzero.
    BinaryFormat::putU32(flags,
                         m_data.getNumSpecial() != 0 ? BinaryFormat::Special_Data_Header_Flag : 0u);
    m_out.write(reinterpret_cast<const char*>(flags), 4);
    if (!writeAttrList(m_data.attributes())) return false;
    if (!m_data.getStations().write(m_out)) return false;
    const DataList& items = m_items ? *m_items : m_data.getDataList();
    writeRecords(items.begin(), items.end());
    return m_out.good();
}

bool BinaryOutput::writeHeader(const FileHeader& header) {
    return header.write(m_out);
}

// The section is built in memory and written in one call. The group count comes before the groups,
// so a first pass counts the groups that are not common.
bool BinaryOutput::writeAttrList(const AttrList& attributes) {
    if (!m_out.good()) return false;
    std::string block;
    std::int32_t groups = 0;
    for (const AttrGroup& group : attributes.groups()) {
        if (!attributes.isCommonGroup(group)) ++groups;
    }
    putInt32(block, groups);
    for (const AttrGroup& group : attributes.groups()) {
        if (attributes.isCommonGroup(group)) continue;
        unsigned char mask[4];
        BinaryFormat::putU32(mask, group.getAttributes());
        block.append(reinterpret_cast<const char*>(mask), 4);
        putText(block, group.name());
    }
    // The count states the entries that follow, so an entry that cannot be
    // written (no name, or not a single bit) is not counted either.
    std::string entries;
    // Entries are gathered in their own string because their count precedes them but is known only
    // after filtering.
    std::int32_t count = 0;
    for (const auto& [label, mask] : attributes.attributeEntries()) {
        if (label.empty()) continue;
        // The reader gives this index back to compatibilityInsertAttribute, which rebuilds the
        // mask from it.
        const unsigned int index = attributes.compatibilityConvertMaskToIndex(mask);
        if (index == Bad_Attr_Mask) continue;
        putInt32(entries, static_cast<std::int32_t>(index));
        putText(entries, label);
        ++count;
    }
    putInt32(block, count);
    block += entries;
    // These four zero bytes are what the reader skips with ignore(4).
    putInt32(block, 0);
    m_out.write(block.data(), static_cast<std::streamsize>(block.size()));
    return m_out.good();
}

// Each record is packed straight from the item's own records: the token
// block from its texts (the measurement-type and magnitude tokens are never
// kept by an item and go out empty), the data block from its values.
bool BinaryOutput::writeRecords(DataList::const_iterator first, DataList::const_iterator last) {
    using Text = LightweightTokenStruct::Text;
    DataStruct record;
    unsigned char buffer[Max_Record_Bytes];
    std::string comment;
    for (; first != last; ++first) {
        const GeoData* item = first->get();
        // A null item produces no record at all.
        if (item == nullptr) continue;
        // Reset, so no value of the previous item carries into this one.
        record.reset();
        item->get(record);
        const LightweightTokenStruct* texts = item->tokens();

        // The flags state the comment that is written: its text up to any
        // zero byte, at most what every reader takes.
        comment.clear();
        if (const std::string* text = texts ? texts->commentText() : nullptr) {
            // Text after an embedded zero byte is dropped; for example "ab\0cd" is written as the
            // two-byte comment "ab".
            const std::size_t zero = text->find('\0');
            comment = zero == std::string::npos
                          ? LightweightTokenStruct::capComment(*text)
                          : LightweightTokenStruct::capComment(text->substr(0, zero));
        }
        // Old comment bits are cleared and rebuilt from the comment written; for a 10-byte comment
        // the flags gain Comment and 10 shifted by Comment_Size_Shift.
        auto flags = static_cast<std::uint16_t>(record.getGDFlags() &
                                                ~(GDFlags::Comment_Size_Field | GDFlags::Comment));
        if (!comment.empty()) {
            flags |= static_cast<std::uint16_t>(GDFlags::Comment |
                                                (comment.size() << GDFlags::Comment_Size_Shift));
        }

        // A missing token set and a missing text both become an empty token of five zero bytes.
        const auto textOf = [texts](Text which) {
            const char* text = texts ? texts->text(which) : nullptr;
            return text ? text : "";
        };
        unsigned char* p = BinaryFormat::putU16(buffer, flags);
        std::memcpy(p, comment.data(), comment.size());
        p += comment.size();
        p = putToken(p, "");
        p = putToken(p, textOf(Text::Strike));
        p = putToken(p, textOf(Text::Dip));
        p = putToken(p, textOf(Text::Rake));
        p = putToken(p, textOf(Text::Trend));
        p = putToken(p, textOf(Text::Plunge));
        p = putToken(p, textOf(Text::Slip));
        p = putToken(p, "");
        p = putData(p, record);
        // A flush comes after the record that brings m_pending to 64 KiB or more, so a piece can
        // run a little past Flush_Size.
        m_pending.append(reinterpret_cast<const char*>(buffer),
                         static_cast<std::size_t>(p - buffer));
        if (m_pending.size() >= Flush_Size) flush();
    }
    // Writes whatever remains below the threshold, leaving m_pending empty when the call returns.
    flush();
    return m_out.good();
}

// Goes straight to the stream, not through m_pending; writeRecords empties m_pending before
// returning, so the block follows any records already written.
bool BinaryOutput::writeData(const DataStruct& record) {
    unsigned char block[Data_Block_Bytes];
    putData(block, record);
    m_out.write(reinterpret_cast<const char*>(block), Data_Block_Bytes);
    return m_out.good();
}

// The buffer is cleared whether or not the write succeeded; a failure shows only in the stream
// state.
void BinaryOutput::flush() {
    if (m_pending.empty()) return;
    m_out.write(m_pending.data(), static_cast<std::streamsize>(m_pending.size()));
    m_pending.clear();
}

}  // namespace kxCore
