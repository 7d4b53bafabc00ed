/*
 * Declares the plane record: strike and dip are held as the azimuth and plunge of one
 * PackedOrientation, where -1 means absent. Dip direction is derived from the strike, so it is
 * present exactly when the strike is.
 */
#pragma once

#include "ornShared/Cloneable.h"
#include "tlCore/data/LightweightDataStruct.h"
#include "tlCore/data/PackedOrientation.h"

namespace kxCore {

// The record of a plane: strike and dip in one packed orientation.
class PlanarDataStruct final
    : public ornShared::Cloneable<PlanarDataStruct, LightweightDataStruct> {
public:
    PlanarDataStruct();
    // Copies the shared fields through the base, then takes strike and dip from the full record.
    explicit PlanarDataStruct(const DataStruct& in) : Cloneable(in) {
        setStrike(in.getStrike());
        setDip(in.getDip());
    }
    PlanarDataStruct(const PlanarDataStruct& other);
    PlanarDataStruct& operator=(const PlanarDataStruct& other);

    int getDip() const override { return m_plane.pl(); }
    int getDipDir() const override;
    int getStrike() const override { return m_plane.az(); }
    bool hasDip() const override { return getDip() != -1; }
    bool hasDipDir() const override { return hasStrike(); }
    bool hasStrike() const override { return getStrike() != -1; }
    bool isPlanar() const override { return true; }
    void reset() override;
    void setDip(int value) override { m_plane.pl(value); }
    void setStrike(int value) override { m_plane.az(value); }
    void get(DataStruct& out) const override;
    void set(const DataStruct& in) override;

    bool operator==(const PlanarDataStruct& other) const;

private:
    // Starts as -1, -1, so a new plane has neither strike nor dip.
    PackedOrientation m_plane{-1, -1};
};

}  // namespace kxCore
