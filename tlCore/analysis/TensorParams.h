/*
 * Parameters of the principal-components analysis: a field-less type deriving from
 * AnalyzeAlgoParams through ornShared::Cloneable, told apart only by getType returning
 * Analyze_Tensor.
 */
#pragma once

#include "ornShared/Cloneable.h"
#include "tlCore/analysis/AnalyzeAlgoParams.h"

namespace kxCore {

// The principal-components analysis has no settings.
class TensorParams : public ornShared::Cloneable<TensorParams, AnalyzeAlgoParams> {
public:
    TensorParams() = default;
    TensorParams(const TensorParams&) = default;
    TensorParams& operator=(const TensorParams&) = default;
    ~TensorParams() override = default;

    Analyze_Type getType() const override { return Analyze_Tensor; }
};

}  // namespace kxCore
