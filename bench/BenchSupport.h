// Helpers the benchmark programs share: reading a string as a stream, a
// per-field checksum of a dataset, and timing one step in a fresh process.
#pragma once

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "ornShared/System.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/DataStruct.h"
#include "tlCore/data/FaultData.h"
#include "tlCore/data/GeoData.h"
#include "tlCore/data/GeoDataPool.h"
#include "tlCore/data/LineData.h"
#include "tlCore/data/PlaneData.h"
#include "tlCore/data/SpecialData.h"
#include "tlCore/data/TokenStruct.h"

extern char** environ;

namespace bench {

// Reads a byte range in place, with the seeking a file stream has.
class MemoryBuffer : public std::streambuf {
public:
    explicit MemoryBuffer(const std::string& bytes) {
        char* begin = const_cast<char*>(bytes.data());
        setg(begin, begin, begin + bytes.size());
    }

protected:
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode) override {
        char* target = dir == std::ios_base::beg   ? eback()
                       : dir == std::ios_base::cur ? gptr()
                                                   : egptr();
        target += off;
        if (target < eback() || target > egptr()) return pos_type(off_type(-1));
        setg(eback(), target, egptr());
        return pos_type(target - eback());
    }
    pos_type seekpos(pos_type pos, std::ios_base::openmode which) override {
        return seekoff(off_type(pos), std::ios_base::beg, which);
    }
};

// One running hash per field of the data, in data-list order, so that a
// faster load that loses or changes anything names the field it broke.
class FieldChecksum {
public:
    static constexpr const char* Names[] = {
        "count",  "index",  "type",    "strike",     "dip",        "rake",
        "trend",  "plunge", "slip",    "flags",      "attributes", "station",
        "x",      "y",      "z",       "md",         "magnitude",  "wellAz",
        "wellPl", "texts",  "comment", "typedAttrs", "kindLists"};
    static constexpr std::size_t Count = sizeof(Names) / sizeof(Names[0]);

    explicit FieldChecksum(const kxCore::Data& data) {
        m_sums.fill(0xcbf29ce484222325ull);
        std::uint64_t count = 0;
        for (const auto& item : data) {
            ++count;
            if (!item) continue;
            const kxCore::LightweightDataStruct* r = item->data();
            const kxCore::LightweightTokenStruct* t = item->tokens();
            std::size_t f = 1;
            add(f++, item->id().data());
            if (r == nullptr || t == nullptr) continue;
            add(f++, static_cast<std::uint64_t>(r->getType()));
            add(f++, static_cast<std::uint64_t>(r->getStrike()));
            add(f++, static_cast<std::uint64_t>(r->getDip()));
            add(f++, static_cast<std::uint64_t>(r->getRake()));
            add(f++, static_cast<std::uint64_t>(r->getTrend()));
            add(f++, static_cast<std::uint64_t>(r->getPlunge()));
            add(f++, r->getSlip());
            add(f++, r->getFlags().get());
            add(f++, r->getAttributes().get());
            add(f++, static_cast<std::uint64_t>(r->getStation()));
            add(f++, bits(r->getLocation().x()));
            add(f++, bits(r->getLocation().y()));
            add(f++, bits(r->getLocation().z()));
            add(f++, bits(r->md()));
            add(f++, bits(r->magnitude()));
            add(f++, bits(r->wellAz()));
            add(f++, bits(r->wellPl()));
            std::uint64_t texts = 0;
            for (const char* text : {t->getDip(), t->getPlunge(), t->getRake(), t->getSlip(),
                                     t->getStrike(), t->getTrend()}) {
                texts = text == nullptr ? mix(texts, 1) : mix(texts, hashText(text));
            }
            add(f++, texts);
            add(f++, t->hasComment() ? hashText(t->getComment().c_str()) : 0);
            add(f++, item->attributesSize());
        }
        m_sums[0] = count;
        std::uint64_t lists = 0;
        for (const auto* list :
             {&data.getPlanes(), &data.getLines(), &data.getFaults(), &data.getSpecialDataList()}) {
            lists = mix(lists, 0xffff);
            for (const auto& item : *list) lists = mix(lists, item ? item->id().data() : 0);
        }
        m_sums[Count - 1] = lists;
    }
    FieldChecksum() { m_sums.fill(0); }

