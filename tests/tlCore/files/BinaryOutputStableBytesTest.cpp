// The data file's bytes for one fixed mixed dataset, pinned by their length
// and 64-bit FNV-1a hash as the writer produced them before data were pooled
// and records packed straight from the items. A change to the writer, the
// records or the load path that alters a single byte shows here.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "tests/support/core/CoreReset.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/DataStruct.h"
#include "tlCore/data/FaultData.h"
#include "tlCore/data/LineData.h"
#include "tlCore/data/PlaneData.h"
#include "tlCore/data/SpecialData.h"
#include "tlCore/data/TokenStruct.h"
#include "tlCore/files/BinaryOutput.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOrder.h"

namespace {

// Begin of the dataset builder (kept self-contained: the pinned hash was
// taken by compiling it against the earlier library).
std::unique_ptr<kxCore::Data> stableDataset() {
    auto data = std::make_unique<kxCore::Data>(
        kxCore::DatasetId(1), ornShared::ComplexFileName(std::string("s.kxd")), "Stable");
    const char* labels[] = {"Soft", "Hard", "Wet", "Dry", "Red", "Grey"};
    for (const char* label : labels) data->createAttribute(label);
    data->createAttributeGroup("Colour", {"Red", "Grey"});
    for (int i = 0; i < 12; ++i) {
        kxCore::DataStruct record;
        data->initStationId("Station " + std::to_string(i), record);
    }
    // A fixed linear congruential sequence, the same on every library.
    std::uint32_t state = 12345;
    auto next = [&state](std::uint32_t range) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % range);
    };
    const unsigned char slips[] = {2, 4, 16, 32, 0};
    for (int i = 0; i < 600; ++i) {
        kxCore::DataStruct d;
        const kxCore::TokenStruct tokens;
        const int kind = next(10);
        std::shared_ptr<kxCore::GeoData> item;
        if (kind < 4) {
            d.setStrike(next(360));
            d.setDip(next(91));
            auto plane = std::make_shared<kxCore::PlaneData>(tokens, d);
            plane->generateTokenValues();
            item = data->addData(plane);
        } else if (kind < 7) {
            d.setTrend(next(360));
            d.setPlunge(next(91));
            auto line = std::make_shared<kxCore::LineData>(tokens, d);
            line->generateTokenValues();
            item = data->addData(line);
        } else if (kind < 9) {
            d.setStrike(next(360));
            d.setDip(next(91));
            d.setTrend(next(360));
            d.setPlunge(next(91));
            d.setSlipType(slips[i % 5]);
            auto fault = std::make_shared<kxCore::FaultData>(tokens, d);
            fault->generateTokenValues();
            fault->generateSlipLineTokenValues();
            item = data->addData(fault);
        } else {
            item = data->addData(std::make_shared<kxCore::SpecialData>(
                next(360), next(91), kxCore::GDTypes::GDType_Fish, std::string()));
        }
        item->data()->setAttributes(static_cast<unsigned int>(next(64)));
        if (i % 7 != 0) item->data()->setStation(next(12));
        if (i % 3 != 0) item->data()->setLocation(i * 0.5, i * 0.25, -10.0 - i);
        if (i % 4 == 0) item->setComment("c" + std::to_string(i));
    }
    return data;
}

std::string written(const kxCore::Data& data) {
    std::ostringstream out;
    kxCore::BinaryOutput(out, data).write();
    return out.str();
}

std::uint64_t fnv1a(const std::string& bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}
// End of the dataset builder.

constexpr std::size_t Pinned_Size = 68100;
constexpr std::uint64_t Pinned_Hash = 16256651600244453315ull;

class BinaryOutputStableBytesTest : public testSupport::CleanCoreTest {};

TEST_F(BinaryOutputStableBytesTest, SameBytesAsTheEarlierWriter) {
    const std::string bytes = written(*stableDataset());
    EXPECT_EQ(bytes.size(), Pinned_Size);
    EXPECT_EQ(fnv1a(bytes), Pinned_Hash);
}

TEST_F(BinaryOutputStableBytesTest, LoadedFileIsWrittenBackByteForByte) {
    const std::string bytes = written(*stableDataset());
    kxCore::Data reread(kxCore::DatasetId(2), ornShared::ComplexFileName(std::string("r.kxd")),
                        "Reread");
    kxCore::kxIEColumnOptions options;
    options.initBinary();
    std::istringstream in(bytes);
    ASSERT_EQ(reread.addData(options, kxCore::kxIEDataTypeOrder(), in), 1);
    const std::string again = written(reread);
    EXPECT_EQ(again.size(), bytes.size());
    EXPECT_TRUE(again == bytes);
}

}  // namespace
