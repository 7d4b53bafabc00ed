// Dialog 3380 "Progress": a message line over a 0-100 gauge, placed as in
// the classic dialog (the automatic layout would pair the line with the gauge
// on one row, where a longer message squeezes the gauge).

#include "Trevalinor/resources/ProgressIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
using owl::TLayout::Absolute;
const bool progressDialogRegistered = owl::RegisterDialogTemplate(
    {ProgressIds::Dialog,
     "Progress",
     200,
     46,
     {{ProgressIds::Message, TControlKind::Static, "Please wait ...:", 0, false, Absolute, 8, 8,
       184, 10},
      {ProgressIds::Gauge, TControlKind::Gauge, "", 0, false, Absolute, 8, 22, 184, 12}}});
}  // namespace
