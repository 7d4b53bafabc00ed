#pragma once

#include <memory>

#include "tlCore/analysis/OrientationBiasList.h"
#include "tlCore/analysis/OrientationBiasParamsMap.h"
#include "tlCore/analysis/UniformOrientationBiasParams.h"

namespace kxCore {

enum Orientation_Bias_Type : int {
    Orientation_Bias_None = 0,     // no compensation
    Orientation_Bias_Uniform = 1,  // one setting for all data
    Orientation_Bias_Complex = 2   // a setting per station or attribute
};

// The orientation-bias settings shared by the Fisher and the contour
// parameters: the kind of compensation, the uniform setting, and for complex
// compensation the map of settings by name with the list of data each covers.
// The list and the map are owned: copies are deep.
class OrientationBiasParamsCore {
public:
    OrientationBiasParamsCore() = default;
    OrientationBiasParamsCore(const OrientationBiasParamsCore& other);
    OrientationBiasParamsCore& operator=(const OrientationBiasParamsCore& other);
    // Virtual: a base of the Fisher and the contour parameters.
    virtual ~OrientationBiasParamsCore();

    // Compares the bias type only.
    bool operator==(const OrientationBiasParamsCore& other) const { return m_type == other.m_type; }
    bool operator!=(const OrientationBiasParamsCore& other) const { return !(*this == other); }

    const OrientationBiasList* orientationBiasList() const { return m_list.get(); }
    void orientationBiasList(const OrientationBiasList& list);
    void clearOrientationBiasList() { m_list.reset(); }

    const OrientationBiasParamsMap* orientationBiasParamsMap() const { return m_map.get(); }
    void orientationBiasParamsMap(const OrientationBiasParamsMap& map);
    void clearOrientationBiasParamsMap() { m_map.reset(); }

    UniformOrientationBiasParams& uniformOrientationBiasParams() { return m_uniform; }
    const UniformOrientationBiasParams& uniformOrientationBiasParams() const { return m_uniform; }

    Orientation_Bias_Type orientationBiasType() const { return m_type; }
    void orientationBiasType(Orientation_Bias_Type type) { m_type = type; }

    bool useMagnitude() const { return m_useMagnitude; }
    void useMagnitude(bool use) { m_useMagnitude = use; }

    // Rebuilds the bias list from the map for the current dataset: for complex
    // compensation with a non-empty map, each name's setting with the ids of
    // the dataset's data at that station or with that attribute; no list in
    // every other case.
    void updateOrientationBiasList();

private:
    std::unique_ptr<OrientationBiasList> m_list;
    std::unique_ptr<OrientationBiasParamsMap> m_map;
    UniformOrientationBiasParams m_uniform;
    Orientation_Bias_Type m_type = Orientation_Bias_None;
    bool m_useMagnitude = false;
};

}  // namespace kxCore
