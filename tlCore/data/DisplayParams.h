#pragma once

namespace kxCore {

// The setting every window shares: ask before closing.
class DisplayParams {
public:
    DisplayParams();
    DisplayParams(const DisplayParams& other);
    DisplayParams& operator=(const DisplayParams& other);
    ~DisplayParams();

    bool getQueryOnClose() const { return m_queryOnClose; }
    void setQueryOnClose(bool query) { m_queryOnClose = query; }

protected:
    bool operator==(const DisplayParams& other) const;
    void init();

private:
    bool m_queryOnClose;
};

}  // namespace kxCore
