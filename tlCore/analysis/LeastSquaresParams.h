#pragma once

#include <memory>

#include "ornShared/Cloneable.h"
#include "ornShared/DESolverParams.h"
#include "tlCore/analysis/AnalyzeAlgoParams.h"

namespace kxCore {

// Settings of the least-squares axis: which search to run (the
// differential-evolution solver, or the 2-degree grid) and the solver's
// settings, which it owns. The axial flag and the patch search are kept for
// the dialog.
class LeastSquaresParams : public ornShared::Cloneable<LeastSquaresParams, AnalyzeAlgoParams> {
public:
    // The solver searches azimuth 0-360 and plunge 0-90: 40 members, 1000
    // generations, scale factor 0.6, crossover rate 0.3.
    LeastSquaresParams();
    // The copy owns a copy of the solver settings.
    LeastSquaresParams(const LeastSquaresParams& other);
    LeastSquaresParams& operator=(const LeastSquaresParams& other);
    ~LeastSquaresParams() override;

    Analyze_Type getType() const override { return Analyze_Least_Squares; }

    bool axialData() const { return m_axialData; }
    void axialData(bool axial) { m_axialData = axial; }
    bool getUseBruteForce() const { return m_useBruteForce; }
    void setUseBruteForce(bool use) { m_useBruteForce = use; }
    bool getUseDESearch() const { return m_useDESearch; }
    void setUseDESearch(bool use) { m_useDESearch = use; }
    bool getUsePatchSearch() const { return m_usePatchSearch; }
    void setUsePatchSearch(bool use) { m_usePatchSearch = use; }

    // Null only in a copy of settings that held none.
    const ornShared::DESolverParams* getDESolverParams() const { return m_solver.get(); }
    ornShared::DESolverParams* getDESolverParams() { return m_solver.get(); }

private:
    bool m_axialData = false;
    bool m_useBruteForce = false;
    bool m_useDESearch = true;
    bool m_usePatchSearch = false;
    std::unique_ptr<ornShared::DESolverParams> m_solver;
};

}  // namespace kxCore