    // "" when equal, else the first field that differs.
    std::string firstDifference(const FieldChecksum& other) const {
        for (std::size_t i = 0; i < Count; ++i) {
            if (m_sums[i] != other.m_sums[i]) return Names[i];
        }
        return "";
    }

    std::string toText() const {
        std::string out;
        for (std::uint64_t sum : m_sums) out += std::to_string(sum) + " ";
        return out;
    }
    static FieldChecksum fromText(std::istream& in) {
        FieldChecksum sums;
        for (std::uint64_t& sum : sums.m_sums) in >> sum;
        return sums;
    }

private:
    static std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
        return (h ^ v) * 0x100000001b3ull + (h >> 29);
    }
    template <typename T>
    static std::uint64_t bits(T value) {
        std::uint64_t out = 0;
        std::memcpy(&out, &value, sizeof value);
        return out;
    }
    static std::uint64_t hashText(const char* text) {
        std::uint64_t h = 7;
        for (; *text != '\0'; ++text) h = mix(h, static_cast<unsigned char>(*text));
        return h;
    }
    void add(std::size_t field, std::uint64_t value) { m_sums[field] = mix(m_sums[field], value); }

    std::array<std::uint64_t, Count> m_sums{};
};

// count mixed data: 40% planes, 30% lines, 20% faults with slip, 10% special
// data, each with a station of 100, attributes of 8 and a location; with
// comments, every fourth datum has a short one. Another share of faults
// (percent) takes from or gives to the planes and lines, four to three.
inline std::unique_ptr<kxCore::Data> mixedDataset(std::size_t count, bool comments,
                                                  int faultPercent = 20) {
    constexpr int Station_Count = 100;
    auto data = std::make_unique<kxCore::Data>(
        kxCore::DatasetId(1), ornShared::ComplexFileName(std::string("b.kxd")), "Bench");
    const char* labels[] = {"Soft", "Hard", "Wet", "Dry", "Old", "New", "Red", "Grey"};
    for (const char* label : labels) data->createAttribute(label);
    data->createAttributeGroup("Colour", {"Red", "Grey"});
    for (int i = 0; i < Station_Count; ++i) {
        kxCore::DataStruct record;
        std::string name = std::to_string(i);
        name.insert(0, "Station ");
        data->initStationId(name, record);
    }

    std::mt19937 random(11);
    std::uniform_int_distribution<int> azimuth(0, 359);
    std::uniform_int_distribution<int> plunge(0, 90);
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<int> station(0, Station_Count - 1);
    std::uniform_int_distribution<unsigned int> mask(0, 255);
    const unsigned char slips[] = {2, 4, 16, 32};
    for (std::size_t i = 0; i < count; ++i) {
        kxCore::DataStruct d;
        const kxCore::TokenStruct tokens;
        int k = 0;
        if (faultPercent == 20) {
            k = kind(random);
        } else {
            // The same four kinds from a finer draw: planes, lines, faults, special.
            const int p = percent(random);
            const int planesAndLines = 90 - faultPercent;
            k = p < planesAndLines * 4 / 7 ? 0 : p < planesAndLines ? 4 : p < 90 ? 7 : 9;
        }
        std::shared_ptr<kxCore::GeoData> item;
        if (k < 4) {
            d.setStrike(azimuth(random));
            d.setDip(plunge(random));
            auto plane = std::make_shared<kxCore::PlaneData>(tokens, d);
            plane->generateTokenValues();
            item = data->addData(plane);
        } else if (k < 7) {
            d.setTrend(azimuth(random));
            d.setPlunge(plunge(random));
            auto line = std::make_shared<kxCore::LineData>(tokens, d);
            line->generateTokenValues();
            item = data->addData(line);
        } else if (k < 9) {
            d.setStrike(azimuth(random));
            d.setDip(plunge(random));
            d.setTrend(azimuth(random));
            d.setPlunge(plunge(random));
            d.setSlipType(slips[i % 4]);
            auto fault = std::make_shared<kxCore::FaultData>(tokens, d);
            fault->generateTokenValues();
            fault->generateSlipLineTokenValues();
            item = data->addData(fault);
        } else {
            item = data->addData(std::make_shared<kxCore::SpecialData>(
                azimuth(random), plunge(random), kxCore::GDTypes::GDType_Fish, std::string()));
        }
        item->data()->setAttributes(mask(random));
        item->data()->setStation(station(random));
        item->data()->setLocation(i * 0.5, i * 0.25, -10.0);
        if (comments && i % 4 == 0) {
            std::string comment = std::to_string(i % 1000);
            comment.insert(comment.begin(), 'c');
            item->setComment(comment);
        }
    }
    return data;
}

