#pragma once

namespace ornGraphics {

// The plot symbol of a style. 11 is unused; 12 means no symbol.
enum Graphics_Symbol : int {
    Symbol_Open_Circle = 0,
    Symbol_Filled_Circle = 1,
    Symbol_Open_Square = 2,
    Symbol_Filled_Square = 3,
    Symbol_Open_Triangle = 4,
    Symbol_Filled_Triangle = 5,
    Symbol_Cross = 6,
    Symbol_X = 7,
    Symbol_Great_Circle = 8,
    Symbol_Horizontal_Line = 9,
    Symbol_Vertical_Line = 10,
    Symbol_None = 12
};

// A whole-number size: styles step through 0 to 10; ports draw 1 to 10 as
// widths 1 to 10 and 11 as width 1; 12 means no size.
enum Graphics_Size : int {
    Size_0 = 0,
    Size_1 = 1,
    Size_2 = 2,
    Size_3 = 3,
    Size_4 = 4,
    Size_5 = 5,
    Size_6 = 6,
    Size_7 = 7,
    Size_8 = 8,
    Size_9 = 9,
    Size_10 = 10,
    Size_11 = 11,
    Size_None = 12
};

// The line style as the ports draw it. Ports accept 0 to 7 only.
enum Graphics_Style : int {
    Style_Solid = 0,
    Style_Dashed = 1,
    Style_Dotted = 2,
    Style_Dash_Dot = 3,
    Style_No_Line = 4,
    Style_Fill_Only = 5,
    Style_Port_Default = 6,
    Style_Invalid = 7
};

// Which point of a text lies at its anchor.
enum Graphics_Text_Location : int {
    Text_Upper_Left = 0,
    Text_Lower_Left = 1,
    Text_Centre = 2,
    Text_Upper_Right = 3,
    Text_Lower_Right = 4,
    Text_File_Lower_Left = 5
};

// Which stored colour of a port a colour operation addresses.
enum Graphics_Color_Style : int { Color_Fill = 0, Color_Stroke = 1 };

}  // namespace ornGraphics
