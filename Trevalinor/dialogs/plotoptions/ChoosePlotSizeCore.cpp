/*
 * Shows the caller's plot size as one checked radio out of nine fixed pixel sizes and writes the
 * chosen size back. The owner must call CreateControls before TransferToControls or
 * TransferFromControls, because both walk the Choices filled there.
 */
#include "Trevalinor/dialogs/plotoptions/ChoosePlotSizeCore.h"

#include "Trevalinor/resources/PlotSizeIds.h"
#include "Trevalinor/shell/DialogControls.h"

namespace {
constexpr int Default_Size = 400;
}

ChoosePlotSizeCore::ChoosePlotSizeCore(int* size, owl::TWindow* owner) : Size(size), Owner(owner) {}

// The radios are the owner's children: it deletes them when it goes.
ChoosePlotSizeCore::~ChoosePlotSizeCore() = default;

void ChoosePlotSizeCore::CreateControls() {
    // Pairs each size in pixels with the id of its radio, so a size and its radio are matched by
    // position in Choices.
    const std::pair<int, int> sizes[9] = {
        {150, PlotSizeIds::Size150}, {200, PlotSizeIds::Size200},   {250, PlotSizeIds::Size250},
        {300, PlotSizeIds::Size300}, {350, PlotSizeIds::Size350},   {400, PlotSizeIds::Size400},
        {500, PlotSizeIds::Size500}, {1000, PlotSizeIds::Size1000}, {1200, PlotSizeIds::Size1200}};
    for (int i = 0; i < 9; ++i)
        Choices[i] = {sizes[i].first, new owl::TRadioButton(Owner, sizes[i].second)};
}

void ChoosePlotSizeCore::TransferToControls() {
    bool known = false;
    // Checks whether the caller's size is one of the nine. For example, 450 is not, so the 400
    // radio is checked; 500 is, so its own radio is checked.
    for (const Choice& c : Choices) known = known || c.Pixels == *Size;
    const int shown = known ? *Size : Default_Size;
    // Every radio is set, checked or cleared, so exactly one radio ends up checked.
    for (const Choice& c : Choices) SetCheckBoxState(c.Radio, c.Pixels == shown);
}

void ChoosePlotSizeCore::TransferFromControls() {
    // Choices are scanned in ascending size, so if several radios were checked the smallest would
    // win.
    for (const Choice& c : Choices) {
        if (GetCheckBoxState(c.Radio)) {
            *Size = c.Pixels;
            return;
        }
    }
}
