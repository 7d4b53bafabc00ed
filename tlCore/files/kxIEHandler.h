#pragma once

#include "ornShared/IEHandler.h"
#include "tlCore/files/kxIEColumnOptions.h"

namespace kxCore {

// The delimiters and line buffer of the core's text writers, taken from their options.
class kxIEHandler : public ornShared::IEHandler {
public:
    explicit kxIEHandler(const kxIEColumnOptions& options);
    ~kxIEHandler() override;

    // Puts the handler's own state back; true.
    virtual bool init();

protected:
    int m_state = -1;
};

}  // namespace kxCore
