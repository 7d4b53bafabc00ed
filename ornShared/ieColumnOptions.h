#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace ornShared {

// Something a caller may hang on a set of column options; copied through clone.
class ieColumnAttachment {
public:
    virtual ~ieColumnAttachment() = default;
    virtual std::unique_ptr<ieColumnAttachment> clone() const = 0;
};

// How columns of text are separated and parsed, and which data type each column carries.
class ieColumnOptions {
public:
    // Any number of delimiters may be selected at once.
    enum Column_Delim : unsigned int {
        Tab_Delim = 1,
        Comma_Delim = 16,
        Space_Delim = 256,
        Semicolon_Delim = 4096,
        Colon_Delim = 0x10000,
        Period_Delim = 0x100000
    };
    // Subclasses accept further option bits through isValidOption.
    enum Column_Option : unsigned int {
        Merge_Delims = 1,         // a run of consecutive delimiters counts as one
        Ignore_White_Space = 16,  // white space that is not a delimiter is dropped
        Trim_White_Space = 256    // leading white space of a line is skipped
    };

    static constexpr int Max_Num_Column_Delims = 6;
    static constexpr int Bad_Order_Index = -1;

    ieColumnOptions() = default;
    ieColumnOptions& operator=(const ieColumnOptions& other);
    virtual ~ieColumnOptions();

    // Every column choice becomes Bad_Order_Index.
    virtual bool setDefaultColumnChoices();
    // Subclasses select their default delimiters and options.
    virtual void setDefaultColumnOptions();

protected:
    virtual bool init();
    virtual bool isValidDelim(Column_Delim d) const;
    virtual bool isValidOption(Column_Option o) const;
    virtual void reset();

public:
    // A copy of the base-class part of this object.
    virtual std::unique_ptr<ieColumnOptions> clone() const;
    virtual std::shared_ptr<ieColumnOptions> cloneShared() const;

    int getMaxNumColumns() const { return static_cast<int>(m_columnChoices.size()); }

    bool setColumnDelim(Column_Delim d);
    bool unsetColumnDelim(Column_Delim d);
    bool getColumnDelim(Column_Delim d) const;

    bool setColumnOption(Column_Option o);
    bool unsetColumnOption(Column_Option o);
    bool getColumnOption(Column_Option o) const;

    // False for a column out of range; any data type is stored.
    bool setColumnChoice(int column, int dataType);
    bool setDefaultColumnChoice(int column);
    // Bad_Order_Index for a column out of range.
    int getColumnChoice(int column) const;

    // True when some data type is chosen by two or more columns.
    bool hasDuplicates() const;

    // Delimiter names: "Colon", "Comma", "Period", "Semicolon", "Space", "Tab".
    // The name is matched without regard to case.
    static bool getColumnDelim(const std::string& name, Column_Delim& d);
    static bool getColumnDelimString(Column_Delim d, std::string& name);
    static void enumerateColumnDelim(std::list<std::string>& names);

    unsigned int getColumnDelimMask() const { return m_delimMask; }
    unsigned int getColumnOptionMask() const { return m_optionMask; }
    const ieColumnAttachment* getAttachment() const { return m_attachment.get(); }

protected:
    ieColumnOptions(const ieColumnOptions& other);

    bool isValidOrderIndex(int i) const { return i >= 0 && i < getMaxNumColumns(); }
    // Makes n columns, each with no data type.
    void setMaxNumColumns(int n);
    void setAttachment(std::unique_ptr<ieColumnAttachment> attachment);

    std::unique_ptr<ieColumnAttachment> m_attachment;
    std::vector<int> m_columnChoices;
    unsigned int m_delimMask = 0;
    unsigned int m_optionMask = 0;
};

}  // namespace ornShared
