#pragma once

// TTalvioMDIClient: the program's MDI client, which owns every menu command
// that the active child does not handle. The window base tells it when a
// child becomes active (ChildActivated).

#include <string>

#include "platform/owl/MDIClient.h"

class TTalvioMDIClient : public owl::TMDIClient {
public:
    explicit TTalvioMDIClient(const std::string& startFile = "", owl::TModule* module = nullptr);
    ~TTalvioMDIClient() override;

    // The child with this handle became the active MDI child.
    virtual void ChildActivated(owl::THandle child);

protected:
    std::string StartFile;
};
