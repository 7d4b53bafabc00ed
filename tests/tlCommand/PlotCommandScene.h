#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/core/PlotSnapshot.h"
#include "tests/support/graphics/RecordingPort.h"
#include "tlCommand/ClearContoursPlotCommand.h"
#include "tlCommand/ContourPlotCommand.h"
#include "tlCommand/ResizePlotCommand.h"
#include "tlCore/data/GeoData.h"
#include "tlCore/plots/AnnotationManager.h"
#include "tlCore/plots/ContourChangedPlotMemento.h"
#include "tlCore/plots/PlotAnnotationParams.h"
#include "tlCore/plots/StereoPlot.h"
#include "tlCore/plots/TextPlotAnnotation.h"

// What the plot command tests share: a stereo plot with something in every
// part a command changes, its window's annotations, the whole state of both,
// and the window-side way of keeping the mementos the contour and resize
// commands drop.
namespace plotCommandScene {

// One annotation as the window holds it: the object and all its settings.
struct AnnotationState {
    const kxCore::PlotAnnotation* object = nullptr;
    std::uint32_t id = 0;
    kxCore::TextPlotAnnotationParams settings;
};

// The plot's whole state and the annotations of its window. The annotations
// are compared as a set of objects with their settings: list order and the
// current annotation are the window's selection, not what a command changes.
struct WholeState {
    testSupport::PlotSnapshot plot;
    std::vector<AnnotationState> annotations;
};

std::string describeDifferences(const WholeState& expected, const WholeState& actual);
bool operator==(const WholeState& a, const WholeState& b);
inline bool operator!=(const WholeState& a, const WholeState& b) {
    return !(a == b);
}
void PrintTo(const WholeState& state, std::ostream* out);
::testing::AssertionResult sameState(const WholeState& expected, const WholeState& actual);

// A stereo plot kept by the plot manager (equal area, lower hemisphere) with
// a recording port, planes, lines, faults with their slip lines and special
// data in their own styles, contours, two overlays, two decorations and a
// name; and a window's annotation manager with three text annotations. The
// plot manager and the command manager start and end empty.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const kxCore::DocumentId& id() const { return m_id; }
    // The plot, looked up in the plot manager; fails the test when it is gone.
    kxCore::StereoPlot& plot() const;
    const std::shared_ptr<kxCore::AnnotationManager>& annotations() const { return m_annotations; }
    const std::vector<std::shared_ptr<kxCore::PlotAnnotation>>& annotationList() const;
    // A plane, a line, a fault with its slip line and a Fisher mean.
    const std::vector<std::shared_ptr<kxCore::GeoData>>& data() const { return m_data; }

    // The client pixel at an offset from the plot's centre, inside the net.
    std::pair<int, int> pixel(int dx, int dy) const;
    WholeState take() const;

private:
    kxCore::DocumentId m_id;
    std::shared_ptr<testSupport::RecordingPort> m_port;
    std::shared_ptr<kxCore::AnnotationManager> m_annotations;
    std::vector<std::shared_ptr<kxCore::GeoData>> m_data;
};

// Settings of a text annotation that differ by variant.
kxCore::TextPlotAnnotationParams textSettings(int variant);

// The window-side contour commands: do and redo keep the memento they run with.
template <class Base>
class KeepingContourCommand : public Base {
public:
    using Base::Base;

    std::unique_ptr<tlCommand::Command> clone() const override {
        return std::make_unique<KeepingContourCommand>(*this);
    }
    std::shared_ptr<tlCommand::Command> cloneShared() const override {
        return std::make_shared<KeepingContourCommand>(*this);
    }

protected:
    bool doCommandImpl() override {
        auto kept = std::make_shared<kxCore::ContourChangedPlotMemento>();
        if (!Base::doCommandImpl(kept)) return false;
        this->memento(kept);
        return true;
    }
    bool redoCommandImpl() override {
        auto kept = std::make_shared<kxCore::ContourChangedPlotMemento>();
        if (!Base::redoCommandImpl(kept)) return false;
        this->memento(kept);
        return true;
    }
};

using KeepingContour = KeepingContourCommand<tlCommand::ContourPlotCommand>;
using KeepingClearContours = KeepingContourCommand<tlCommand::ClearContoursPlotCommand>;

// A memento of the window's own kind, as the window-side resize keeps.
class WindowSizeMemento
    : public ornShared::Cloneable<WindowSizeMemento, tlCommand::ResizePlotCommandMemento,
                                  ornShared::Memento> {};

// The window-side resize: do (and redo, through do) keeps a WindowSizeMemento;
// undo accepts only that kind.
class KeepingResize : public tlCommand::ResizePlotCommand {
public:
    using ResizePlotCommand::ResizePlotCommand;

    std::unique_ptr<tlCommand::Command> clone() const override {
        return std::make_unique<KeepingResize>(*this);
    }
    std::shared_ptr<tlCommand::Command> cloneShared() const override {
        return std::make_shared<KeepingResize>(*this);
    }

protected:
    bool doCommandImpl() override {
        auto kept = std::make_shared<WindowSizeMemento>();
        if (!ResizePlotCommand::doCommandImpl(kept)) return false;
        memento(kept);
        return true;
    }
    bool redoCommandImpl() override { return doCommandImpl(); }
    bool undoCommandImpl() override {
        if (!std::dynamic_pointer_cast<const WindowSizeMemento>(std::as_const(*this).memento()))
            return false;
        return ResizePlotCommand::undoCommandImpl();
    }
};

}  // namespace plotCommandScene
