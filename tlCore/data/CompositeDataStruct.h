#pragma once

#include <cstdint>

#include "ornShared/Cloneable.h"
#include "tlCore/data/LightweightDataStruct.h"
#include "tlCore/data/PackedOrientation.h"

namespace kxCore {

// The record of a fault: the plane (strike, dip), the slip line (trend,
// plunge), its rake and the slip-sense code. The record keeps the slip-set
// flag in step with the code; the direction flags are the fault datum's to
// compute.
class CompositeDataStruct final
    : public ornShared::Cloneable<CompositeDataStruct, LightweightDataStruct> {
public:
    CompositeDataStruct();
    // Starts without angles, slip or direction flags, then takes them from in.
    explicit CompositeDataStruct(const DataStruct& in) : Cloneable(in) {
        clearAngles();
        clearSlipDirections();
        takeAngles(in);
    }
    // The direction flags end cleared.
    CompositeDataStruct(const CompositeDataStruct& other);
    CompositeDataStruct& operator=(const CompositeDataStruct& other);

    int getDip() const override { return m_plane.pl(); }
    int getDipDir() const override;
    int getPlunge() const override { return m_line.pl(); }
    int getRake() const override { return m_rake; }
    unsigned char getSlip() const override { return m_slip; }
    int getStrike() const override { return m_plane.az(); }
    int getTrend() const override { return m_line.az(); }
    bool hasDip() const override { return getDip() != -1; }
    bool hasDipDir() const override { return hasStrike(); }
    bool hasPlunge() const override { return getPlunge() != -1; }
    bool hasRake() const override { return m_rake != -1; }
    // The slip-set flag and a code other than 0.
    bool hasSlip() const override { return hasFlag(GDFlags::SlipSet) && m_slip != 0; }
    bool hasStrike() const override { return getStrike() != -1; }
    bool hasTrend() const override { return getTrend() != -1; }
    bool isPlanar() const override { return true; }
    bool hasCCWSlip() const override { return hasFlag(GDFlags::CCWSlip); }
    bool hasCWSlip() const override { return hasFlag(GDFlags::CWSlip); }
    bool hasSlipInStrikeDirection() const override {
        return hasFlag(GDFlags::SlipInStrikeDirection);
    }
    void reset() override;
    void setDip(int value) override { m_plane.pl(value); }
    void setPlunge(int value) override { m_line.pl(value); }
    void setRake(int value) override { m_rake = value; }
    // A code other than 0 sets the slip-set flag; 0 clears it and the three
    // direction flags.
    void setSlip(unsigned char slip) override {
        m_slip = slip;
        setSlipFlag(slip != 0);
    }
    void setStrike(int value) override { m_plane.az(value); }
    void setTrend(int value) override { m_line.az(value); }
    void get(DataStruct& out) const override;
    void set(const DataStruct& in) override;

    void setCCWSlip(bool on) { setFlag(GDFlags::CCWSlip, on); }
    void setCWSlip(bool on) { setFlag(GDFlags::CWSlip, on); }
    void setSlipInStrikeDirection(bool on) { setFlag(GDFlags::SlipInStrikeDirection, on); }
    void clearSlipDirections() { setFlag(Directions, false); }
    // True sets the slip-set flag; false clears it and the three direction flags.
    void setSlipFlag(bool on) {
        if (on) {
            setFlag(GDFlags::SlipSet, true);
        } else {
            setFlag(GDFlags::SlipSet | Directions, false);
        }
    }

    bool operator==(const CompositeDataStruct& other) const;

private:
    static constexpr unsigned short Directions =
        GDFlags::CWSlip | GDFlags::CCWSlip | GDFlags::SlipInStrikeDirection;

    // The angles and the slip code of in, as set() takes them.
    void takeAngles(const DataStruct& in) {
        setDip(in.getDip());
        setPlunge(in.getPlunge());
        setRake(in.getRake());
        setSlip(in.getSlipType());
        setStrike(in.getStrike());
        setTrend(in.getTrend());
    }
    void clearAngles() {
        m_plane.init(-1, -1);
        m_line.init(-1, -1);
        m_rake = -1;
        m_slip = 0;
    }

    // The slip code before the rake, so the record packs into 8 fewer bytes.
    PackedOrientation m_plane{-1, -1};
    PackedOrientation m_line{-1, -1};
    std::uint8_t m_slip = 0;
    std::int32_t m_rake = -1;
};

}  // namespace kxCore
