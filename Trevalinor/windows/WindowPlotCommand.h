#pragma once

// WindowPlotCommand: the window-side form of a command-library plot command.
// It is built for one plot window and runs on that window's document; its
// clone pair keeps the window, and its do, redo and undo steps run the
// library's own steps inside a wrapper (a policy of PlotWindowCommandSteps.h)
// that adds what only the window can do: a wait cursor, clearing and
// invalidating the image, fitting or captioning the window, marking it
// changed. A window-side command is a line or two:
//
//   class ClearOverlaysPlotCommand
//       : public WindowPlotCommand<ClearOverlaysPlotCommand,
//                                  tlCommand::ClearOverlaysPlotCommand, Redraw<true>> {
//       using WindowPlotCommand::WindowPlotCommand;
//   };
//
// The constructor takes the window, then the library command's arguments
// after its document id.

#include <memory>
#include <utility>

#include "ornShared/Memento.h"
#include "tlCommand/Command.h"

class TPlotMDIChild;

template <class Derived, class Library, class Wrapper>
class WindowPlotCommand : public Library {
public:
    template <class... Args>
    explicit WindowPlotCommand(TPlotMDIChild* window, Args&&... args);

    std::unique_ptr<tlCommand::Command> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    std::shared_ptr<tlCommand::Command> cloneShared() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }

    // For the wrappers: the library command's own steps (some take a memento),
    // its memento, and the window.
    template <class... A>
    bool LibraryDo(A&&... a) {
        return Library::doCommandImpl(std::forward<A>(a)...);
    }
    template <class... A>
    bool LibraryRedo(A&&... a) {
        return Library::redoCommandImpl(std::forward<A>(a)...);
    }
    bool LibraryUndo() { return Library::undoCommandImpl(); }
    std::shared_ptr<ornShared::Memento> KeptMemento() { return this->memento(); }
    void KeepMemento(std::shared_ptr<ornShared::Memento> kept) { this->memento(std::move(kept)); }

    TPlotMDIChild* Window;

protected:
    bool doCommandImpl() override { return Wrapper::Do(static_cast<Derived&>(*this)); }
    bool redoCommandImpl() override { return Wrapper::Redo(static_cast<Derived&>(*this)); }
    bool undoCommandImpl() override { return Wrapper::Undo(static_cast<Derived&>(*this)); }
};

// The document id is the window's; TPlotMDIChild is complete where commands are made.
template <class Derived, class Library, class Wrapper>
template <class... Args>
WindowPlotCommand<Derived, Library, Wrapper>::WindowPlotCommand(TPlotMDIChild* window,
                                                                Args&&... args)
    : Library(window->GetDocumentId(), std::forward<Args>(args)...), Window(window) {}
