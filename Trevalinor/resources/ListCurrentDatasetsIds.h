/*
 * Control ids of the dataset list dialog; DatasetList shares 406 with
 * InteractiveDataIds::DatasetList.
 */
#pragma once

// Dialog 400 "List Current Datasets".
namespace ListCurrentDatasetsIds {
constexpr int Dialog = 400, Count = 401, Display = 402, OpenNew = 403, Delete = 404, Plot = 405,
              DatasetList = 406, ShowInfo = 407, ExamineAttr = 408, CountLabel = 6047;
}
