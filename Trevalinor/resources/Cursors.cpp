// The program's cursors, drawn as small SVG pictures: while rows of data are
// dragged, an arrow carrying a sheet of rows.

#include <cstring>

#include "Trevalinor/resources/ResourceIds.h"
#include "platform/owl/Resources.h"

namespace {

const char* const DragData =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">)"
    R"(<path d="M1 1v20l5-5 4 9 3-1.5-4-8.5h7z" fill="#fff" stroke="#000" stroke-width="1.2"/>)"
    R"(<rect x="15" y="17" width="15" height="13" fill="#fff" stroke="#2f3b45"/>)"
    R"(<path d="M15 21h15M15 25h15M20 17v13" stroke="#2b6cb0"/>)"
    R"(</svg>)";

const bool cursorsRegistered = owl::RegisterCursor(
    IDC_DRAGDATA, reinterpret_cast<const unsigned char*>(DragData), std::strlen(DragData), 1, 1);

}  // namespace
