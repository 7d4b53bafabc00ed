#pragma once

#include <memory>

#include "ornShared/AbstractFactory.h"
#include "tlCore/plots/Plot.h"

namespace kxCore {

// Creates plots by type string ("Stereo", "Rose", "Tangent"). Each plot kind
// has one concrete factory whose static instance registers itself under the
// kind's type string while the core library loads; a new plot carries the bad
// document id until the plot manager gives it one.
class PlotFactory : public ornShared::AbstractFactory<PlotFactory, Plot> {
protected:
    PlotFactory();
    ~PlotFactory() override;

private:
    std::unique_ptr<Plot> createImpl() const override = 0;
};

}  // namespace kxCore

extern template class ornShared::AbstractFactory<kxCore::PlotFactory, kxCore::Plot>;
