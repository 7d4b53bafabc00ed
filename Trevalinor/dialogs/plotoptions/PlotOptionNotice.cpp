/*
 * Sends a command to the application's main window or, if there is none, to the sheet's parent;
 * with neither, the notice is dropped.
 */
#include "Trevalinor/dialogs/plotoptions/PlotOptionNotice.h"

#include "platform/owl/Application.h"
#include "platform/owl/FrameWindow.h"
#include "platform/owl/PropertySheet.h"

void SendApplyNotice(owl::TPropertyPage& page, int command) {
    owl::TWindow* target = nullptr;
    if (owl::TApplication* app = page.GetApplication()) target = app->GetMainWindow();
    if (!target && page.GetSheet()) target = page.GetSheet()->GetParentO();
    if (target) target->SendCommand(command);
}
