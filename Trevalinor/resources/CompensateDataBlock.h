#pragma once

// The template rows of the orientation-bias block: the choice of none,
// uniform or complex compensation, the uniform sampling orientation and the
// editor of the complex list, in a group box. Dialog 3175 is this block
// alone; the Fisher options (4024) carry it as their right half.

#include <vector>

#include "platform/owl/Resources.h"

// layout: the group box's layout flags (TLayout::SameRow beside another group).
std::vector<owl::TControlTemplate> CompensationRows(int groupId, const char* title,
                                                    owl::uint layout = 0);
