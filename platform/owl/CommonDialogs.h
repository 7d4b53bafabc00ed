#pragma once

// Message boxes and the common dialogs: file open and save (filters
// "desc|pattern|...", filter index from 1, default extension, overwrite
// prompt), colour (with the caller's 16 custom colours) and font. Each asks
// the modal test hook instead of a person while one is installed.

#include <string>
#include <utility>
#include <vector>

#include "platform/owl/Color.h"
#include "platform/owl/Defs.h"
#include "platform/owl/Gdi.h"

namespace owl {

class TWindow;

// Shows a message box owned by owner (null: the main window, or none) and
// returns the button pressed (IDOK, IDCANCEL, IDYES, IDNO).
int MessageBox(TWindow* owner, const std::string& text, const std::string& caption,
               uint type = MB_OK);

constexpr uint32 OFN_READONLY = 0x1, OFN_OVERWRITEPROMPT = 0x2, OFN_HIDEREADONLY = 0x4,
                 OFN_PATHMUSTEXIST = 0x800, OFN_FILEMUSTEXIST = 0x1000, OFN_EXPLORER = 0x80000;

class TOpenSaveDialog {
public:
    struct TData {
        explicit TData(uint32 flags = 0, const std::string& filter = "",
                       const std::string& initialDir = "", const std::string& defExt = "")
            : Flags(flags), InitialDir(initialDir), DefExt(defExt) {
            SetFilter(filter);
        }
        void SetFilter(const std::string& filter) { Filter = filter; }
        // The filter's (description, pattern) pairs in order.
        std::vector<std::pair<std::string, std::string>> FilterEntries() const;

        uint32 Flags;
        std::string FileName;  // in: proposed name; out: chosen path
        std::string Filter;    // "desc|pattern|desc|pattern|"
        int FilterIndex = 1;   // 1-based
        std::string InitialDir;
        std::string DefExt;  // appended (with a dot) to a chosen name without extension
    };

    TOpenSaveDialog(TWindow* parent, TData& data, bool save)
        : Parent(parent), Data(data), Save(save) {}
    // IDOK with Data.FileName and Data.FilterIndex set, or IDCANCEL.
    int Execute();

private:
    TWindow* Parent;
    TData& Data;
    bool Save;
};

class TFileOpenDialog : public TOpenSaveDialog {
public:
    TFileOpenDialog(TWindow* parent, TData& data) : TOpenSaveDialog(parent, data, false) {}
};

class TFileSaveDialog : public TOpenSaveDialog {
public:
    TFileSaveDialog(TWindow* parent, TData& data) : TOpenSaveDialog(parent, data, true) {}
};

constexpr uint32 CC_RGBINIT = 0x1, CC_FULLOPEN = 0x2;

class TChooseColorDialog {
public:
    struct TData {
        uint32 Flags = 0;
        TColor Color;
        TColor* CustColors = nullptr;  // 16 colours, read and written back
    };
    TChooseColorDialog(TWindow* parent, TData& data) : Parent(parent), Data(data) {}
    int Execute();

private:
    TWindow* Parent;
    TData& Data;
};

constexpr uint32 CF_SCREENFONTS = 0x1, CF_INITTOLOGFONTSTRUCT = 0x40, CF_SCRIPTSONLY = 0x400;

class TChooseFontDialog {
public:
    struct TData {
        uint32 Flags = 0;
        TLogFont LogFont;
        uint32 FontType = 0;
        TColor Color;
    };
    TChooseFontDialog(TWindow* parent, TData& data) : Parent(parent), Data(data) {}
    int Execute();

private:
    TWindow* Parent;
    TData& Data;
};

// Shows the wait cursor while it lives.
class TWaitCursor {
public:
    TWaitCursor();
    ~TWaitCursor();
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

}  // namespace owl
