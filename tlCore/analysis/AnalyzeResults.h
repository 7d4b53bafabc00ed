#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "ornGraphics/TwoDPoint.h"
#include "tlCore/analysis/AnalyzeType.h"

namespace kxCore {

class SpecialData;
class kxPlotDecoration;

// What an analysis found: the result code (1 for success, otherwise a code
// of the error table), the main result orientation (or an angle and 0), the
// report text, the number of data analysed, the result data (appended to the
// caller's list, which it refers to) and the plot decorations (confidence
// cones) for the program to hand to a plot.
class AnalyzeResults {
public:
    static constexpr int Success = 1;

    // Keeps a reference to data, which must outlive the results.
    explicit AnalyzeResults(std::list<SpecialData>& data);
    AnalyzeResults(const AnalyzeResults&) = delete;
    AnalyzeResults& operator=(const AnalyzeResults&) = delete;
    // Virtual: the program may keep results by a base pointer. The result
    // data stay with the caller.
    virtual ~AnalyzeResults();

    int getError() const { return m_error; }
    void setError(int code) { m_error = code; }
    bool isError() const { return m_error != Success; }

    // Appends a copy.
    void addData(const SpecialData& datum);
    // Empties the caller's list.
    void resetResultData();

    const ornGraphics::TwoDPoint<int>& getResult() const { return m_result; }
    void setResult(const ornGraphics::TwoDPoint<int>& result) { m_result = result; }
    void setResult(int azimuth, int plunge) { m_result.set(azimuth, plunge); }

    const std::string& getResultString() const { return m_text; }
    void setResultString(const std::string& text) { m_text = text; }
    void addToResultString(const std::string& text) { m_text += text; }

    RESULTTYPE getResultType() const { return m_resultType; }
    void setResultType(RESULTTYPE type) { m_resultType = type; }

    int getNumDataAnalyzed() const { return m_numDataAnalyzed; }
    void setNumDataAnalyzed(int count) { m_numDataAnalyzed = count; }

    std::vector<std::shared_ptr<kxPlotDecoration>>& plotDecorations() { return m_decorations; }
    const std::vector<std::shared_ptr<kxPlotDecoration>>& plotDecorations() const {
        return m_decorations;
    }

    // Success, with the result type back to none.
    void reset();

private:
    int m_error = Success;
    std::list<SpecialData>& m_data;
    ornGraphics::TwoDPoint<int> m_result;
    std::string m_text;
    RESULTTYPE m_resultType = Result_None;
    int m_numDataAnalyzed = 0;
    std::vector<std::shared_ptr<kxPlotDecoration>> m_decorations;
};

}  // namespace kxCore
