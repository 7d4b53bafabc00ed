#pragma once

#include <cstdint>
#include <string>

namespace kxCore {

// The comments of the data's token records, kept beside the records: most
// data have none, so a record holds the number of its comment's slot here
// rather than a pointer, and a million data without comments are 8 MB
// smaller. A slot's text belongs to the record that holds the slot, as a
// member would, and is reached without a lock; slots are handed out and
// taken back under one. The store lasts as long as the process.
class CommentStore {
public:
    using Slot = std::uint32_t;
    // The slot of no comment; add never hands it out.
    static constexpr Slot None = 0;

    // A slot holding a copy of the text.
    static Slot add(const std::string& text);
    // The text of a slot that add handed out and release has not taken back.
    static std::string& text(Slot slot);
    // Takes the slot back, and with it the memory of its text.
    static void release(Slot slot) noexcept;
};

}  // namespace kxCore
