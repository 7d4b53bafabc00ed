#pragma once

// Basic types and the Windows-valued constants that the program's code names
// (command results, message-box flags, show states, control styles and
// notification codes). Only the values the program uses are defined.

#include <cstdint>
#include <string>

class QWidget;

namespace owl {

using uint = unsigned int;
using uint16 = std::uint16_t;
using uint32 = std::uint32_t;
using TResult = long;
using TParam1 = unsigned long;
using TParam2 = long;

// A window's native handle: the widget that shows it, or null before creation.
using THandle = QWidget*;

// A resource is named by a number (most) or by a string ("ABOUTBOX").
class TResId {
public:
    TResId(int id = 0) : Num(id) {}
    TResId(const char* name) : Num(0), Name(name ? name : "") {}
    bool IsString() const { return !Name.empty(); }
    int GetInt() const { return Num; }
    const std::string& GetString() const { return Name; }
    std::string ToString() const { return IsString() ? Name : std::to_string(Num); }
    bool operator==(const TResId& o) const { return Num == o.Num && Name == o.Name; }
    bool operator<(const TResId& o) const { return Num != o.Num ? Num < o.Num : Name < o.Name; }

private:
    int Num;
    std::string Name;
};

// Dialog and message-box results.
constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;

// Message-box buttons and icons.
constexpr uint MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4;
constexpr uint MB_ICONSTOP = 0x10, MB_ICONQUESTION = 0x20, MB_ICONEXCLAMATION = 0x30,
               MB_ICONINFORMATION = 0x40;
constexpr uint MB_TYPEMASK = 0xF, MB_ICONMASK = 0xF0;
// The second button (No, Cancel) is the default, taken by Enter.
constexpr uint MB_DEFBUTTON2 = 0x100;

// Show states.
constexpr int SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOWMINIMIZED = 2, SW_SHOWMAXIMIZED = 3,
              SW_SHOW = 5, SW_MINIMIZE = 6, SW_SHOWMINNOACTIVE = 7, SW_RESTORE = 9;

// SetWindowPos flags.
constexpr uint SWP_NOSIZE = 0x1, SWP_NOMOVE = 0x2, SWP_NOZORDER = 0x4, SWP_NOREDRAW = 0x8,
               SWP_NOACTIVATE = 0x10;

// Messages that travel through SendMessage / ReceiveMessage.
constexpr uint WM_COMMAND = 0x0111, WM_MDIACTIVATE = 0x0222;

inline TParam1 MkParam1(int low, int high) {
    return (static_cast<TParam1>(static_cast<uint16>(high)) << 16) | static_cast<uint16>(low);
}

// Window and control styles, with their Windows values.
constexpr uint32 WS_GROUP = 0x00020000, WS_DISABLED = 0x08000000, WS_VISIBLE = 0x10000000;
constexpr uint32 ES_CENTER = 0x1, ES_RIGHT = 0x2, ES_MULTILINE = 0x4, ES_PASSWORD = 0x20,
                 ES_AUTOVSCROLL = 0x40, ES_AUTOHSCROLL = 0x80, ES_READONLY = 0x800,
                 ES_WANTRETURN = 0x1000, ES_NUMBER = 0x2000;
constexpr uint32 SS_LEFT = 0x0, SS_CENTER = 0x1, SS_RIGHT = 0x2, SS_NOTIFY = 0x100,
                 SS_SUNKEN = 0x1000;
constexpr uint32 BS_DEFPUSHBUTTON = 0x1;
constexpr uint32 CBS_SIMPLE = 0x1, CBS_DROPDOWN = 0x2, CBS_DROPDOWNLIST = 0x3, CBS_SORT = 0x100;
constexpr uint32 LBS_NOTIFY = 0x1, LBS_SORT = 0x2, LBS_MULTIPLESEL = 0x8, LBS_EXTENDEDSEL = 0x800;
constexpr uint32 TBS_VERT = 0x2;
constexpr uint32 LVS_REPORT = 0x1, LVS_SINGLESEL = 0x4, LVS_SHOWSELALWAYS = 0x8;
constexpr uint32 LVS_EX_FULLROWSELECT = 0x20;

// Check states.
constexpr int BF_UNCHECKED = 0, BF_CHECKED = 1, BF_GRAYED = 2;

// Control notification codes (a button click shares code 0 with a command).
constexpr int BN_CLICKED = 0, STN_CLICKED = 0;
constexpr int EN_SETFOCUS = 0x100, EN_KILLFOCUS = 0x200, EN_CHANGE = 0x300;
constexpr int CBN_SELCHANGE = 1, CBN_DBLCLK = 2, CBN_EDITCHANGE = 5;
constexpr int LBN_SELCHANGE = 1, LBN_DBLCLK = 2;
constexpr int TB_THUMBTRACK = 5, TB_ENDTRACK = 8;
constexpr int LVN_ITEMCHANGED = -101, LVN_COLUMNCLICK = -108, LVN_BEGINDRAG = -109;

// List and combo results.
constexpr int LB_ERR = -1, CB_ERR = -1;

// Transfer directions.
enum class TTransferDirection { GetData, SetData };

}  // namespace owl
