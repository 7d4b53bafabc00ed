// The program's entry. Without a display to show windows on, it says so and
// stops instead of letting the window system end it.

#include <cstdlib>
#include <iostream>

#include "Trevalinor/shell/OwlMain.h"

namespace {

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("QT_QPA_PLATFORM")) {
        std::cerr << "Trevalinor needs a display: DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM "
                     "are all unset.\n";
        return 1;
    }
    return OwlMain(argc, argv);
}
