/*
 * Gives the update messages their out-of-line destructors and the kind strings that each
 * constructor passes on to UpdateMessage, which copies it into its type.
 */
#include "tlCore/data/UpdateMessage.h"

namespace kxCore {

UpdateMessage::~UpdateMessage() = default;

AttrUpdateMessage::~AttrUpdateMessage() = default;
AttrGroupUpdateMessage::~AttrGroupUpdateMessage() = default;
DatasetUpdateMessage::~DatasetUpdateMessage() = default;
StationUpdateMessage::~StationUpdateMessage() = default;

// A function-local static, so the reference returned stays valid for the whole run and every call
// returns the same string.
const std::string& AttrUpdateMessage::kind() {
    static const std::string text("AttrUpdate");
    return text;
}

const std::string& AttrGroupUpdateMessage::kind() {
    static const std::string text("AttrGroupUpdate");
    return text;
}

const std::string& DatasetUpdateMessage::kind() {
    static const std::string text("DatasetUpdate");
    return text;
}

const std::string& StationUpdateMessage::kind() {
    static const std::string text("StationUpdate");
    return text;
}

}  // namespace kxCore
