/*
 * Declares the solver settings and the strategy enum. The bounds and sizes are stored as given,
 * with no check of the bounds against D. Only the strategy setter validates its input.
 */
#pragma once

#include <list>
#include <string>
#include <vector>

namespace ornShared {

// Values 0 to 4 also index the strategy names, so new members need a matching name.
enum DESTRATEGY { Strategy_1 = 0, Strategy_2, Strategy_3, Strategy_4, Strategy_5 };

// Settings of the differential-evolution solver used by the least-squares fits.
class DESolverParams {
public:
    // The strategy starts as the first one and log-file generation starts off.
    DESolverParams(const std::vector<float>& lower, const std::vector<float>& upper, int D,
                   int maxIterations, int NP, float F, float crossoverRate);

    const std::vector<float>& getLowerBounds() const { return m_lower; }
    const std::vector<float>& getUpperBounds() const { return m_upper; }

    int getMaxIterations() const { return m_maxIterations; }
    int getD() const { return m_D; }
    int getNP() const { return m_NP; }
    DESTRATEGY getDEStrategy() const { return m_strategy; }
    float getF() const { return m_F; }
    float getCR() const { return m_CR; }
    bool getGenerateLogFile() const { return m_generateLogFile; }

    void setMaxIterations(int value) { m_maxIterations = value; }
    void setD(int value) { m_D = value; }
    void setNP(int value) { m_NP = value; }
    void setF(float value) { m_F = value; }
    void setCR(float value) { m_CR = value; }
    void setGenerateLogFile(bool value) { m_generateLogFile = value; }
    // Values outside 0-4 select the first strategy.
    void setDEStrategy(DESTRATEGY strategy);

    std::string getDEStrategyString(DESTRATEGY strategy) const;
    void getDEStrategyStrings(std::list<std::string>& names) const;

private:
    // Per-dimension bounds, copied as given.
    std::vector<float> m_lower;
    std::vector<float> m_upper;
    int m_maxIterations;
    int m_D;
    int m_NP;
    // Kept within 0-4 by setDEStrategy.
    DESTRATEGY m_strategy = Strategy_1;
    float m_F;
    float m_CR;
    bool m_generateLogFile = false;
};

}  // namespace ornShared
