#pragma once

#include <array>
#include <cstddef>

#include "tlCore/files/BinaryInput.h"

namespace kxCore {

// The reader of "Kestrix_2.0", and the common ground of every later layout:
// the header sections read alike in all versions up to the newest station
// block, and every record reader is the one below run over its own layout.
class BinaryInput_v2 : public BinaryInput {
public:
    explicit BinaryInput_v2(std::istream& in) : BinaryInput(in) {}
    ~BinaryInput_v2() override;

    // The fewest bytes a record of the version's layout takes (no comment);
    // 0 for a version without a reader.
    static std::size_t smallestRecordBytes(FileHeader::Version version);

    bool readRecord(TokenStruct& tokens, DataStruct& record) override;
    bool readAttrList(AttrList& attributes) override;
    bool readHeaderFlags(unsigned int& flags) override;
    bool readStationList(StationList& stations) override;

protected:
    // What tells the record layouts apart.
    struct RecordLayout {
        unsigned int commentShift;  // of the comment length in the flags
        unsigned int maxComment;
        bool reservedTokens;      // 7 tokens and 13 reserved bytes, no magnitude token
        bool flagsInDataBlock;    // a second flags word opens the data block
        bool integerCoordinates;  // x, y, z as int32
        bool minusOneIsNoValue;   // a stored -1 means no coordinate
        bool measuredDepth;       // a float64 after the coordinates
        bool trailer;             // 8 reserved bytes close the data block
        bool newestStation;       // int32 station index and a float32 magnitude
        std::size_t tokenBytes() const;
        std::size_t dataBytes() const;
    };

    static constexpr RecordLayout Layout_v2 = {3, 128, true, true, true, true, false, true, false};
    static constexpr RecordLayout Layout_v3 = {3,    128,   false, true, false,
                                               true, false, false, false};
    static constexpr RecordLayout Layout_v3_1 = {7,     127,   false, false, false,
                                                 false, false, false, false};
    static constexpr RecordLayout Layout_v3_3 = {7,     127,  false, false, false,
                                                 false, true, false, false};
    static constexpr RecordLayout Layout_v3_4 = {7,     127,  false, false, false,
                                                 false, true, false, true};

    bool readLayoutRecord(TokenStruct& tokens, DataStruct& record, const RecordLayout& layout);

private:
    static constexpr std::size_t Comment_Buffer_Size = 512;
    static constexpr std::size_t Max_Block_Bytes = 112;  // the token and data blocks of any layout

    void decodeTokens(const unsigned char* block, TokenStruct& tokens,
                      const RecordLayout& layout) const;
    void decodeData(const unsigned char* block, DataStruct& record,
                    const RecordLayout& layout) const;

    std::array<unsigned char, Comment_Buffer_Size> m_comment{};
};

}  // namespace kxCore
