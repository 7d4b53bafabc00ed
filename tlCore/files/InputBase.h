#pragma once

namespace kxCore {

// The root of the data-file readers. Readers hold a stream they do not own,
// so they are never copied.
class InputBase {
public:
    virtual ~InputBase();

    InputBase(const InputBase&) = delete;
    InputBase& operator=(const InputBase&) = delete;

protected:
    InputBase() = default;
};

}  // namespace kxCore
