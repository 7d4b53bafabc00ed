// Dialog "ABOUTBOX": the program's name, version and purpose.

#include "Trevalinor/resources/ResourceIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
// Registered while this file's statics are initialised; the bool exists only to run the call. The
// static texts use id -1, so no code looks them up, and OK is the default button.
const bool aboutDialogRegistered = owl::RegisterDialogTemplate(
    {IDD_ABOUT,
     "About Trevalinor",
     200,
     90,
     {{-1, TControlKind::Static, "Brennick Trevalinor", owl::SS_CENTER},
      {-1, TControlKind::Static, "Version 1.6.1", owl::SS_CENTER},
      {-1, TControlKind::Static,
       "Stereo, rose and tangent plots, contours\nand analyses of oriented structural data.",
       owl::SS_CENTER},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON}}});
}  // namespace
