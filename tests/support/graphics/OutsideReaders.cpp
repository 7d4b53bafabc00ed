/*
 * Helps tests that check output with outside tools: it runs a shell command and collects its
 * output, supplies a PostScript prologue for Illustrator operators, and compares against golden
 * files that can be regenerated.
 */
#include "tests/support/graphics/OutsideReaders.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace testSupport {

std::pair<int, std::string> runCommand(const std::string& command) {
    // Appending 2>&1 sends stderr into the same pipe, so the output holds both streams as the
    // shell wrote them.
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    // A pipe that cannot be opened gives status -1 and no output.
    if (pipe == nullptr) return {-1, ""};
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    return {::pclose(pipe), output};
}

// The palette's entries are colour operators too; a palette leaves the
// current colour black, as Illustrator does.
const char* illustratorOperators() {
    return R"(
/m {moveto} def /l {lineto} def /L {lineto} def /c {curveto} def /C {curveto} def
/Xa {setrgbcolor} def /XA {setrgbcolor} def /w {setlinewidth} def /J {setlinecap} def
/S {stroke} def /s {closepath stroke} def /F {fill} def /f {closepath fill} def
/B {gsave fill grestore stroke} def /b {closepath gsave fill grestore stroke} def
/u {} def /U {} def /*u {} def /*U {} def /Ar {pop} def
/Pb {pop pop} def /Pn {} def /Pc {} def /PB {0 setgray} def
/To {pop} def /TO {} def /TP {} def /Tp {7 {pop} repeat} def /Tr {pop} def
/Tf {pop dup type /nametype ne {/Tf cvx /typecheck signalerror} if pop} def
/Ts {pop} def /Tz {pop} def /Tt {pop} def /TA {pop} def /Ti {pop pop pop} def
/Tl {pop pop} def /Ta {pop} def /Tx {pop} def /TX {pop} def /annotatepage {} def
)";
}

std::string golden(const std::string& path, const std::string& produced) {
    if (std::getenv("TREVALINOR_UPDATE_GOLDEN") != nullptr) {
        // Rewriting before reading makes the returned text equal the produced text, so comparisons
        // pass while regenerating.
        std::ofstream(path, std::ios::binary) << produced;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace testSupport
