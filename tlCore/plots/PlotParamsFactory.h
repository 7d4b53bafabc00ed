#pragma once

#include <memory>

#include "ornShared/AbstractFactory.h"
#include "tlCore/plots/PlotParams.h"

namespace kxCore {

// Creates default plot parameters by type string, beside PlotFactory: each
// plot kind registers one parameter factory under its type string, and the
// plot manager makes only plots whose kind both registries know.
class PlotParamsFactory : public ornShared::AbstractFactory<PlotParamsFactory, PlotParams> {
protected:
    PlotParamsFactory();
    ~PlotParamsFactory() override;

private:
    std::unique_ptr<PlotParams> createImpl() const override = 0;
};

}  // namespace kxCore

extern template class ornShared::AbstractFactory<kxCore::PlotParamsFactory, kxCore::PlotParams>;
