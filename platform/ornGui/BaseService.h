#pragma once

#include "platform/ornGui/ServiceTypes.h"

namespace ornGui {

// The common root of the modal services: the choice of buttons and icon.
// A service that has neither keeps the defaults, which ignore the request.
class BaseService {
public:
    virtual ~BaseService();

    void buttons(Button_Type type) { buttonsImpl(type); }
    void icon(Icon_Type type) { iconImpl(type); }

protected:
    BaseService() = default;
    BaseService(const BaseService&) = default;
    BaseService& operator=(const BaseService&) = default;

private:
    virtual void buttonsImpl(Button_Type type);
    virtual void iconImpl(Icon_Type type);
};

}  // namespace ornGui
