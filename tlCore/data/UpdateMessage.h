#pragma once

#include <string>

#include "ornShared/Message.h"
#include "tlCore/data/DatasetId.h"

namespace kxCore {

// A change to one dataset, told to the windows that follow it. The kind
// string is what receivers subscribe to.
class UpdateMessage : public ornShared::Message {
public:
    UpdateMessage(const DatasetId& id, const std::string& type) : m_id(id), m_type(type) {}
    UpdateMessage(const UpdateMessage&) = default;
    UpdateMessage& operator=(const UpdateMessage&) = default;
    ~UpdateMessage() override;

    DatasetId& id() { return m_id; }
    const DatasetId& id() const { return m_id; }

private:
    const std::string& typeImpl() const override { return m_type; }

    DatasetId m_id;
    std::string m_type;
};

// The attributes of the dataset changed.
class AttrUpdateMessage : public UpdateMessage {
public:
    explicit AttrUpdateMessage(const DatasetId& id) : UpdateMessage(id, kind()) {}
    AttrUpdateMessage(const AttrUpdateMessage&) = default;
    ~AttrUpdateMessage() override;
    static const std::string& kind();
};

// The attribute groups of the dataset changed.
class AttrGroupUpdateMessage : public UpdateMessage {
public:
    explicit AttrGroupUpdateMessage(const DatasetId& id) : UpdateMessage(id, kind()) {}
    AttrGroupUpdateMessage(const AttrGroupUpdateMessage&) = default;
    ~AttrGroupUpdateMessage() override;
    static const std::string& kind();
};

// The dataset changed.
class DatasetUpdateMessage : public UpdateMessage {
public:
    explicit DatasetUpdateMessage(const DatasetId& id) : UpdateMessage(id, kind()) {}
    DatasetUpdateMessage(const DatasetUpdateMessage&) = default;
    ~DatasetUpdateMessage() override;
    static const std::string& kind();
};

// The stations of the dataset changed.
class StationUpdateMessage : public UpdateMessage {
public:
    explicit StationUpdateMessage(const DatasetId& id) : UpdateMessage(id, kind()) {}
    StationUpdateMessage(const StationUpdateMessage&) = default;
    ~StationUpdateMessage() override;
    static const std::string& kind();
};

}  // namespace kxCore
