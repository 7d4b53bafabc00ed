#pragma once

// Directions from a CSV file (a heading row, then number, trend, plunge on
// each line; lines starting with '#' are notes), read as a person types them:
// the program's notation reader takes whole degrees, halves rounded up. Used
// by the analysis tests and the analysis demo.

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tlCore/files/kxParser.h"

namespace analysisTest {

// (trend, plunge) of every line the reader takes; false when the file cannot
// be read or a line is refused.
inline bool ReadDirectionsCsv(const std::string& path, std::vector<std::pair<int, int>>& out) {
    std::ifstream csv(path);
    if (!csv.is_open()) return false;
    kxCore::kxParser parser;
    bool heading = true;
    for (std::string line; std::getline(csv, line);) {
        if (line.empty() || line[0] == '#') continue;
        if (heading) {
            heading = false;
            continue;
        }
        std::istringstream fields(line);
        std::string number, trendText, plungeText;
        std::getline(fields, number, ',');
        std::getline(fields, trendText, ',');
        std::getline(fields, plungeText, ',');
        int trend = 0, plunge = 0;
        if (parser.ParseTrendPlunge(trend, plunge, trendText.c_str(), plungeText.c_str()) != 1)
            return false;
        out.emplace_back(trend, plunge);
    }
    return true;
}

}  // namespace analysisTest
