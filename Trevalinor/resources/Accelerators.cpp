// Accelerator table 1000 of the main window: each key runs its command as
// the menu item would.

#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/ResourceIds.h"
#include "platform/owl/Resources.h"

namespace {
// Each key text maps to a command id from CommandIds and is registered under IDA_MAIN while this
// file's statics are initialised, for the main window to load. The bool exists only to run the
// call. Ctrl+O maps to the open-import command and Ctrl+R to set-name.
const bool acceleratorsRegistered = owl::RegisterAccelerators({IDA_MAIN,
                                                               {{"Ctrl+C", CM_COPY},
                                                                {"Ctrl+Y", CM_REDO},
                                                                {"Ctrl+Z", CM_UNDO},
                                                                {"Ctrl+X", CM_CUT},
                                                                {"Ctrl+V", CM_PASTE},
                                                                {"Ctrl+A", CM_SELECTALL},
                                                                {"Ctrl+S", CM_SAVE},
                                                                {"Ctrl+O", CM_OPENIMPORT},
                                                                {"Ctrl+N", CM_NEWDATASET},
                                                                {"Ctrl+Q", CM_EXIT},
                                                                {"Ctrl+R", CM_SETNAME}}});
}  // namespace
