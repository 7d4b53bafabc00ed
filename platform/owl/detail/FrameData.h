#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <set>

#include "platform/owl/FrameWindow.h"
#include "platform/owl/Menu.h"

namespace owl::detail {

struct TFrameData {
    QPointer<QWidget> ClientArea;              // where the client window lives
    std::map<int, QPointer<QAction>> Actions;  // one per command id, shared by menu and bars
    std::unique_ptr<TMenu> Menu;
    // Commands whose state code sets through TMenu (EnableMenuItem): while a
    // table handles them and none has an enabler, the idle pass keeps it.
    std::set<int> StatesSetByCode;
    bool TrackMenuSelection = false;
};

// The one action of command id on frame, made on first need.
QAction* FrameAction(TFrameWindow& frame, int id);
// Runs the enablers of the action's command and applies the result.
void UpdateActionState(TFrameWindow& frame, int id, QAction* action);

}  // namespace owl::detail
