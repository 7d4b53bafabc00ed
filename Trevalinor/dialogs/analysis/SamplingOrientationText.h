#pragma once

// ReadSamplingOrientation: a sampling orientation (scanline or borehole) as
// the user types it into the bias dialogs, read as any other orientation is:
// the azimuth as a number 0 to 360 or a quadrant bearing ("n10w" is 350), the
// plunge 0 to 90 with optional side letters, either along the azimuth as a
// line's plunge ("12nw") or, as the dialog's hint writes it, on the dip side
// of the azimuth taken as a strike ("n10w 12e"); letters on the other side of
// that strike turn the azimuth round.

#include <string>

#include "tlCore/analysis/UniformOrientationBiasParams.h"

// An empty text leaves its part of entry as it is. False, with entry
// unchanged, when a text is neither; the maximum angle is not touched.
bool ReadSamplingOrientation(const std::string& azimuth, const std::string& plunge,
                             kxCore::UniformOrientationBiasParams& entry);
