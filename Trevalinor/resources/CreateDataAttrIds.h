#pragma once

// Dialog 925 "Create New Attribute": a label, the dataset, the number of
// attributes or groups it has, and where the change applies. Its edit and
// prompt are those of the string input dialog (StringInputIds).
namespace CreateDataAttrIds {
constexpr int Dialog = 925;
constexpr int Heading = 926, Count = 927, ThisDatasetOnly = 929, AllDatasets = 930;
constexpr int CountLabel = 6085, LabelBox = 6084;
}  // namespace CreateDataAttrIds
