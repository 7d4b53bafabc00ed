#pragma once

#include <memory>
#include <string>

#include "ornShared/Cloneable.h"
#include "tlCore/plots/PlotAnnotation.h"

namespace kxCore {

class TextPlotAnnotationParams;

// An annotation holding one line of text. The core draws its box only; the
// program's subclass measures and draws the text with the window's fonts.
class TextPlotAnnotation : public ornShared::Cloneable<TextPlotAnnotation, PlotAnnotation> {
public:
    explicit TextPlotAnnotation(const PlotAnnotationId& id);
    TextPlotAnnotation(const PlotAnnotationId& id, const std::string& text, const Color& textColor);
    TextPlotAnnotation(const TextPlotAnnotation&) = default;
    TextPlotAnnotation& operator=(const TextPlotAnnotation&) = default;
    ~TextPlotAnnotation() override = default;

    // A text record is read or written whole; any other record only in its
    // common settings.
    void get(PlotAnnotationParams& params) const override;
    void set(const PlotAnnotationParams& params) override;
    // A TextPlotAnnotationParams.
    std::shared_ptr<PlotAnnotationParams> params() const override;
    // The box: outlined in the text colour, filled in the fill colour when the
    // frame is shown. The flag does not change the drawing.
    void draw(ornGraphics::GraphicsPort& port, bool mode) override;

    using PlotAnnotation::set;
    void get(TextPlotAnnotationParams& params) const;
    void set(const TextPlotAnnotationParams& params);

    // The base equality and equal texts and text colours.
    bool operator==(const TextPlotAnnotation& other) const;
    bool operator!=(const TextPlotAnnotation& other) const { return !(*this == other); }

    const std::string& text() const { return m_text; }
    // Replaces the text and empties the box: whoever changes the text sizes
    // the box again once the text is measured.
    virtual void text(const std::string& text);
    Color& textColor() { return m_textColor; }
    const Color& textColor() const { return m_textColor; }

private:
    void reset();

    std::string m_text;
    Color m_textColor{0, 0, 0};
};

}  // namespace kxCore
