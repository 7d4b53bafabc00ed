// Dialog 3380 "Progress": a message line over a 0-100 gauge.

#include "Trevalinor/shell/ProgressDialog.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
const bool registered =
    owl::RegisterDialogTemplate({DlgProgress,
                                 "Progress",
                                 200,
                                 46,
                                 {{3381, TControlKind::Static, "Please wait ...:"},
                                  {3382, TControlKind::Gauge, "", 0, false, 0, 0, 0, 180, 12}}});
}  // namespace
