#include "Trevalinor/shell/TalvioMDIClient.h"

TTalvioMDIClient::TTalvioMDIClient(const std::string& startFile, owl::TModule* module)
    : owl::TMDIClient(module), StartFile(startFile) {}

TTalvioMDIClient::~TTalvioMDIClient() = default;

void TTalvioMDIClient::ChildActivated(owl::THandle) {}
