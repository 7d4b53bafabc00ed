#pragma once

#include <memory>

#include "tlCore/analysis/AnalyzeType.h"

namespace kxCore {

// The settings of one analysis algorithm, owned by the AnalyzeParams that asks
// for it. getType names the analysis the settings belong to.
class AnalyzeAlgoParams {
public:
    // Virtual: the owner destroys its settings through this base.
    virtual ~AnalyzeAlgoParams() = default;

    virtual Analyze_Type getType() const = 0;
    virtual std::unique_ptr<AnalyzeAlgoParams> clone() const = 0;
    virtual std::shared_ptr<AnalyzeAlgoParams> cloneShared() const = 0;

protected:
    AnalyzeAlgoParams() = default;
    AnalyzeAlgoParams(const AnalyzeAlgoParams&) = default;
    AnalyzeAlgoParams& operator=(const AnalyzeAlgoParams&) = default;
};

}  // namespace kxCore
