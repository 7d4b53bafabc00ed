#pragma once

#include <memory>
#include <string>

#include "ornGraphics/RGBColor.h"
#include "ornGraphics/TwoDPoint.h"
#include "ornShared/Cloneable.h"

namespace kxCore {

// The settings of an annotation as one record: what the dialogs show, what a
// modification hands over and what an undo keeps. An annotation has a single
// flag for its frame and fill; it reports it as both filled and showFrame and
// reads back showFrame only.
class PlotAnnotationParams {
public:
    using Color = ornGraphics::RGBColor;
    using Point = ornGraphics::TwoDPoint<float>;

    PlotAnnotationParams() = default;
    // The sizes in the order the record declares them: height, then width.
    PlotAnnotationParams(const Point& center, float height, float width, const Color& fill,
                         const Color& stroke, bool filled, bool showFrame, bool visible);
    PlotAnnotationParams(const PlotAnnotationParams&) = default;
    PlotAnnotationParams& operator=(const PlotAnnotationParams&) = default;
    virtual ~PlotAnnotationParams() = default;

    virtual std::unique_ptr<PlotAnnotationParams> clone() const;
    virtual std::shared_ptr<PlotAnnotationParams> cloneShared() const;

    const Point& center() const { return m_center; }
    void center(const Point& center) { m_center = center; }
    float height() const { return m_height; }
    void height(float height) { m_height = height; }
    float width() const { return m_width; }
    void width(float width) { m_width = width; }
    const Color& fillColor() const { return m_fillColor; }
    void fillColor(const Color& colour) { m_fillColor = colour; }
    const Color& strokeColor() const { return m_strokeColor; }
    void strokeColor(const Color& colour) { m_strokeColor = colour; }
    bool filled() const { return m_filled; }
    void filled(bool filled) { m_filled = filled; }
    bool showFrame() const { return m_showFrame; }
    void showFrame(bool show) { m_showFrame = show; }
    bool visible() const { return m_visible; }
    void visible(bool visible) { m_visible = visible; }

private:
    Point m_center{0.0f, 0.0f};
    float m_height = 0.0f;
    float m_width = 0.0f;
    Color m_fillColor{255, 255, 255};
    Color m_strokeColor{0, 0, 0};
    bool m_filled = false;
    bool m_showFrame = false;
    bool m_visible = false;
};

// The settings of a text annotation: the common ones, its text and its colour.
class TextPlotAnnotationParams
    : public ornShared::Cloneable<TextPlotAnnotationParams, PlotAnnotationParams> {
public:
    TextPlotAnnotationParams() = default;
    TextPlotAnnotationParams(const Point& center, float height, float width, const Color& fill,
                             const Color& stroke, bool filled, bool showFrame, bool visible,
                             const std::string& text, const Color& textColor);
    TextPlotAnnotationParams(const TextPlotAnnotationParams&) = default;
    TextPlotAnnotationParams& operator=(const TextPlotAnnotationParams&) = default;
    ~TextPlotAnnotationParams() override = default;

    const std::string& text() const { return m_text; }
    std::string& text() { return m_text; }
    void text(const std::string& text) { m_text = text; }
    const Color& textColor() const { return m_textColor; }
    void textColor(const Color& colour) { m_textColor = colour; }

private:
    std::string m_text;
    Color m_textColor{0, 0, 0};
};

}  // namespace kxCore
