#pragma once

#include <boost/filesystem.hpp>

#include "ornShared/Path.h"
#include "ornShared/System.h"

namespace analysisTest {

// Points the program's temporary folder at a fresh folder of its own inside the
// private one for the life of the object, then puts the old one back and removes it.
class ScratchTempPath {
public:
    ScratchTempPath()
        : m_old(ornShared::System::instance().tempPath()),
          m_root(ornShared::System::privateTempFolder().get() /
                 boost::filesystem::unique_path("analysis-test-%%%%-%%%%-%%%%")) {
        boost::filesystem::create_directory(m_root);
        m_set = ornShared::System::instance().tempPath(ornShared::Path(m_root));
    }
    ~ScratchTempPath() {
        ornShared::System::instance().tempPath(m_old);
        boost::system::error_code ignored;
        boost::filesystem::remove_all(m_root, ignored);
    }
    ScratchTempPath(const ScratchTempPath&) = delete;
    ScratchTempPath& operator=(const ScratchTempPath&) = delete;

    bool ready() const { return m_set; }
    const boost::filesystem::path& root() const { return m_root; }
    boost::filesystem::path diagnostics() const { return m_root / "diagnostics"; }

private:
    ornShared::Path m_old;
    boost::filesystem::path m_root;
    bool m_set = false;
};

}  // namespace analysisTest
