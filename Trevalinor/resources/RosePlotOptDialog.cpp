// Page 2070 "Rose Plot Options": how the classes are defined, data type,
// petal scaling, weighting, what is drawn, and the plot colours (the fault
// swatch is the boundary colour, the lineation swatch the fill colour).

#include "Trevalinor/resources/PlotColorsSymbolsBlock.h"
#include "Trevalinor/resources/PlotColorsSymbolsIds.h"
#include "Trevalinor/resources/RosePlotOptIds.h"

namespace {
using owl::TControlKind;
using owl::TLayout::SameRow;
// Every combo box on the page (class size, number of classes, scaling) takes this style. Each is a
// drop-down list, so the user picks a listed entry and cannot type a value.
constexpr owl::uint32 List = owl::CBS_DROPDOWNLIST;

std::vector<owl::TControlTemplate> Controls() {
    // Rows go in display order, and a SameRow entry joins the row of the entry before it. So the
    // class-size and class-count combos sit beside their radio buttons, and the data-type and
    // weighting group boxes sit beside the class and scaling groups. WS_GROUP starts a new radio
    // group, so the two frame choices and the two petal choices each form their own exclusive
    // pair.
    std::vector<owl::TControlTemplate> rows = {
        {RosePlotOptIds::ClassGroup, TControlKind::GroupBox, "Choose how classes are defined"},
        {RosePlotOptIds::StartLabel, TControlKind::Static, "Bin start value (deg.)"},
        {RosePlotOptIds::ClassStart, TControlKind::Edit, "", owl::ES_AUTOHSCROLL, false, 0, 0, 0,
         30},
        {RosePlotOptIds::UseClassSize, TControlKind::AutoRadioButton, "Use class size"},
        {RosePlotOptIds::ClassSize, TControlKind::ComboBox, "", List, false, SameRow},
        {RosePlotOptIds::UseNumClasses, TControlKind::AutoRadioButton, "Use num classes"},
        {RosePlotOptIds::NumClasses, TControlKind::ComboBox, "", List, false, SameRow},
        {RosePlotOptIds::DataTypeGroup, TControlKind::GroupBox, "Choose data type", 0, false,
         SameRow},
        {RosePlotOptIds::Unidirectional, TControlKind::AutoRadioButton, "Unidirectional (vectors)"},
        {RosePlotOptIds::Bidirectional, TControlKind::AutoRadioButton, "Bidirectional (axes)"},
        {RosePlotOptIds::ScalingGroup, TControlKind::GroupBox, "Choose petal scaling"},
        {RosePlotOptIds::Scaling, TControlKind::ComboBox, "", List},
        {RosePlotOptIds::WeightingGroup, TControlKind::GroupBox, "Choose weighting options", 0,
         false, SameRow},
        {RosePlotOptIds::UseMagnitude, TControlKind::AutoCheckBox, "Use data magnitude"},
        {RosePlotOptIds::RunningAverage, TControlKind::AutoCheckBox, "Apply running average"},
        {RosePlotOptIds::WindowSize, TControlKind::Edit, "", owl::ES_AUTOHSCROLL, false, SameRow, 0,
         0, 30},
        {RosePlotOptIds::DisplayGroup, TControlKind::GroupBox, "Choose how plot is displayed"},
        {RosePlotOptIds::FillClasses, TControlKind::AutoCheckBox, "Fill class areas"},
        {RosePlotOptIds::ClassBoundaries, TControlKind::AutoCheckBox, "Show class boundaries", 0,
         false, SameRow},
        {RosePlotOptIds::FreqBoundaries, TControlKind::AutoCheckBox, "Show freq. boundaries"},
        {RosePlotOptIds::Resultant, TControlKind::AutoCheckBox, "Show resultant direction", 0,
         false, SameRow},
        {RosePlotOptIds::FrameOnClasses, TControlKind::AutoRadioButton, "Frame on class boundaries",
         owl::WS_GROUP},
        {RosePlotOptIds::FrameRegular, TControlKind::AutoRadioButton, "Frame at regular interval",
         0, false, SameRow},
        {RosePlotOptIds::Petals, TControlKind::AutoRadioButton, "Generate rose petals",
         owl::WS_GROUP},
        {RosePlotOptIds::Outline, TControlKind::AutoRadioButton, "Generate outline only", 0, false,
         SameRow}};
    // PlotColorsRows returns the shared colour block by value, under this page's own group id and
    // caption. That local vector is edited before it is appended, so no other page's block
    // changes.
    std::vector<owl::TControlTemplate> colours =
        PlotColorsRows(RosePlotOptIds::ColorsGroup, "Choose plot colors");
    // Swatches are matched by id, so these edits hold whatever order the block comes in, and an id
    // the block lacks is simply skipped. The line, plane and special swatches are hidden, not
    // erased, so their rows and ids stay in the template.
    for (owl::TControlTemplate& c : colours) {
        if (c.Id == PlotColorsSymbolsIds::FaultSwatch) c.Text = "Boundary";
        if (c.Id == PlotColorsSymbolsIds::LineationSwatch) c.Text = "Fill";
        if (c.Id == PlotColorsSymbolsIds::LineSwatch || c.Id == PlotColorsSymbolsIds::PlaneSwatch ||
            c.Id == PlotColorsSymbolsIds::SpecialSwatch)
            c.Hidden = true;
    }
    // Colours follow the page's own rows, and OK and Cancel come last. OK's BS_DEFPUSHBUTTON makes
    // it the button that Enter presses.
    AppendRows(rows, colours);
    AppendRows(rows, {{owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
                      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}});
    return rows;
}

// The const bool exists only so the registration runs during this file's static initialization.
// Controls() is called once, here, and the page is 250 by 220, the same size as the stereo page.
const bool rosePlotOptDialogRegistered = owl::RegisterDialogTemplate(
    {RosePlotOptIds::Dialog, "Rose Plot Options", 250, 220, Controls()});
}  // namespace
