#pragma once

// Dialog 1020 "Choose Plot Size": nine square sizes.
namespace PlotSizeIds {
constexpr int Dialog = 1020, Group = 6106, Size150 = 1022, Size200 = 1023, Size250 = 1024,
              Size300 = 1025, Size350 = 1026, Size400 = 1027, Size500 = 1028, Size1000 = 1029,
              Size1200 = 1019;
}
