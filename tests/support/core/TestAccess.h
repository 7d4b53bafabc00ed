#pragma once

#include <functional>
#include <string>

#include "tlCore/data/AttrList.h"
#include "tlCore/files/FileManager.h"

namespace kxCore {

// The tests' way into the private parts of the core's classes, which name it
// a friend. Defined only here, so nothing of it ships with the library.
struct TestAccess {
    // Drops every subscription of kxMessageManager::instance().
    static void resetMessageManager();

    // Removes FileManager::instance()'s scratch file and forgets it and the temp path.
    static void resetFileManager();
    // Runs the body on a file manager of its own, destroyed afterwards.
    static void withFreshFileManager(const std::function<void(FileManager&)>& body);
    static const std::string& scratchFileName(const FileManager& manager) { return manager.m_scratchFileName; }
    static bool scratchFileMade(const FileManager& manager) { return manager.m_scratchFileMade; }

    static unsigned int compatibilityConvertIndexToMask(const AttrList& list, unsigned int index) {
        return list.compatibilityConvertIndexToMask(index);
    }
    static unsigned int compatibilityConvertMaskToIndex(const AttrList& list, unsigned int mask) {
        return list.compatibilityConvertMaskToIndex(mask);
    }
    static unsigned int compatibilityInsertAttribute(AttrList& list, unsigned int index, const std::string& label) {
        return list.compatibilityInsertAttribute(index, label);
    }
    static void addAttrToGroup(AttrList& list, const std::string& name, unsigned int mask) {
        list.addAttrToGroup(name, mask);
    }
};

}  // namespace kxCore
