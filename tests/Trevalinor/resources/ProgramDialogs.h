#pragma once

// Every dialog of the program (and each property page alone), made on its
// template with parameters that live for the whole test run, for the tests
// that go through all of them.

#include <functional>
#include <memory>
#include <vector>

#include "platform/owl/PropertySheet.h"

namespace owl {
class TDialog;
class TWindow;
}  // namespace owl

namespace programDialogs {

struct DialogRow {
    const char* Name;
    // The dialog on its template with parent (a property page takes no
    // parent: it is made without a sheet).
    std::function<std::unique_ptr<owl::TDialog>(owl::TWindow* parent)> Make;
    // Shown with Create and closed by its owner rather than run modally.
    bool Modeless = false;
};

const std::vector<DialogRow>& ProgramDialogs();

// A property sheet of the program with its pages, as its command builds it
// (the pages go first).
struct ProgramSheet {
    std::unique_ptr<owl::TPropertySheet> Sheet;
    std::vector<std::unique_ptr<owl::TPropertyPage>> Pages;
};

struct SheetRow {
    const char* Name;
    std::function<ProgramSheet(owl::TWindow* parent)> Make;
};

// "Data Display Options", "Plot Configuration" (with the stereo page, and
// without and with the overlay page) and "Plot Options" of a rose and of a
// tangent plot.
const std::vector<SheetRow>& ProgramSheets();

}  // namespace programDialogs
