#pragma once

// Dialog 3130 "Sort Data": original order or one field, either direction.
namespace SortDataIds {
constexpr int Dialog = 3130;
constexpr int SortByGroup = 6200, OriginalOrder = 3131, ByField = 3148, Field = 3149;
constexpr int OrderGroup = 6201, Ascending = 3146, Descending = 3147;
}  // namespace SortDataIds
