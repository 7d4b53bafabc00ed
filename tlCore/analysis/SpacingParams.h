/*
 * Parameters of the spacing analysis: a field-less type deriving from AnalyzeAlgoParams through
 * ornShared::Cloneable, told apart from other analyses only by getType returning Analyze_Spacing.
 */
#pragma once

#include "ornShared/Cloneable.h"
#include "tlCore/analysis/AnalyzeAlgoParams.h"

namespace kxCore {

// The spacing analysis has no settings.
class SpacingParams : public ornShared::Cloneable<SpacingParams, AnalyzeAlgoParams> {
public:
    SpacingParams() = default;
    SpacingParams(const SpacingParams&) = default;
    SpacingParams& operator=(const SpacingParams&) = default;
    ~SpacingParams() override = default;

    Analyze_Type getType() const override { return Analyze_Spacing; }
};

}  // namespace kxCore
