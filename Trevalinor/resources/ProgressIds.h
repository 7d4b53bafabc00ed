#pragma once

// Dialog 3380 "Progress": a message line over a 0-100 gauge.
namespace ProgressIds {
constexpr int Dialog = 3380, Message = 3381, Gauge = 3382;
}
