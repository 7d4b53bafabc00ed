#pragma once

// TMenu: a frame's menu bar, its items addressed by command id (an id that
// shows in several places changes everywhere). TPopupMenu: a context menu
// built item by item and tracked at a point; the chosen command goes to the
// owner window.

#include <string>
#include <vector>

#include "platform/owl/Defs.h"
#include "platform/owl/Geometry.h"

namespace owl {

class TFrameWindow;
class TWindow;

constexpr uint MF_BYCOMMAND = 0x0, MF_STRING = 0x0, MF_ENABLED = 0x0, MF_GRAYED = 0x1,
               MF_DISABLED = 0x2, MF_CHECKED = 0x8, MF_SEPARATOR = 0x800;
constexpr uint TPM_LEFTALIGN = 0x0, TPM_RIGHTBUTTON = 0x2;

class TMenu {
public:
    explicit TMenu(TFrameWindow& frame) : Frame(frame) {}
    bool HasItem(int id) const;
    bool EnableMenuItem(int id, uint flags);
    bool IsItemEnabled(int id) const;
    bool ModifyMenu(int id, uint flags, int newId, const std::string& text);
    std::string GetMenuString(int id) const;
    // Inserts an item (or separator) before the item beforeId, in its popup.
    bool InsertMenu(int beforeId, uint flags, int newId, const std::string& text);
    bool DeleteMenu(int id);
    // The ids of a popup's items in order (0 for separators), by popup index.
    std::vector<int> GetPopupIds(int popupIndex) const;
    void DrawMenuBar() {}

private:
    TFrameWindow& Frame;
};

struct TPopupMenuItem {
    int Id = 0;  // 0 with empty text: a separator
    std::string Text;
    bool Grayed = false;
};

class TPopupMenu {
public:
    bool AppendMenu(uint flags, int id = 0, const std::string& text = "");
    const std::vector<TPopupMenuItem>& GetItems() const { return Items; }
    // Shows the menu at a screen point; the chosen command (0 for none) is
    // sent to owner and returned.
    int TrackPopupMenu(uint flags, int x, int y, TWindow& owner);
    int TrackPopupMenu(uint flags, const TPoint& p, TWindow& owner) {
        return TrackPopupMenu(flags, p.x, p.y, owner);
    }

private:
    std::vector<TPopupMenuItem> Items;
};

}  // namespace owl
