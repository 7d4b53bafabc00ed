#pragma once

#include <benchmark/benchmark.h>

#include <memory>

#include "ornGraphics/NullPort.h"

namespace benchSupport {

// A port that draws nothing, with the file ports' mapping (centre + half
// extent * point); paths are only touched so that building them is not
// optimised away.
class SilentPort : public ornGraphics::NullPort {
public:
    SilentPort() : NullPort(ornGraphics::TwoDPoint<float>(222, 222), 200, 200, "bench") {}

    using NullPort::path;
    using NullPort::rectangle;
    void mapPointToPort(ornGraphics::TwoDPoint<float>& point) const override {
        point.set(center().x() + halfWidth() * point.x(), center().y() + halfHeight() * point.y());
    }
    void path(const ornGraphics::GraphicsPath& path, const ornGraphics::GraphicsStyle&,
              const ornGraphics::GraphicsStyle&, bool) override {
        benchmark::DoNotOptimize(path.size());
    }
    void path(const ornGraphics::GraphicsPath& path, const ornGraphics::GraphicsStyle&, bool,
              bool) override {
        benchmark::DoNotOptimize(path.size());
    }
    void rectangle(const ornGraphics::TwoDPoint<float>&, const ornGraphics::TwoDPoint<float>&,
                   const ornGraphics::GraphicsStyle&, const ornGraphics::GraphicsStyle&, bool, bool,
                   bool) override {}
    std::unique_ptr<GraphicsPort> clone() const override {
        return std::make_unique<SilentPort>(*this);
    }
    std::shared_ptr<GraphicsPort> cloneShared() const override {
        return std::make_shared<SilentPort>(*this);
    }
};

}  // namespace benchSupport
