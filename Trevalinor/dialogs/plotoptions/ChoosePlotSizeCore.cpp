#include "Trevalinor/dialogs/plotoptions/ChoosePlotSizeCore.h"

#include "Trevalinor/resources/PlotSizeIds.h"
#include "Trevalinor/shell/DialogControls.h"

namespace Ids = PlotSizeIds;

namespace {
constexpr int Default_Size = 400;
}

ChoosePlotSizeCore::ChoosePlotSizeCore(int* size, owl::TWindow* owner) : Size(size), Owner(owner) {}

// The radios are the owner's children: it deletes them when it goes.
ChoosePlotSizeCore::~ChoosePlotSizeCore() = default;

void ChoosePlotSizeCore::CreateControls() {
    const std::pair<int, int> sizes[9] = {
        {150, Ids::Size150}, {200, Ids::Size200},   {250, Ids::Size250},
        {300, Ids::Size300}, {350, Ids::Size350},   {400, Ids::Size400},
        {500, Ids::Size500}, {1000, Ids::Size1000}, {1200, Ids::Size1200}};
    for (int i = 0; i < 9; ++i)
        Choices[i] = {sizes[i].first, new owl::TRadioButton(Owner, sizes[i].second)};
}

void ChoosePlotSizeCore::TransferToControls() {
    bool known = false;
    for (const Choice& c : Choices) known = known || c.Pixels == *Size;
    const int shown = known ? *Size : Default_Size;
    for (const Choice& c : Choices) SetCheckBoxState(c.Radio, c.Pixels == shown);
}

void ChoosePlotSizeCore::TransferFromControls() {
    for (const Choice& c : Choices) {
        if (GetCheckBoxState(c.Radio)) {
            *Size = c.Pixels;
            return;
        }
    }
}