// Runs a measure and its anchor, each iteration in the other order than the
// one before (measureFirst tells which goes first and is turned round), so that
// neither always finds the memory or caches the other left behind.
template <typename Measure, typename Anchor>
void inTurn(bool& measureFirst, Measure measure, Anchor anchor) {
    if (measureFirst) {
        measure();
        anchor();
    } else {
        anchor();
        measure();
    }
    measureFirst = !measureFirst;
}

// CPU seconds of the calling thread, page faults included: on a shared
// machine this tells the work done apart from the time spent waiting.
inline double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// Bytes in use on the heap, large blocks that malloc maps on their own included.
inline std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// What the data hold: the heap in use and the memory the datum pools map
// outside malloc.
inline std::size_t heldBytes() {
    return heapInUse() + kxCore::GeoDataPool::mappedBytes();
}

// A file in the program's private temporary folder, removed with the object;
// its name ends with the extension when one is given.
class TempFile {
public:
    TempFile(const std::string& name, const std::string& bytes, const std::string& extension = "") {
        m_path = ornShared::System::privateTempFolder().string() + "/" + name + "-" +
                 std::to_string(getpid()) + extension;
        if (FILE* file = std::fopen(m_path.c_str(), "wb")) {
            std::fwrite(bytes.data(), 1, bytes.size(), file);
            std::fclose(file);
        }
    }
    ~TempFile() { std::remove(m_path.c_str()); }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

// Runs this program again as "--child <step> <file>" and gives what the
// child printed. A child starts with an untouched heap, so its steps pay
// the kernel's first-touch page faults as a program that just started does.
inline std::string runChild(const std::string& step, const std::string& file) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return "";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::string self = "/proc/self/exe";
    std::string flag = "--child";
    std::vector<char*> argv = {self.data(), flag.data(), const_cast<char*>(step.c_str()),
                               const_cast<char*>(file.c_str()), nullptr};
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string out;
    if (spawned == 0) {
        char buffer[4096];
        for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
            out.append(buffer, static_cast<std::size_t>(n));
        int status = 0;
        waitpid(child, &status, 0);
    }
    close(pipeEnds[0]);
    return out;
}

// Reads a whole file into newly allocated memory: the fresh-process anchor
// of the loads. Gives the seconds it took and the byte count.
inline double readFileBytes(const std::string& path, std::size_t& size) {
    const auto start = std::chrono::steady_clock::now();
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return 0;
    std::fseek(file, 0, SEEK_END);
    size = static_cast<std::size_t>(std::ftell(file));
    std::fseek(file, 0, SEEK_SET);
    std::unique_ptr<char[]> bytes(new char[size]);
    const std::size_t got = std::fread(bytes.get(), 1, size, file);
    std::fclose(file);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(bytes.get());
    if (got != size) return 0;
    return seconds;
}

}  // namespace bench
