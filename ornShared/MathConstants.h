#pragma once

namespace ornShared {

// The conversion factors every orientation passes through. They are a little
// shorter than full double precision on purpose: stored and exchanged
// orientations were produced with exactly these values.
inline constexpr double Deg_To_Rad = 0.0174532925199433;
inline constexpr double Rad_To_Deg = 57.2957795130823;
inline constexpr double Half_Pi = 1.5707963267948966;
// Full turn used for random azimuths.
inline constexpr double Two_Pi = 6.28318530717958;

}  // namespace ornShared
