#pragma once

// Dialog 300 "Define Custom Format": the delimiters, parsing options and
// column kinds of column text, with a preview of the first lines.
namespace CustomFormatIds {
constexpr int Dialog = 300;
constexpr int SourceName = 301, PreviewError = 302, Preview = 10;
// The kinds of columns 1 to 12, in column order.
constexpr int Column1 = 306, Column2 = 307, Column3 = 308, Column4 = 309, Column5 = 310,
              Column6 = 311, Column7 = 312, Column8 = 318, Column9 = 319, Column10 = 320,
              Column11 = 321, Column12 = 322;
constexpr int ColumnCount = 12;
constexpr int Columns[ColumnCount] = {Column1, Column2, Column3, Column4,  Column5,  Column6,
                                      Column7, Column8, Column9, Column10, Column11, Column12};
// Import options.
constexpr int MergeDelimiters = 327, SkipWhiteSpace = 315, QueryNewAttribute = 1031,
              SuppressErrors = 314;
// Export options.
constexpr int ExportRhr = 877, ExportAttributes = 1037, ExportAsList = 1038,
              ExportUnderHeadings = 1039, ExportDelimiter = 335;
// Import delimiters.
constexpr int Tab = 329, Space = 328, Comma = 330, Colon = 331, Semicolon = 332, Period = 333;
constexpr int AdvancedOptions = 317;
constexpr int OptionsGroup = 6032, DelimitersGroup = 6031, ColumnsGroup = 6035;
}  // namespace CustomFormatIds
