#pragma once

namespace ornShared {

// Delimiter characters and line sizes of column text.
class ornIEConstants {
public:
    static constexpr unsigned Max_Line_Size = 255;
    // The size of every line buffer; a line holds at most Max_Long_Line_Size - 2 characters.
    static constexpr unsigned Max_Long_Line_Size = 512;

    static constexpr char Tab_Delim_Char = '\t';
    static constexpr char Space_Delim_Char = ' ';
    static constexpr char Comma_Delim_Char = ',';
    static constexpr char Period_Delim_Char = '.';
    static constexpr char Colon_Delim_Char = ':';
    static constexpr char Semicolon_Delim_Char = ';';
    static constexpr char Comment_Delim_Char = '%';
    static constexpr char Comment_Delim_Char_2 = '#';
    static constexpr char Null_Delim_Char = '\0';

    // The same characters as one-character texts, for writers.
    static constexpr const char* Tab_Delim_Char_Pointer = "\t";
    static constexpr const char* Space_Delim_Char_Pointer = " ";
    static constexpr const char* Comma_Delim_Char_Pointer = ",";
    static constexpr const char* Period_Delim_Char_Pointer = ".";
    static constexpr const char* Colon_Delim_Char_Pointer = ":";
    static constexpr const char* Semicolon_Delim_Char_Pointer = ";";
    static constexpr const char* Comment_Delim_Char_Pointer = "%";
    static constexpr const char* Comment_Delim_Char_2_Pointer = "#";
    static constexpr const char* Null_Delim_Char_Pointer = "";
};

}  // namespace ornShared
