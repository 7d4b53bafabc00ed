#pragma once

// The wrappers of the window-side plot commands (WindowPlotCommand.h): each
// says what the window does around the library's do, redo and undo steps.
//
//   Redraw<annotations>         wait cursor, cleared image, the step, then (on
//                               success) the annotations when asked, invalidation
//                               and the changed mark
//   ContourRedraw<annotations>  Redraw, with do and redo run on a fresh contour
//                               memento that is kept on success
//   AnnotationRedraw            the step, the annotations drawn again,
//                               invalidation and the changed mark
//   AnnotationRefit             AnnotationRedraw, the command's annotation
//                               fitted to its text first
//   AnnotationCreate            a text annotation of the window's own kind is
//                               made, added and fitted; redo and undo as
//                               AnnotationRedraw
//   CaptionFollows              the caption follows the plot's name
//   PlotRefit                   the window, its image and its port follow the
//                               plot's size and the plot is drawn again
//   StyleRedraw                 Redraw; do first re-fits a stereo plot whose
//                               legend was switched

#include <functional>
#include <memory>

#include "Trevalinor/windows/PlotWindow.h"
#include "ornShared/Cloneable.h"
#include "tlCommand/ResizePlotCommandMemento.h"
#include "tlCore/plots/AnnotationManager.h"
#include "tlCore/plots/ContourChangedPlotMemento.h"
#include "tlCore/plots/PlotAnnotationParams.h"

// The window's own kinds of the contour and size mementos.
class ContourChangedPlotMemento
    : public ornShared::Cloneable<ContourChangedPlotMemento, kxCore::ContourChangedPlotMemento,
                                  ornShared::Memento> {};

class SizeChangedPlotMemento
    : public ornShared::Cloneable<SizeChangedPlotMemento, tlCommand::ResizePlotCommandMemento,
                                  ornShared::Memento> {};

namespace plotWindowSteps {

using Step = std::function<bool()>;

// Wait cursor, cleared image, the step, then the annotations when asked,
// invalidation and the changed mark.
bool Redrawn(TPlotMDIChild& window, const Step& step, bool withAnnotations);
// The step, the annotations, invalidation and the changed mark.
bool Annotated(TPlotMDIChild& window, const Step& step);
// The window's caption from the plot's name (or the given name).
void Caption(TPlotMDIChild& window);
void Caption(TPlotMDIChild& window, const std::string& name);
// The rename memento's name; empty with none.
bool RenamedFrom(const std::shared_ptr<ornShared::Memento>& memento, std::string& name);
// The resize steps: do (and redo) with the memento to keep, and undo.
bool Resized(TPlotMDIChild& window,
             const std::function<bool(const std::shared_ptr<SizeChangedPlotMemento>&)>& step,
             std::shared_ptr<SizeChangedPlotMemento>& kept);
bool ResizedBack(TPlotMDIChild& window, const std::shared_ptr<ornShared::Memento>& memento,
                 const Step& step);
// A stereo plot whose legend switch differs from the window's fitting is re-fitted.
void FitLegend(TPlotMDIChild& window, const kxCore::PlotParams* params);
// The annotation fitted to its text on the window's drawing DC, when it has one.
void FitToText(TPlotMDIChild& window, const std::shared_ptr<kxCore::PlotAnnotation>& annotation);
// A new text annotation of the settings added to the manager, its memento
// kept through keep; false (nothing added) without settings of a text
// annotation or a manager.
bool CreateAnnotation(TPlotMDIChild& window,
                      const std::shared_ptr<kxCore::AnnotationManager>& manager,
                      const std::shared_ptr<const kxCore::PlotAnnotationParams>& params,
                      const std::function<void(std::shared_ptr<ornShared::Memento>)>& keep);

}  // namespace plotWindowSteps

template <bool Annotations>
struct Redraw {
    template <class C>
    static bool Do(C& c) {
        return Run(c, [&c] { return c.LibraryDo(); });
    }
    template <class C>
    static bool Redo(C& c) {
        return Run(c, [&c] { return c.LibraryRedo(); });
    }
    template <class C>
    static bool Undo(C& c) {
        return Run(c, [&c] { return c.LibraryUndo(); });
    }
    template <class C>
    static bool Run(C& c, const plotWindowSteps::Step& step) {
        return plotWindowSteps::Redrawn(*c.Window, step, Annotations);
    }
};

