// Dialog 3319 "Choose Best Fit Options" (only the choice of search shows; the
// solver settings stay hidden) and dialog 3350 "Choose Clustering Options".

#include "Trevalinor/resources/AlgorithmOptIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
using owl::TLayout::SameRow;

// Only the group box and two of the radios show, because every solver row carries true in its
// hidden slot. PatchSearch is also hidden and disabled, so the user chooses between brute force
// and optimal search. WS_GROUP on BruteForce starts the group of the three radios. CrossoverLabel
// has its own id, unlike the other labels at -1, so code can reach it. The log-file path text sits
// on the same row as its check box.
const bool bestFit = owl::RegisterDialogTemplate(
    {BestFitOptIds::Dialog,
     "Choose Best Fit Options",
     195,
     63,
     {{-1, TControlKind::GroupBox, "Choose search method"},
      {BestFitOptIds::BruteForce, TControlKind::AutoRadioButton,
       "Brute force (potentially slower but more accurate)", owl::WS_GROUP},
      {BestFitOptIds::PatchSearch, TControlKind::AutoRadioButton,
       "Patch search ( Eigenvector seed)", owl::WS_DISABLED, true},
      {BestFitOptIds::DESearch, TControlKind::AutoRadioButton,
       "Optimal search (faster with large datasets)"},
      {-1, TControlKind::Static, "Max iterations (usually < 25):", 0, true},
      {BestFitOptIds::MaxIterations, TControlKind::Edit, "", 0, true},
      {-1, TControlKind::Static, "F value (try 0.5 to 1.0):", 0, true},
      {BestFitOptIds::FValue, TControlKind::Edit, "", 0, true},
      {BestFitOptIds::CrossoverLabel, TControlKind::Static, "Crossover rate (0 to 1, try 0.3):", 0,
       true},
      {BestFitOptIds::CrossoverRate, TControlKind::Edit, "", 0, true},
      {-1, TControlKind::Static, "Trial pop. size ( NP) (try 40):", 0, true},
      {BestFitOptIds::PopulationSize, TControlKind::Edit, "", 0, true},
      {-1, TControlKind::Static, "Mutation algorithm:", 0, true},
      {BestFitOptIds::Strategy, TControlKind::ListBox, "", owl::LBS_NOTIFY, true},
      {BestFitOptIds::LogFile, TControlKind::AutoCheckBox, "Generate log file", 0, true},
      {-1, TControlKind::Static, "(c:\\DELogfile.txt)", 0, true, SameRow},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});

// Every control except the buttons has its own id, labels and hint included, so code can address
// each. The cluster-count combo is a drop-down list with no items in the template, so its choices
// must come from code. The refine-iterations edit carries 30 in its last slot.
const bool cluster = owl::RegisterDialogTemplate(
    {ClusterOptIds::Dialog,
     "Choose Clustering Options",
     160,
     80,
     {{ClusterOptIds::Group, TControlKind::GroupBox, "Choose clustering options"},
      {ClusterOptIds::NumClustersLabel, TControlKind::Static, "Num clusters:"},
      {ClusterOptIds::NumClusters, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST},
      {ClusterOptIds::Refine, TControlKind::AutoCheckBox, "Refine clusters"},
      {ClusterOptIds::IterationsLabel, TControlKind::Static, "Refine iterations:"},
      {ClusterOptIds::RefineIterations, TControlKind::Edit, "", 0, false, 0, 0, 0, 30},
      {ClusterOptIds::Hint, TControlKind::Static, "Hint: try refining by 5 iterations"},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
