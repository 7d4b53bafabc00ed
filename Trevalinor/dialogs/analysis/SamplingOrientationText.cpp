/*
 * Trims both texts at their ends of spaces and tabs, then reads them with the shared orientation
 * parser into local copies of the entry's angles. The entry is written only when both parts
 * succeed.
 */
#include "Trevalinor/dialogs/analysis/SamplingOrientationText.h"

#include "tlCore/files/kxParser.h"

namespace {

// The text without the blanks around it.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

bool ReadSamplingOrientation(const std::string& azimuthText, const std::string& plungeText,
                             kxCore::UniformOrientationBiasParams& entry) {
    const std::string azimuth = Trimmed(azimuthText);
    const std::string plunge = Trimmed(plungeText);
    kxCore::kxParser parser;
    int az = entry.az();
    int pl = entry.pl();
    if (!azimuth.empty() && parser.ParseStrike(az, azimuth.c_str()) != 1) return false;
    // A plunge text is tried first as a line's plunge and then as a dip; either reading may change
    // az as well as pl.
    if (!plunge.empty() && parser.ParsePlunge(az, pl, plunge.c_str()) != 1 &&
        parser.ParseDip(az, pl, plunge.c_str()) != 1)
        return false;
    entry.az(az);
    entry.pl(pl);
    return true;
}
