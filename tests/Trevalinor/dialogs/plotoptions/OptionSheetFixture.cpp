/*
 * Binds the rose, stereo and tangent apply commands to ApplyReceiver's handlers, which record each
 * notice.
 */
#include "tests/Trevalinor/dialogs/plotoptions/OptionSheetFixture.h"

namespace optionSheetTest {

DEFINE_RESPONSE_TABLE1(ApplyReceiver, owl::TWindow)
EV_COMMAND(CM_APPLYROSE, CmRose), EV_COMMAND(CM_APPLYSTEREO, CmStereo),
    EV_COMMAND(CM_APPLYTANGENT, CmTangent), END_RESPONSE_TABLE;

}  // namespace optionSheetTest
