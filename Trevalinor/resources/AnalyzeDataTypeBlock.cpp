#include "Trevalinor/resources/AnalyzeDataTypeBlock.h"

#include "Trevalinor/resources/AnalyzeDataTypeIds.h"

namespace {
using owl::TControlKind;
namespace Ids = AnalyzeDataTypeIds;
}  // namespace

std::vector<owl::TControlTemplate> AnalyzeWhichDataRows(int groupId, const char* title,
                                                        const char* selected, const char* entire,
                                                        bool hidden, bool disabled) {
    const owl::uint32 state = disabled ? owl::WS_DISABLED : 0;
    return {
        {groupId, TControlKind::GroupBox, title, 0, hidden},
        {Ids::SelectedData, TControlKind::AutoRadioButton, selected, owl::WS_GROUP | state, hidden},
        {Ids::EntireDataset, TControlKind::AutoRadioButton, entire, state, hidden}};
}

std::vector<owl::TControlTemplate> AnalyzeDataTypeRows(int groupId, const char* title,
                                                       const std::array<const char*, 5>& captions) {
    return {{groupId, TControlKind::GroupBox, title},
            {Ids::Faults, TControlKind::AutoCheckBox, captions[0]},
            {Ids::Lines, TControlKind::AutoCheckBox, captions[1]},
            {Ids::Planes, TControlKind::AutoCheckBox, captions[2]},
            {Ids::Lineations, TControlKind::AutoCheckBox, captions[3]},
            {Ids::Special, TControlKind::AutoCheckBox, captions[4]}};
}
