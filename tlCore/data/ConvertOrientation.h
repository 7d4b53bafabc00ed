#pragma once

#include "tlCore/data/PackedOrientation.h"

namespace kxCore {

// Turns one packed orientation into another; the base returns its argument.
// A plot picks one by its planar plot style and keeps it through a base
// pointer, hence the virtual destructor.
class ConvertOrientationCore {
public:
    ConvertOrientationCore() = default;
    ConvertOrientationCore(const ConvertOrientationCore&) = default;
    ConvertOrientationCore& operator=(const ConvertOrientationCore&) = default;
    virtual ~ConvertOrientationCore() = default;

    virtual PackedOrientation operator()(const PackedOrientation& in);

protected:
    // Working values of one call; nothing is kept between calls.
    int m_az = 0;
    int m_pl = 0;
};

// (strike, dip) to the plane's pole (trend, plunge).
class ConvertPlaneToPole : public ConvertOrientationCore {
public:
    PackedOrientation operator()(const PackedOrientation& in) override;
};

// (strike, dip) to (dip direction, dip).
class ConvertPlaneToDipDir : public ConvertOrientationCore {
public:
    PackedOrientation operator()(const PackedOrientation& in) override;
};

// A pole (trend, plunge) to its plane (strike, dip).
class ConvertPoleToPlane : public ConvertOrientationCore {
public:
    PackedOrientation operator()(const PackedOrientation& in) override;
};

}  // namespace kxCore
