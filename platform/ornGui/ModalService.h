#pragma once

#include <string>

#include <boost/any.hpp>

#include "platform/ornGui/BaseService.h"

namespace ornGui {

// A service that blocks until the user has answered. Services are made by
// key through ModalServiceFactory and used once: set up, execute, release.
class ModalService : public BaseService {
public:
    ~ModalService() override;

    // The window that owns the service while it runs; what the holder may
    // contain is the implementation's business.
    void owner(const boost::any& window) { ownerImpl(window); }
    // Blocks until the user answers; returns the answer code (Answer_Code).
    unsigned execute() { return executeImpl(); }
    // "Buttons" and "Icon" are understood here (values by name, see
    // ServiceTypes.h) and end in buttons() and icon(); every other key goes to
    // the implementation. True when the parameter was taken.
    bool parameter(const std::string& key, const std::string& value);

protected:
    ModalService() = default;
    ModalService(const ModalService&) = default;
    ModalService& operator=(const ModalService&) = default;

private:
    virtual void ownerImpl(const boost::any& window);
    virtual unsigned executeImpl() = 0;
    // Refuses every key.
    virtual bool parameterImpl(const std::string& key, const std::string& value);
};

}  // namespace ornGui
