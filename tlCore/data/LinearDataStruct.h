/*
 * Declares the line record, built on Cloneable over the common numeric record, keeping trend and
 * plunge in one packed orientation and overriding the angle getters, testers and setters for them;
 * the other angles keep the base's absent answers.
 */
#pragma once

#include "ornShared/Cloneable.h"
#include "tlCore/data/LightweightDataStruct.h"
#include "tlCore/data/PackedOrientation.h"

namespace kxCore {

// The record of a line (and of a special datum): trend and plunge in one
// packed orientation.
class LinearDataStruct final
    : public ornShared::Cloneable<LinearDataStruct, LightweightDataStruct> {
public:
    LinearDataStruct();
    // The base takes in's common fields, then the two angles are copied.
    explicit LinearDataStruct(const DataStruct& in) : Cloneable(in) {
        setTrend(in.getTrend());
        setPlunge(in.getPlunge());
    }
    LinearDataStruct(const LinearDataStruct& other);
    LinearDataStruct& operator=(const LinearDataStruct& other);

    int getPlunge() const override { return m_line.pl(); }
    int getTrend() const override { return m_line.az(); }
    // -1 is the absent value, the one reset and the member initializer store.
    bool hasPlunge() const override { return getPlunge() != -1; }
    bool hasTrend() const override { return getTrend() != -1; }
    bool isLinear() const override { return true; }
    void reset() override;
    void setPlunge(int value) override { m_line.pl(value); }
    void setTrend(int value) override { m_line.az(value); }
    void get(DataStruct& out) const override;
    void set(const DataStruct& in) override;

    bool operator==(const LinearDataStruct& other) const;

private:
    PackedOrientation m_line{-1, -1};
};

}  // namespace kxCore
