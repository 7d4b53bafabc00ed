// Dialog 3300 "Generate Synthetic Data": where the data go, lines or planes,
// how many, and their spread.

#include "Trevalinor/resources/GenerateDataIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
using owl::TLayout::SameRow;
// The count, seed azimuth, seed plunge and K edits are all 36 wide.
constexpr int EditWidth = 36;
// There are three group boxes: where the new data go, linear or planar, and the generation
// parameters. Each pair of radio buttons shares a row, except Random and Fisher. The seed azimuth
// and plunge edits share a row under the two distribution buttons, and K has its own row. None of
// the radio buttons carries WS_GROUP.
const bool generateDataDialogRegistered = owl::RegisterDialogTemplate(
    {GenerateDataIds::Dialog,
     "Generate Synthetic Data",
     200,
     200,
     {{GenerateDataIds::TargetGroup, TControlKind::GroupBox, "Choose what to do with new data"},
      {GenerateDataIds::NewDataset, TControlKind::AutoRadioButton, "Generate new dataset"},
      {GenerateDataIds::CurrentDataset, TControlKind::AutoRadioButton, "Add to current dataset", 0,
       false, SameRow},
      {GenerateDataIds::KindGroup, TControlKind::GroupBox, "Choose data type"},
      {GenerateDataIds::Linear, TControlKind::AutoRadioButton, "Linear"},
      {GenerateDataIds::Planar, TControlKind::AutoRadioButton, "Planar", 0, false, SameRow},
      {GenerateDataIds::ParamsGroup, TControlKind::GroupBox, "Choose generation parameters"},
      {-1, TControlKind::Static, "Number of data to generate:"},
      {GenerateDataIds::Count, TControlKind::Edit, "", 0, false, 0, 0, 0, EditWidth},
      {GenerateDataIds::Random, TControlKind::AutoRadioButton, "Use random distribution"},
      {GenerateDataIds::Fisher, TControlKind::AutoRadioButton, "Use Fisher distribution"},
      {-1, TControlKind::Static, "Seed Az:"},
      {GenerateDataIds::SeedAzimuth, TControlKind::Edit, "", 0, false, 0, 0, 0, EditWidth},
      {-1, TControlKind::Static, "Seed Pl:", 0, false, SameRow},
      {GenerateDataIds::SeedPlunge, TControlKind::Edit, "", 0, false, SameRow, 0, 0, EditWidth},
      {-1, TControlKind::Static, "K Param:"},
      {GenerateDataIds::K, TControlKind::Edit, "", 0, false, 0, 0, 0, EditWidth},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
