#pragma once

#include <memory>

namespace kxCore {

class GeoData;

// Reads or writes one real-valued field of a data item's stored record. The
// readers do not test presence: an absent value reads as No_Value. The
// writers change the record only; the item's texts are not regenerated. An
// empty pointer reads No_Value and takes no write.
struct GetCore {
    GetCore() = default;
    GetCore(const GetCore&) = default;
    GetCore& operator=(const GetCore&) = default;
    virtual ~GetCore() = default;

    virtual void operator()(std::shared_ptr<GeoData> item, double value) const = 0;
    virtual double operator()(std::shared_ptr<GeoData> item) const = 0;
};

struct GetX : GetCore {
    void operator()(std::shared_ptr<GeoData> item, double value) const override;
    double operator()(std::shared_ptr<GeoData> item) const override;
};

struct GetY : GetCore {
    void operator()(std::shared_ptr<GeoData> item, double value) const override;
    double operator()(std::shared_ptr<GeoData> item) const override;
};

struct GetZ : GetCore {
    void operator()(std::shared_ptr<GeoData> item, double value) const override;
    double operator()(std::shared_ptr<GeoData> item) const override;
};

struct GetMD : GetCore {
    void operator()(std::shared_ptr<GeoData> item, double value) const override;
    double operator()(std::shared_ptr<GeoData> item) const override;
};

}  // namespace kxCore
