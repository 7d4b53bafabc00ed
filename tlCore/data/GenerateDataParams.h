/*
 * Two value types carry the generator's settings: the distribution parameters sit inside the
 * general ones and are reached through distParams, mutably on a non-const object. Both copy member
 * by member, and the defaults describe 100 random lines seeded at azimuth 0, plunge 45.
 */
#pragma once

namespace kxCore {

// The seed orientation and the concentration of a Fisher distribution.
class GenerateDistParams {
public:
    GenerateDistParams() = default;
    // No range check: the seed angles and the concentration are stored as given.
    GenerateDistParams(int seedAz, int seedPl, float distParam)
        : m_seedAz(seedAz), m_seedPl(seedPl), m_distParam(distParam) {}
    GenerateDistParams(const GenerateDistParams&) = default;
    GenerateDistParams& operator=(const GenerateDistParams&) = default;

    void getSeed(int& az, int& pl) const {
        az = m_seedAz;
        pl = m_seedPl;
    }
    void setSeed(int az, int pl) {
        m_seedAz = az;
        m_seedPl = pl;
    }
    float getDistParam() const { return m_distParam; }
    void setDistParam(float value) { m_distParam = value; }

private:
    int m_seedAz = 0;
    int m_seedPl = 45;
    // Default concentration 40; by the usual Fisher convention, larger values mean tighter
    // clusters.
    float m_distParam = 40.0f;
};

// The settings of the synthetic-data generator.
class GenerateDataParams {
public:
    enum GENERATEDATADIST : int { Random_Dist = 0, Fisher_Dist = 1 };

    // Default construction leaves newDataset true, as the full constructor does.
    GenerateDataParams() = default;
    // At least one datum is asked for: a count below 1 becomes 1.
    GenerateDataParams(const GenerateDistParams& dist, bool lines, bool planes, int count,
                       bool spare, GENERATEDATADIST distribution)
        : m_dist(dist),
          m_lines(lines),
          m_planes(planes),
          m_count(count > 0 ? count : 1),
          m_spare(spare),
          m_newDataset(true),
          m_distribution(distribution) {}
    GenerateDataParams(const GenerateDataParams&) = default;
    GenerateDataParams& operator=(const GenerateDataParams&) = default;

    const GenerateDistParams& distParams() const { return m_dist; }
    // Mutable access lets a caller change the seed or the concentration in place.
    GenerateDistParams& distParams() { return m_dist; }
    bool lines() const { return m_lines; }
    void lines(bool value) { m_lines = value; }
    // Planes are made when this is set, lines otherwise.
    bool planes() const { return m_planes; }
    // lines and planes are separate flags; nothing here keeps them exclusive.
    void planes(bool value) { m_planes = value; }
    int count() const { return m_count; }
    // Unlike the constructor, this setter does not raise counts below 1; count(0) stores 0.
    void count(int value) { m_count = value; }
    bool spare() const { return m_spare; }
    void spare(bool value) { m_spare = value; }
    bool newDataset() const { return m_newDataset; }
    void newDataset(bool value) { m_newDataset = value; }
    GENERATEDATADIST distribution() const { return m_distribution; }
    void distribution(GENERATEDATADIST value) { m_distribution = value; }

private:
    GenerateDistParams m_dist;
    bool m_lines = true;
    bool m_planes = false;
    int m_count = 100;
    bool m_spare = true;
    bool m_newDataset = true;
    GENERATEDATADIST m_distribution = Random_Dist;
};

}  // namespace kxCore
