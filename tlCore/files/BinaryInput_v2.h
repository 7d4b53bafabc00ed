#pragma once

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
        constexpr std::size_t tokenBytes() const { return reservedTokens ? 48 : 40; }
        constexpr std::size_t dataBytes() const {
            return 4 + 20 + 2 + 4 + 4  // attributes, angles, slip, magnitude, type
                   + (flagsInDataBlock ? 2 : 0) + (newestStation ? 4 : 2) +
                   (integerCoordinates ? 12 : 24) + (measuredDepth ? 8 : 0) + (trailer ? 8 : 0);
        }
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

    // One record of the layout: one of the five above, each read by its own
    // instance of the reader, in which every choice of the layout is settled.
    template <const RecordLayout& Layout>
    bool readLayoutRecord(TokenStruct& tokens, DataStruct& record);

private:
    template <const RecordLayout& Layout>
    static void decodeTokens(const unsigned char* block, TokenStruct& tokens);
    template <const RecordLayout& Layout>
    static void decodeData(const unsigned char* block, DataStruct& record);
};

}  // namespace kxCore
