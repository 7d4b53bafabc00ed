#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tlCore/analysis/AnalyzeAlgoParams.h"
#include "tlCore/analysis/AnalyzeType.h"
#include "tlCore/data/GDTypeCollector.h"

namespace kxCore {

class GeoData;

// What to analyse and how: the caller's list of data (referred to, not
// owned), the kinds of data to take from it, the analysis type with the
// settings of its algorithm (owned), and where the results go (a plot, a
// file, the display) with the label that marks them. The analyses read these
// and never change them.
class AnalyzeParams {
public:
    using DataList = std::vector<std::shared_ptr<GeoData>>;

    // Keeps a reference to data, which must outlive the parameters. The
    // analysis type is Fisher and every flag off until the caller sets them.
    explicit AnalyzeParams(DataList& data);
    // The copy refers to the same data list and owns a copy of the algorithm
    // settings.
    AnalyzeParams(const AnalyzeParams& other);
    // Copies the data (into this object's own list), the data types and the
    // selected-data flag, and marks the algorithm settings for renewal: the
    // next initializeAnalyzeAlgoParams replaces them. The analysis type,
    // export settings and label stay.
    AnalyzeParams& operator=(const AnalyzeParams& other);
    // Virtual: the fault parameters derive from these.
    virtual ~AnalyzeParams();

    // The sigma axes a fault analysis is to compute; none here.
    virtual bool getComputeSig1() const { return false; }
    virtual bool getComputeSig2() const { return false; }
    virtual bool getComputeSig3() const { return false; }

    const DataList& getAnalyzeData() const { return m_data; }
    // Replaces the contents of the referenced list with a copy of list.
    void setDataList(const DataList& list);

    bool getAnalyzeSelectedData() const { return m_analyzeSelectedData; }
    void setAnalyzeSelectedData(bool selected) { m_analyzeSelectedData = selected; }
    Analyze_Type getAnalyzeType() const { return m_analyzeType; }
    void setAnalyzeType(Analyze_Type type) { m_analyzeType = type; }
    const std::string& getExportFileName() const { return m_exportFileName; }
    // A null name is the empty one.
    void setExportFileName(const char* name) { m_exportFileName = name ? name : ""; }
    bool getAnalyzeAll() const { return m_analyzeAll; }
    void setAnalyzeAll(bool all) { m_analyzeAll = all; }

    GDTypeCollector& types() { return m_types; }
    const GDTypeCollector& types() const { return m_types; }

    bool getExportToPlot() const { return m_exportToPlot; }
    void setExportToPlot(bool on) { m_exportToPlot = on; }
    bool getExportToFile() const { return m_exportToFile; }
    void setExportToFile(bool on) { m_exportToFile = on; }
    bool getExportToDisplay() const { return m_exportToDisplay; }
    void setExportToDisplay(bool on) { m_exportToDisplay = on; }

    // Null when none are held.
    const AnalyzeAlgoParams* getAnalyzeAlgoParams() const { return m_algoParams.get(); }
    AnalyzeAlgoParams* getAnalyzeAlgoParams() { return m_algoParams.get(); }
    // Makes sure the held settings are those of type: keeps settings that are
    // current and of that type (or current and absent), otherwise replaces them
    // with the type's defaults. False, holding none, for a type without
    // settings (PT axes, the best fits, reserved or unknown values) or when
    // they cannot be made.
    bool initializeAnalyzeAlgoParams(Analyze_Type type);

    const std::string& getResultLabel() const { return m_resultLabel; }
    void setResultLabel(const std::string& label) { m_resultLabel = label; }

private:
    DataList& m_data;
    bool m_analyzeSelectedData = false;
    Analyze_Type m_analyzeType = Analyze_Fisher;
    std::string m_exportFileName;
    bool m_analyzeAll = false;
    GDTypeCollector m_types;
    bool m_exportToPlot = false;
    bool m_exportToFile = false;
    bool m_exportToDisplay = false;
    std::unique_ptr<AnalyzeAlgoParams> m_algoParams;
    bool m_algoParamsInitialized = false;
    std::string m_resultLabel;
};

}  // namespace kxCore
