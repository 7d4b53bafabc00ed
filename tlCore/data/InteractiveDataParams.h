#pragma once

#include <string>

#include "tlCore/data/DatasetId.h"

namespace kxCore {

// One datum picked with the mouse on a plot and where it should go. For a
// plane the azimuth and plunge are those of its pole; for a line its own.
class InteractiveDataParams {
public:
    InteractiveDataParams() = default;
    InteractiveDataParams(const InteractiveDataParams&) = default;
    InteractiveDataParams& operator=(const InteractiveDataParams&) = delete;

    int getAz() const { return m_az; }
    void setAz(int az) { m_az = az; }
    int getPl() const { return m_pl; }
    void setPl(int pl) { m_pl = pl; }
    bool getIsPlane() const { return m_isPlane; }
    void setIsPlane(bool isPlane) { m_isPlane = isPlane; }
    const std::string& getComment() const { return m_comment; }
    void setComment(const std::string& comment) { m_comment = comment; }
    // The target dataset's display name.
    const std::string& getDataset() const { return m_dataset; }
    void setDataset(const std::string& name) { m_dataset = name; }
    DatasetId datasetId() const { return m_datasetId; }
    void datasetId(const DatasetId& id) { m_datasetId = id; }

private:
    int m_az = -1;
    int m_pl = -1;
    std::string m_dataset;
    bool m_isPlane = true;
    std::string m_comment;
    DatasetId m_datasetId;
};

}  // namespace kxCore
