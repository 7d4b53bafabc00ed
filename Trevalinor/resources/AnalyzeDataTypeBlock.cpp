/*
 * Builds the template rows of the which-data radios and the data-kind check boxes that several
 * dialogs append. Each call returns a new vector, so every dialog gets the same ids (2001, 2002,
 * 2004 and so on) under its own captions.
 */
#include "Trevalinor/resources/AnalyzeDataTypeBlock.h"

#include "Trevalinor/resources/AnalyzeDataTypeIds.h"

namespace {
using owl::TControlKind;
}  // namespace

std::vector<owl::TControlTemplate> AnalyzeWhichDataRows(int groupId, const char* title,
                                                        const char* selected, const char* entire,
                                                        bool hidden, bool disabled) {
    // Disabled adds WS_DISABLED to both radios but not to the group box, while hidden applies to
    // all three rows. WS_GROUP stays on the first radio so that the pair forms its own group.
    const owl::uint32 state = disabled ? owl::WS_DISABLED : 0;
    return {
        {groupId, TControlKind::GroupBox, title, 0, hidden},
        {AnalyzeDataTypeIds::SelectedData, TControlKind::AutoRadioButton, selected,
         owl::WS_GROUP | state, hidden},
        {AnalyzeDataTypeIds::EntireDataset, TControlKind::AutoRadioButton, entire, state, hidden}};
}

// Order follows the caption array and not the ids: Lines takes captions[1] although its id (2007)
// is larger than that of Planes (2005).
std::vector<owl::TControlTemplate> AnalyzeDataTypeRows(int groupId, const char* title,
                                                       const std::array<const char*, 5>& captions) {
    return {{groupId, TControlKind::GroupBox, title},
            {AnalyzeDataTypeIds::Faults, TControlKind::AutoCheckBox, captions[0]},
            {AnalyzeDataTypeIds::Lines, TControlKind::AutoCheckBox, captions[1]},
            {AnalyzeDataTypeIds::Planes, TControlKind::AutoCheckBox, captions[2]},
            {AnalyzeDataTypeIds::Lineations, TControlKind::AutoCheckBox, captions[3]},
            {AnalyzeDataTypeIds::Special, TControlKind::AutoCheckBox, captions[4]}};
}
