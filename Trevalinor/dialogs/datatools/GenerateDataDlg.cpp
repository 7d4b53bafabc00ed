/*
 * Sets up synthetic data generation in the caller's GenerateDataParams through a modal form.
 * SetupWindow starts from fixed radio choices plus the parameters' count, seed and K. The two
 * distribution radios grey or enable the Fisher fields. CanClose checks the count and, for a
 * Fisher distribution, the seed and K; it writes the parameters only after every check passes, and
 * a failed check shows an error and keeps the dialog open.
 */
#include "Trevalinor/dialogs/datatools/GenerateDataDlg.h"

#include <cstdio>
#include <string>

#include "Trevalinor/shell/DialogControls.h"
#include "tlCore/data/ErrorManager.h"
#include "tlCore/files/kxParser.h"

namespace {
// The count takes six digits (the largest count), the Fisher values four characters.
constexpr owl::uint CountLimit = 7, ValueLimit = 5;
constexpr const char* ErrorTitle = "Generate synthetic data error";

// A whole number of decimal digits (and nothing else) from 1 to the most.
bool ReadCount(const std::string& text, int& count) {
    // At most six characters, so stoi never sees a number too large for int. "0" passes the digit
    // test but fails the range check, while "+5" or " 5" fail the digit test.
    if (text.empty() || text.size() > 6 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    count = std::stoi(text);
    return count >= 1 && count <= TGenerateDataDlg::Max_Count;
}

}  // namespace

// Only the distribution radios have handlers; they grey or enable the seed and K edits.
DEFINE_RESPONSE_TABLE1(TGenerateDataDlg, owl::TDialog)
EV_BN_CLICKED(GenerateDataIds::Random, BnRandomClicked),
    EV_BN_CLICKED(GenerateDataIds::Fisher, BnFisherClicked), END_RESPONSE_TABLE;

TGenerateDataDlg::TGenerateDataDlg(owl::TWindow* parent, kxCore::GenerateDataParams* params,
                                   const owl::TResId& resource, owl::TModule* module)
    : owl::TDialog(parent, resource, module),
      Params(params),
      NewDataset(this, GenerateDataIds::NewDataset),
      CurrentDataset(this, GenerateDataIds::CurrentDataset),
      Linear(this, GenerateDataIds::Linear),
      Planar(this, GenerateDataIds::Planar),
      Count(this, GenerateDataIds::Count, CountLimit),
      Random(this, GenerateDataIds::Random),
      Fisher(this, GenerateDataIds::Fisher),
      SeedAzimuth(this, GenerateDataIds::SeedAzimuth, ValueLimit),
      SeedPlunge(this, GenerateDataIds::SeedPlunge, ValueLimit),
      K(this, GenerateDataIds::K, ValueLimit) {}

void TGenerateDataDlg::SetupWindow() {
    owl::TDialog::SetupWindow();
    // Destination, data kind and distribution start from the same fixed choices at every opening;
    // only the numbers come from the parameters.
    SetCheckBoxState(&NewDataset, true);
    SetCheckBoxState(&Linear, true);
    SetControlText(&Count, std::to_string(Params->count()));
    SetCheckBoxState(&Random, true);
    int azimuth = 0, plunge = 0;
    Params->distParams().getSeed(azimuth, plunge);
    SetControlText(&SeedAzimuth, std::to_string(azimuth));
    SetControlText(&SeedPlunge, std::to_string(plunge));
    char k[64];
    // %f prints six decimals, so a K of 10 shows as 10.000000.
    std::snprintf(k, sizeof k, "%f", static_cast<double>(Params->distParams().getDistParam()));
    SetControlText(&K, k);
    // Matches the Random radio ticked above, so the Fisher values start greyed.
    EnableFisherValues(false);
}

void TGenerateDataDlg::EnableFisherValues(bool enable) {
    EnableControl(&SeedAzimuth, enable);
    EnableControl(&SeedPlunge, enable);
    EnableControl(&K, enable);
}

void TGenerateDataDlg::BnRandomClicked() {
    EnableFisherValues(false);
}

void TGenerateDataDlg::BnFisherClicked() {
    EnableFisherValues(true);
}

bool TGenerateDataDlg::CanClose() {
    if (!owl::TDialog::CanClose()) return false;
    kxCore::ErrorManager& errors = kxCore::ErrorManager::instance();
    std::string text;
    GetControlText(&Count, text);
    int count = 0;
    if (!ReadCount(text, count)) {
        errors.notify(ErrorTitle, "Please enter a whole number of data from 1 to 999999.", "Ok");
        return false;
    }
    // Fisher is taken as whatever is not Random, so only the Random radio is read.
    const bool fisher = !GetCheckBoxState(&Random);
    int azimuth = 0, plunge = 0, k = 0;
    if (fisher) {
        std::string azimuthText, plungeText, kText;
        GetControlText(&SeedAzimuth, azimuthText);
        GetControlText(&SeedPlunge, plungeText);
        GetControlText(&K, kText);
        // Both parse calls must return 1 to succeed; the plunge parse is also given the azimuth
        // just read.
        kxCore::kxParser parser;
        if (parser.ParseStrike(azimuth, azimuthText.c_str()) != 1 ||
            parser.ParsePlunge(azimuth, plunge, plungeText.c_str()) != 1) {
            errors.notify(ErrorTitle, "Error interpreting azimuth and/or plunge values.", "Ok");
            return false;
        }
        // An empty K would read as 0, which spreads the data over the whole sphere.
        if (kText.empty() || parser.ParseNumberGeneric(k, kText.c_str()) != 1 || k < 1) {
            errors.notify(ErrorTitle, "Please enter a K value of at least 1.", "Ok");
            return false;
        }
    }
    // Every check has passed by this point, so the parameters are written only for a complete
    // choice.
    Params->newDataset(GetCheckBoxState(&NewDataset));
    Params->lines(GetCheckBoxState(&Linear));
    Params->planes(GetCheckBoxState(&Planar));
    Params->count(count);
    if (fisher) {
        Params->distribution(kxCore::GenerateDataParams::Fisher_Dist);
        Params->distParams().setSeed(azimuth, plunge);
        Params->distParams().setDistParam(static_cast<float>(k));
    } else {
        // With Random, the seed and K held in the parameters are left as they were.
        Params->distribution(kxCore::GenerateDataParams::Random_Dist);
    }
    return true;
}
