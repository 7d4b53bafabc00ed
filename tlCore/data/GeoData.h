#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "tlCore/data/AttributeObject.h"
#include "tlCore/data/DatasetId.h"
#include "tlCore/data/GeoDataId.h"
#include "tlCore/data/LightweightDataStruct.h"
#include "tlCore/data/LightweightTokenStruct.h"

namespace kxCore {

class DataStruct;
class TokenStruct;

// One measured or derived orientation with everything attached to it: its
// typed attributes, its id, its numeric record and its text tokens, which it
// keeps in step with the record. The concrete kinds fix the records' kinds.
// The comment bit and length of the numeric record always match the token
// record's comment. The concrete kinds hold both records inside the datum
// itself, so a datum is one block of memory.
class GeoData : public AttributeObject {
public:
    ~GeoData() override;
    GeoData& operator=(const GeoData&) = delete;

    // The records, typed as the concrete kind's in the subclasses; null only
    // after reset().
    virtual const LightweightDataStruct* data() const = 0;
    virtual LightweightDataStruct* data() = 0;
    // Rewrites the token texts from the numeric record.
    virtual void generateTokenValues() = 0;
    // Replaces the datum's values with the two records' (the type with the
    // numeric record's).
    virtual void modifyValues(const DataStruct& values, const TokenStruct& tokens) = 0;
    virtual const GeoData& reference() const = 0;
    virtual GeoData& reference() = 0;
    virtual const LightweightTokenStruct* tokens() const = 0;
    virtual LightweightTokenStruct* tokens() = 0;
    virtual bool isSpecial() const { return false; }
    // Copies have the bad id: the dataset that receives one numbers it.
    virtual std::unique_ptr<GeoData> clone() const = 0;
    virtual std::shared_ptr<GeoData> cloneShared() const = 0;

    const GeoDataId& id() const { return m_id; }
    void id(const GeoDataId& id) { m_id = id; }
    const DatasetId dataset() const { return DatasetId(m_id.dataset()); }
    // Keeps the index.
    void dataset(DatasetId dataset) { m_id.dataset(dataset.value()); }

    void get(DataStruct& out) const;
    void get(TokenStruct& out) const;
    // The token record takes the comment (cut to the file limit; an empty text
    // removes it) and the numeric record's comment bit and length follow.
    void setComment(const std::string& text);
    // No attributes, the bad id, and both records emptied.
    void setNull();

protected:
    GeoData() = default;
    // Copies the attributes; the kind copies its records; the id stays bad.
    GeoData(const GeoData& other);

    // No attributes, the bad id, and no records: both are emptied and data()
    // and tokens() answer null until modifyValues gives the datum new ones.
    void reset();
    // The numeric record's comment bit and length from the token record.
    void syncCommentSize();
    // Each listed text from the numeric record: the number when the record
    // has it, otherwise empty.
    void generateTexts(std::initializer_list<LightweightTokenStruct::Text> which);

    // False only after reset().
    bool m_hasRecords = true;

private:
    GeoDataId m_id;
};

}  // namespace kxCore
