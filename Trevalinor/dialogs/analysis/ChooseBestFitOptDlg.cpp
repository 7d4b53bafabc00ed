/*
 * Shows a least-squares analysis's search choice and its solver settings, and writes them back
 * into the caller's LeastSquaresParams when the dialog closes. SetupWindow copies the three search
 * radios and, if the parameters hold solver settings, the iteration count, NP, F, CR, the strategy
 * list and the log-file box into the controls. CanClose reads them back in the same grouping.
 * Clicking any of the three radios runs BnAlgorithmClicked, so the six solver controls accept
 * input only while the DE search is chosen. If the parameters hold no solver settings, a message
 * appears both when the dialog opens and when it closes, and the solver controls are left empty.
 */
#include "Trevalinor/dialogs/analysis/ChooseBestFitOptDlg.h"

#include "Trevalinor/dialogs/controls/NumberText.h"
#include "Trevalinor/shell/DialogControls.h"
#include "tlCore/data/ErrorManager.h"

namespace {

// Character limit for each of the four number edits.
constexpr owl::uint NumberLimit = 10;

void NoSolverSettings() {
    kxCore::ErrorManager::instance().notify("Analysis error",
                                            "An error occurred setting parameters.", "Ok");
}

}  // namespace

// All three search radios share one handler, because any change of choice may turn the solver
// controls on or off.
DEFINE_RESPONSE_TABLE1(ChooseBestFitOptDlg, owl::TDialog)
EV_BN_CLICKED(BestFitOptIds::BruteForce, BnAlgorithmClicked),
    EV_BN_CLICKED(BestFitOptIds::PatchSearch, BnAlgorithmClicked),
    EV_BN_CLICKED(BestFitOptIds::DESearch, BnAlgorithmClicked), END_RESPONSE_TABLE;

ChooseBestFitOptDlg::ChooseBestFitOptDlg(kxCore::LeastSquaresParams* params, owl::TWindow* parent,
                                         const owl::TResId& resource, owl::TModule* module)
    : owl::TDialog(parent, resource, module),
      Params(params),
      BruteForceButton(this, BestFitOptIds::BruteForce),
      PatchSearchButton(this, BestFitOptIds::PatchSearch),
      DESearchButton(this, BestFitOptIds::DESearch),
      MaxIterationsEdit(this, BestFitOptIds::MaxIterations, NumberLimit),
      FValueEdit(this, BestFitOptIds::FValue, NumberLimit),
      CrossoverRateEdit(this, BestFitOptIds::CrossoverRate, NumberLimit),
      PopulationSizeEdit(this, BestFitOptIds::PopulationSize, NumberLimit),
      StrategyList(this, BestFitOptIds::Strategy),
      LogFileBox(this, BestFitOptIds::LogFile) {}

void ChooseBestFitOptDlg::SetupWindow() {
    owl::TDialog::SetupWindow();
    SetCheckBoxState(&BruteForceButton, Params->getUseBruteForce());
    SetCheckBoxState(&PatchSearchButton, Params->getUsePatchSearch());
    SetCheckBoxState(&DESearchButton, Params->getUseDESearch());
    // Without solver settings there is nothing to show, so the number edits stay empty and the
    // strategy list stays unfilled.
    if (const ornShared::DESolverParams* solver = Params->getDESolverParams()) {
        SetControlText(&MaxIterationsEdit, std::to_string(solver->getMaxIterations()));
        SetControlText(&PopulationSizeEdit, std::to_string(solver->getNP()));
        SetControlText(&FValueEdit, FixedNumberText(solver->getF(), 2));
        SetControlText(&CrossoverRateEdit, FixedNumberText(solver->getCR(), 2));
        std::list<std::string> strategies;
        solver->getDEStrategyStrings(strategies);
        // The list holds the solver's strategy names in the order getDEStrategyStrings gives them;
        // CanClose turns the selected row's index back into the strategy, so that order must match
        // the DESTRATEGY enum.
        FillListBox(&StrategyList, strategies);
        // The first row is selected whatever strategy the solver currently holds.
        SetListBoxSelIndex(&StrategyList, 0);
        SetCheckBoxState(&LogFileBox, solver->getGenerateLogFile());
    } else {
        NoSolverSettings();
    }
    // Sets the solver controls' enabled state from the radio just loaded.
    BnAlgorithmClicked();
}

bool ChooseBestFitOptDlg::CanClose() {
    // The search choice is stored even when solver settings are missing.
    Params->setUseBruteForce(GetCheckBoxState(&BruteForceButton));
    Params->setUsePatchSearch(GetCheckBoxState(&PatchSearchButton));
    Params->setUseDESearch(GetCheckBoxState(&DESearchButton));
    ornShared::DESolverParams* solver = Params->getDESolverParams();
    if (!solver) {
        NoSolverSettings();
        // Still returns true, so OK closes the dialog after the message.
        return true;
    }
    std::string text;
    // One buffer is reused for both integers; each value is taken from the leading integer of its
    // edit's text.
    int number = 0;
    GetControlText(&MaxIterationsEdit, text);
    LeadingInteger(text, number);
    solver->setMaxIterations(number);
    GetControlText(&PopulationSizeEdit, text);
    LeadingInteger(text, number);
    solver->setNP(number);
    solver->setDEStrategy(static_cast<ornShared::DESTRATEGY>(StrategyList.GetSelIndex()));
    GetControlText(&FValueEdit, text);
    // F and CR are read as decimals and narrowed to float for the solver.
    solver->setF(static_cast<float>(LeadingDecimal(text)));
    GetControlText(&CrossoverRateEdit, text);
    solver->setCR(static_cast<float>(LeadingDecimal(text)));
    solver->setGenerateLogFile(GetCheckBoxState(&LogFileBox));
    return true;
}

void ChooseBestFitOptDlg::BnAlgorithmClicked() {
    const bool solverSearch = GetCheckBoxState(&DESearchButton);
    for (owl::TWindow* control :
         std::initializer_list<owl::TWindow*>{&MaxIterationsEdit, &FValueEdit, &CrossoverRateEdit,
                                              &PopulationSizeEdit, &StrategyList, &LogFileBox})
        EnableControl(control, solverSearch);
}