// Do and redo keep a fresh memento on success; a failed step leaves none.
template <bool Annotations>
struct ContourRedraw : Redraw<Annotations> {
    template <class C>
    static bool Do(C& c) {
        return Redraw<Annotations>::Run(c, [&c] { return Kept(c, true); });
    }
    template <class C>
    static bool Redo(C& c) {
        return Redraw<Annotations>::Run(c, [&c] { return Kept(c, false); });
    }
    template <class C>
    static bool Kept(C& c, bool first) {
        auto kept = std::make_shared<ContourChangedPlotMemento>();
        if (!(first ? c.LibraryDo(kept) : c.LibraryRedo(kept))) return false;
        c.KeepMemento(kept);
        return true;
    }
};

struct AnnotationRedraw {
    template <class C>
    static bool Do(C& c) {
        return plotWindowSteps::Annotated(*c.Window, [&c] { return c.LibraryDo(); });
    }
    template <class C>
    static bool Redo(C& c) {
        return plotWindowSteps::Annotated(*c.Window, [&c] { return c.LibraryRedo(); });
    }
    template <class C>
    static bool Undo(C& c) {
        return plotWindowSteps::Annotated(*c.Window, [&c] { return c.LibraryUndo(); });
    }
};

struct AnnotationRefit {
    template <class C>
    static bool Do(C& c) {
        return plotWindowSteps::Annotated(*c.Window, [&c] { return Refitted(c, c.LibraryDo()); });
    }
    template <class C>
    static bool Redo(C& c) {
        return plotWindowSteps::Annotated(*c.Window, [&c] { return Refitted(c, c.LibraryRedo()); });
    }
    template <class C>
    static bool Undo(C& c) {
        return plotWindowSteps::Annotated(*c.Window, [&c] { return Refitted(c, c.LibraryUndo()); });
    }
    template <class C>
    static bool Refitted(C& c, bool done) {
        if (done) plotWindowSteps::FitToText(*c.Window, c.annotation());
        return done;
    }
};

// The library's do step is not used: the annotation is the window's own kind.
struct AnnotationCreate : AnnotationRedraw {
    template <class C>
    static bool Do(C& c) {
        return plotWindowSteps::CreateAnnotation(
            *c.Window, c.manager(), c.params(),
            [&c](std::shared_ptr<ornShared::Memento> kept) { c.KeepMemento(std::move(kept)); });
    }
};

// Nothing is redrawn or marked changed.
struct CaptionFollows {
    template <class C>
    static bool Do(C& c) {
        if (!c.LibraryDo()) return false;
        plotWindowSteps::Caption(*c.Window);
        return true;
    }
    template <class C>
    static bool Redo(C& c) {
        if (!c.LibraryRedo()) return false;
        plotWindowSteps::Caption(*c.Window);
        return true;
    }
    template <class C>
    static bool Undo(C& c) {
        std::string name;
        if (!plotWindowSteps::RenamedFrom(c.KeptMemento(), name) || !c.LibraryUndo()) return false;
        plotWindowSteps::Caption(*c.Window, name);
        return true;
    }
};

// The changed mark is left alone.
struct PlotRefit {
    template <class C>
    static bool Do(C& c) {
        std::shared_ptr<SizeChangedPlotMemento> kept;
        if (!plotWindowSteps::Resized(
                *c.Window, [&c](const auto& memento) { return c.LibraryDo(memento); }, kept))
            return false;
        c.KeepMemento(kept);
        return true;
    }
    template <class C>
    static bool Redo(C& c) {
        return Do(c);
    }
    template <class C>
    static bool Undo(C& c) {
        return plotWindowSteps::ResizedBack(*c.Window, c.KeptMemento(),
                                            [&c] { return c.LibraryUndo(); });
    }
};

struct StyleRedraw {
    template <class C>
    static bool Do(C& c) {
        if (!c.Window->Plot()) return false;
        plotWindowSteps::FitLegend(*c.Window, c.params().get());
        return Redraw<false>::Do(c);
    }
    template <class C>
    static bool Redo(C& c) {
        return c.Window->Plot() && Redraw<false>::Redo(c);
    }
    template <class C>
    static bool Undo(C& c) {
        return c.Window->Plot() && Redraw<false>::Undo(c);
    }
};
