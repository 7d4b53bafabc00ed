/*
 * Lets the user pick the number of clusters and whether to refine them, and writes both into the
 * caller's AnalyzeClustersParams on OK. The iteration edit accepts input only while "Refine" is
 * checked, and it is read only in that case. The combo always opens on its first entry and does
 * not reflect the parameters' current count.
 */
#include "Trevalinor/dialogs/analysis/ChooseClusterOptDlg.h"

#include <algorithm>

#include "Trevalinor/dialogs/controls/NumberText.h"
#include "Trevalinor/shell/DialogControls.h"
#include "tlCore/data/ErrorManager.h"

using kxCore::AnalyzeClustersParams;

namespace {
// Character limit for the combo and the iteration edit.
constexpr owl::uint TextLimit = 5;
// The combo's row index is offset by FewestClusters to give the count; MostIterations is the
// largest refinement count accepted.
constexpr int FewestClusters = 2, MostIterations = 10;
}  // namespace

DEFINE_RESPONSE_TABLE1(ChooseClusterOptDlg, owl::TDialog)
EV_BN_CLICKED(ClusterOptIds::Refine, BnRefineClustersClicked), END_RESPONSE_TABLE;

ChooseClusterOptDlg::ChooseClusterOptDlg(AnalyzeClustersParams* params, owl::TWindow* parent,
                                         const owl::TResId& resource, owl::TModule* module)
    : owl::TDialog(parent, resource, module),
      Params(params),
      NumClustersCombo(this, ClusterOptIds::NumClusters, TextLimit),
      RefineBox(this, ClusterOptIds::Refine),
      IterationsEdit(this, ClusterOptIds::RefineIterations, TextLimit) {}

void ChooseClusterOptDlg::SetupWindow() {
    owl::TDialog::SetupWindow();
    FillComboBox(&NumClustersCombo, {"2 clusters", "3 clusters", "4 clusters", "5 clusters"});
    // Row 0, which means 2 clusters, is selected whatever count the parameters hold.
    SetComboBoxSelIndex(&NumClustersCombo, 0);
    SetCheckBoxState(&RefineBox, Params->getShouldRefine());
    SetControlText(&IterationsEdit, std::to_string(Params->getMaxRefineIterations()));
    // Sets the iteration edit's enabled state from the box just loaded.
    BnRefineClustersClicked();
}

bool ChooseClusterOptDlg::CanClose() {
    const bool refine = GetCheckBoxState(&RefineBox);
    int iterations = 0;
    if (refine) {
        std::string text;
        GetControlText(&IterationsEdit, text);
        LeadingInteger(text, iterations);
        // For example, "12" is too large, so a message appears and the default count is stored;
        // "-1" is handled the same way.
        if (iterations < 0 || iterations > MostIterations) {
            kxCore::ErrorManager::instance().notify(
                "Refine iterations error",
                "Unreasonable number of iterations.  Setting to default value", "Ok");
            iterations = AnalyzeClustersParams::Default_Refine_Iterations;
        }
    }
    // With refining off, the iteration count stored is 0.
    Params->setShouldRefine(refine);
    Params->setMaxRefineIterations(iterations);
    // Row 0 gives 2 clusters and row 3 gives 5; with no row selected the index is negative, and
    // max turns it into 2 clusters.
    Params->setNumClusters(std::max(NumClustersCombo.GetSelIndex(), 0) + FewestClusters);
    return true;
}

void ChooseClusterOptDlg::BnRefineClustersClicked() {
    EnableControl(&IterationsEdit, GetCheckBoxState(&RefineBox));
}
