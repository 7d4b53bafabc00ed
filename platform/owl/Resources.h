#pragma once

// The program's resources as C++ tables: dialog templates, menus, accelerator
// tables, the string table and images, each registered under its resource id
// (usually from a static initialiser in the program's resources folder) and
// looked up by the windows that use them. Registering an id twice replaces it.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/owl/Defs.h"

namespace owl {

enum class TControlKind {
    Static,
    Edit,
    PushButton,
    CheckBox,         // toggles only when code says so
    AutoCheckBox,     // toggles itself when clicked
    AutoThreeState,   // checked, unchecked, indeterminate in turn
    RadioButton,      // checks only when code says so
    AutoRadioButton,  // checks itself and unchecks the rest of its group
    GroupBox,
    ComboBox,  // style CBS_DROPDOWNLIST, CBS_DROPDOWN or CBS_SIMPLE, optionally CBS_SORT
    ListBox,   // style LBS_MULTIPLESEL or LBS_EXTENDEDSEL for several, LBS_SORT
    Slider,    // a track bar
    Gauge,     // a progress bar
    ListView,  // report view with columns
    Custom,    // a place kept for a control that code creates at set-up with this id
};

// Layout flags of a control template. Without flags the control is placed by
// the automatic layout: each control starts a row, a label joins the field
// that follows it, a group box holds the rows that follow it up to the next
// group box, and push buttons form the bottom row.
namespace TLayout {
constexpr uint SameRow = 0x1;   // continue the previous control's row
constexpr uint InBody = 0x2;    // a push button that stays among the rows
constexpr uint EndGroup = 0x4;  // this control and the ones after it leave the group
constexpr uint Absolute = 0x8;  // X, Y, Width, Height place it (dialog units)
constexpr uint Stretch = 0x10;  // the row takes the dialog's spare height
}  // namespace TLayout

struct TControlTemplate {
    TControlTemplate(int id, TControlKind kind, std::string text = "", uint32 style = 0,
                     bool hidden = false, uint layout = 0, int x = 0, int y = 0, int width = 0,
                     int height = 0)
        : Id(id),
          Kind(kind),
          Text(std::move(text)),
          Style(style),
          Hidden(hidden),
          Layout(layout),
          X(x),
          Y(y),
          Width(width),
          Height(height) {}
    int Id = -1;
    TControlKind Kind = TControlKind::Static;
    std::string Text;
    uint32 Style = 0;                         // the kind's style bits, WS_DISABLED, WS_GROUP
    bool Hidden = false;                      // hidden until code shows it
    uint Layout = 0;                          // TLayout flags
    int X = 0, Y = 0, Width = 0, Height = 0;  // dialog units; sizes alone are minimums
};

struct TDialogTemplate {
    TDialogTemplate(TResId id, std::string caption, int width, int height,
                    std::vector<TControlTemplate> controls, std::string fontFace = "",
                    int fontSize = 0)
        : Id(std::move(id)),
          Caption(std::move(caption)),
          Width(width),
          Height(height),
          FontFace(std::move(fontFace)),
          FontSize(fontSize),
          Controls(std::move(controls)) {}
    TResId Id;
    std::string Caption;
    int Width = 0, Height = 0;  // dialog units: the least size of the laid-out dialog
    std::string FontFace;       // empty: the application's font
    int FontSize = 0;           // points; 0: the application's size
    std::vector<TControlTemplate> Controls;
};

// A menu item: a separator when both Id and Text are empty, a popup when it
// has Items.
struct TMenuItemTemplate {
    TMenuItemTemplate() = default;  // a separator
    TMenuItemTemplate(int id, std::string text, bool grayed = false)
        : Id(id), Text(std::move(text)), Grayed(grayed) {}
    TMenuItemTemplate(std::string text, std::vector<TMenuItemTemplate> items)
        : Text(std::move(text)), Items(std::move(items)) {}
    int Id = 0;
    std::string Text;
    std::vector<TMenuItemTemplate> Items;
    bool Grayed = false;
};

struct TMenuTemplate {
    TResId Id;
    std::vector<TMenuItemTemplate> Popups;
};

struct TAcceleratorTemplate {
    TResId Id;
    std::vector<std::pair<std::string, int>> Keys;  // {"Ctrl+C", 24323}
};

bool RegisterDialogTemplate(TDialogTemplate tmpl);
const TDialogTemplate* FindDialogTemplate(const TResId& id);

bool RegisterMenu(TMenuTemplate menu);
const TMenuTemplate* FindMenu(const TResId& id);

bool RegisterAccelerators(TAcceleratorTemplate table);
const TAcceleratorTemplate* FindAccelerators(const TResId& id);

bool RegisterString(int id, std::string text);
// The string table's text for id; empty when there is none.
std::string LoadString(int id);

// An image (PNG, BMP or SVG bytes) for tool-bar glyphs.
bool RegisterImage(const TResId& id, const unsigned char* data, std::size_t size);
const std::vector<unsigned char>* FindImage(const TResId& id);

// A window icon (PNG, BMP or SVG bytes). Icons are a resource type of their
// own, so an icon and an image may share a number.
bool RegisterIcon(const TResId& id, const unsigned char* data, std::size_t size);
const std::vector<unsigned char>* FindIcon(const TResId& id);

// A mouse cursor: its picture (PNG, BMP or SVG bytes) and the point of the
// picture that is the mouse position.
struct TCursorResource {
    std::vector<unsigned char> Bytes;
    int HotX = 0, HotY = 0;
};
bool RegisterCursor(const TResId& id, const unsigned char* data, std::size_t size, int hotX,
                    int hotY);
const TCursorResource* FindCursor(const TResId& id);

}  // namespace owl
