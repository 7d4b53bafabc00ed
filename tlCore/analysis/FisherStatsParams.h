/*
 * Holds the Fisher statistics settings as plain values: the axial flag, four confidence cones
 * built from one nested Cone struct, and the custom level. Every copy operation is defaulted, so a
 * copy carries every setting. The OrientationBiasParamsCore part is copied by its own copy
 * operations, which give the copy fresh copies of the owned list and map.
 */
#pragma once

#include "ornGraphics/RGBColor.h"
#include "ornShared/Cloneable.h"
#include "tlCore/analysis/AnalyzeAlgoParams.h"
#include "tlCore/analysis/OrientationBiasParamsCore.h"

namespace kxCore {

// Settings of the Fisher statistics: the sampling-bias compensation (the
// second base), whether the data are axes, and which confidence cones to
// report and draw (99, 95 and 63 per cent and one level of the user's), each
// with its colours and fill.
class FisherStatsParams : public ornShared::Cloneable<FisherStatsParams, AnalyzeAlgoParams>,
                          public OrientationBiasParamsCore {
public:
    using Color = ornGraphics::RGBColor;

    FisherStatsParams() = default;
    // Copies both bases and then the members, so the copy shares no owned bias list or map with
    // the original.
    FisherStatsParams(const FisherStatsParams&) = default;
    FisherStatsParams& operator=(const FisherStatsParams&) = default;
    ~FisherStatsParams() override = default;

    // This tag identifies the settings as the Fisher analysis.
    Analyze_Type getType() const override { return Analyze_Fisher; }

    bool axialData() const { return m_axialData; }
    void axialData(bool axial) { m_axialData = axial; }

    bool computeAlpha99() const { return m_alpha99.compute; }
    void computeAlpha99(bool compute) { m_alpha99.compute = compute; }
    bool fillAlpha99() const { return m_alpha99.fill; }
    void fillAlpha99(bool fill) { m_alpha99.fill = fill; }
    const Color& alpha99FillColor() const { return m_alpha99.fillColor; }
    // The non-const overloads return references, so a caller can change a colour in place. This
    // applies to every cone.
    Color& alpha99FillColor() { return m_alpha99.fillColor; }
    const Color& alpha99StrokeColor() const { return m_alpha99.strokeColor; }
    Color& alpha99StrokeColor() { return m_alpha99.strokeColor; }

    bool computeAlpha95() const { return m_alpha95.compute; }
    void computeAlpha95(bool compute) { m_alpha95.compute = compute; }
    bool fillAlpha95() const { return m_alpha95.fill; }
    void fillAlpha95(bool fill) { m_alpha95.fill = fill; }
    const Color& alpha95FillColor() const { return m_alpha95.fillColor; }
    Color& alpha95FillColor() { return m_alpha95.fillColor; }
    const Color& alpha95StrokeColor() const { return m_alpha95.strokeColor; }
    Color& alpha95StrokeColor() { return m_alpha95.strokeColor; }

    bool computeAlpha63() const { return m_alpha63.compute; }
    void computeAlpha63(bool compute) { m_alpha63.compute = compute; }
    bool fillAlpha63() const { return m_alpha63.fill; }
    void fillAlpha63(bool fill) { m_alpha63.fill = fill; }
    const Color& alpha63FillColor() const { return m_alpha63.fillColor; }
    Color& alpha63FillColor() { return m_alpha63.fillColor; }
    const Color& alpha63StrokeColor() const { return m_alpha63.strokeColor; }
    Color& alpha63StrokeColor() { return m_alpha63.strokeColor; }

    bool computeAlphaCustom() const { return m_alphaCustom.compute; }
    void computeAlphaCustom(bool compute) { m_alphaCustom.compute = compute; }
    bool fillAlphaCustom() const { return m_alphaCustom.fill; }
    void fillAlphaCustom(bool fill) { m_alphaCustom.fill = fill; }
    const Color& alphaCustomFillColor() const { return m_alphaCustom.fillColor; }
    // As with the fixed cones, only the fill and stroke colours are reachable by reference; the
    // compute and fill flags go through setters.
    Color& alphaCustomFillColor() { return m_alphaCustom.fillColor; }
    const Color& alphaCustomStrokeColor() const { return m_alphaCustom.strokeColor; }
    Color& alphaCustomStrokeColor() { return m_alphaCustom.strokeColor; }
    // The user's confidence level, per cent.
    int alphaCustom() const { return m_customLevel; }
    // Returns a reference, so the level can be changed in place. Nothing here checks that it lies
    // within 0 to 100.
    int& alphaCustom() { return m_customLevel; }

private:
    // Both colours start as the one given, so each cone's outline and fill match until edited. A
    // cone is neither computed nor filled by default.
    struct Cone {
        explicit Cone(const Color& colour) : fillColor(colour), strokeColor(colour) {}
        bool compute = false;
        Color fillColor;
        Color strokeColor;
        bool fill = false;
    };

    bool m_axialData = false;
    // Default colours are blue for 99 per cent, green for 95, red for 63, and yellow for the
    // custom level.
    Cone m_alpha99{Color(0, 0, 255)};
    Cone m_alpha95{Color(0, 255, 0)};
    Cone m_alpha63{Color(255, 0, 0)};
    // The custom level starts at 50 per cent.
    int m_customLevel = 50;
    Cone m_alphaCustom{Color(255, 255, 0)};
};

}  // namespace kxCore
