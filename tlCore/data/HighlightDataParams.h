/*
 * Holds two yes-or-no choices for highlighting data, whether to use all displays and whether to
 * create a new dataset, both on by default.
 */
#pragma once

namespace kxCore {

// The choices of the highlight-data tool.
class HighlightDataParams {
public:
    HighlightDataParams() = default;

    bool getUseAllDisplays() const { return m_useAllDisplays; }
    void setUseAllDisplays(bool use) { m_useAllDisplays = use; }
    bool getCreateNewDataset() const { return m_createNewDataset; }
    void setCreateNewDataset(bool create) { m_createNewDataset = create; }

private:
    bool m_useAllDisplays = true;
    bool m_createNewDataset = true;
};

}  // namespace kxCore
