#pragma once

#include <cstdint>

namespace kxCore {

// One orientation in whole degrees, azimuth then plunge, each in a signed
// 16-bit field: the compact unit of stored records and plot point storages.
// Values are kept as given (truncated to 16 bits); nothing normalises them.
class PackedOrientation {
public:
    PackedOrientation() = default;
    PackedOrientation(int az, int pl) { init(az, pl); }
    PackedOrientation(const PackedOrientation&) = default;
    PackedOrientation& operator=(const PackedOrientation&) = default;

    void init(int az, int pl) {
        m_az = static_cast<std::int16_t>(az);
        m_pl = static_cast<std::int16_t>(pl);
    }

    int az() const { return m_az; }
    void az(int value) { m_az = static_cast<std::int16_t>(value); }
    int pl() const { return m_pl; }
    void pl(int value) { m_pl = static_cast<std::int16_t>(value); }

    bool operator==(const PackedOrientation& other) const {
        return m_az == other.m_az && m_pl == other.m_pl;
    }
    // Azimuth first, then plunge, both signed: the order plot storages sort by.
    bool operator>(const PackedOrientation& other) const {
        if (m_az != other.m_az) {
            return m_az > other.m_az;
        }
        return m_pl > other.m_pl;
    }

    // 0 <= azimuth <= 360 and 0 <= plunge <= 90, bounds included.
    bool validate() const { return m_az >= 0 && m_az <= 360 && m_pl >= 0 && m_pl <= 90; }

private:
    std::int16_t m_az = 0;
    std::int16_t m_pl = 0;
};

}  // namespace kxCore
