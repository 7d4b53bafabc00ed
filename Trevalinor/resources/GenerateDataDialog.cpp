// Dialog 3300 "Generate Synthetic Data": where the data go, lines or planes,
// how many, and their spread.

#include "Trevalinor/resources/GenerateDataIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
using owl::TLayout::SameRow;
namespace Ids = GenerateDataIds;
constexpr int EditWidth = 36;
const bool registered = owl::RegisterDialogTemplate(
    {Ids::Dialog,
     "Generate Synthetic Data",
     200,
     200,
     {{Ids::TargetGroup, TControlKind::GroupBox, "Choose what to do with new data"},
      {Ids::NewDataset, TControlKind::AutoRadioButton, "Generate new dataset"},
      {Ids::CurrentDataset, TControlKind::AutoRadioButton, "Add to current dataset", 0, false,
       SameRow},
      {Ids::KindGroup, TControlKind::GroupBox, "Choose data type"},
      {Ids::Linear, TControlKind::AutoRadioButton, "Linear"},
      {Ids::Planar, TControlKind::AutoRadioButton, "Planar", 0, false, SameRow},
      {Ids::ParamsGroup, TControlKind::GroupBox, "Choose generation parameters"},
      {-1, TControlKind::Static, "Number of data to generate:"},
      {Ids::Count, TControlKind::Edit, "", 0, false, 0, 0, 0, EditWidth},
      {Ids::Random, TControlKind::AutoRadioButton, "Use random distribution"},
      {Ids::Fisher, TControlKind::AutoRadioButton, "Use Fisher distribution"},
      {-1, TControlKind::Static, "Seed Az:"},
      {Ids::SeedAzimuth, TControlKind::Edit, "", 0, false, 0, 0, 0, EditWidth},
      {-1, TControlKind::Static, "Seed Pl:", 0, false, SameRow},
      {Ids::SeedPlunge, TControlKind::Edit, "", 0, false, SameRow, 0, 0, EditWidth},
      {-1, TControlKind::Static, "K Param:"},
      {Ids::K, TControlKind::Edit, "", 0, false, 0, 0, 0, EditWidth},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
