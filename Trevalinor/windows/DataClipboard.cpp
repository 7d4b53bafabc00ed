#include "Trevalinor/windows/DataClipboard.h"

#include <unistd.h>

#include <random>

namespace DataClipboard {

namespace {

// Names this run of the program among others of the same user.
const std::string& Instance() {
    static const std::string instance = [] {
        std::random_device random;
        const unsigned long long high = random(), low = random();
        return std::to_string(::getpid()) + "-" + std::to_string((high << 32) ^ low);
    }();
    return instance;
}

unsigned long& LastCopy() {
    static unsigned long last = 0;
    return last;
}

// The copy the scratch file holds; 0 for none.
unsigned long& HeldCopy() {
    static unsigned long held = 0;
    return held;
}

}  // namespace

void CopyStarting() {
    HeldCopy() = 0;
}

unsigned long CopyWritten() {
    HeldCopy() = ++LastCopy();
    return HeldCopy();
}

std::string Mark(unsigned long copy) {
    std::string mark = Marker_Text;
    mark.push_back('\0');
    mark += Instance() + " " + std::to_string(copy);
    return mark;
}

bool MarksHeldCopy(const std::string& mark) {
    return HeldCopy() != 0 && mark == Mark(HeldCopy());
}

}  // namespace DataClipboard
