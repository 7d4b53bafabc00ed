/*
 * Names the core's error conditions as negative int constants from -1 down to -67. Each named code
 * has a message in the table that ErrorManager.cpp registers, and reportError looks that message
 * up by the code. Lowest_Nonfatal marks the bound below the last named code.
 */
#pragma once

// The codes of the central error table (ErrorManager.cpp holds their texts).
// Operations of the core return or throw these as plain ints: use the names,
// never the bare numbers.
namespace kxCore::Error_Code {

constexpr int Invalid_Dip = -1;
constexpr int Invalid_Dip_Direction = -2;
constexpr int Invalid_Rake = -3;
constexpr int Invalid_Rake_Direction = -4;
constexpr int Invalid_Strike = -5;
constexpr int Bad_Input_Value = -6;
constexpr int File_Writing = -7;
constexpr int Unhandled_Save = -8;
constexpr int File_Reading = -9;
constexpr int Unhandled_Read = -10;
constexpr int Parser_Initialization = -11;
constexpr int Missing_Input_Value = -12;
constexpr int End_Of_Input = -13;
constexpr int Bad_Input_File = -14;
constexpr int Emitter_Initialization = -15;
constexpr int Dataset_Creation = -16;
constexpr int Bad_Plunge = -17;
constexpr int Null_Input_Line = -18;
constexpr int Too_Many_Input_Values = -19;
constexpr int Bad_Trend_Plunge = -20;
constexpr int Null_Input_Values = -21;
constexpr int Plot_Generation = -22;
constexpr int Too_Many_Datasets = -23;
constexpr int Rotation_Failed = -24;
constexpr int Attribute_Label_Too_Long = -25;
constexpr int Too_Many_Attributes = -26;
constexpr int Empty_Attribute_Label = -27;
constexpr int Attribute_Index_Range = -28;
constexpr int Duplicate_Attribute_Label = -29;
constexpr int Report_Buffer_Exceeded = -30;
constexpr int Unsupported_Format = -31;
constexpr int Too_Few_Data = -32;
constexpr int Too_Many_Objects = -33;
constexpr int Mixed_Object_Types = -34;
constexpr int Rake_With_Trend_Plunge = -35;
constexpr int Attribute_Not_Available = -36;
constexpr int Data_Insertion = -37;
constexpr int Bad_Fault_Data = -38;
constexpr int Bad_Line_Data = -39;
constexpr int Bad_Plane_Data = -40;
constexpr int Data_Modification = -41;
constexpr int Bad_Trend = -42;
constexpr int Bad_Slip_Direction = -43;
constexpr int Too_Many_Groups = -44;
constexpr int Empty_Group_Name = -45;
constexpr int Duplicate_Group_Name = -46;
constexpr int Unknown_Group_Name = -47;
constexpr int Invalid_Dataset_Id = -48;
constexpr int No_Data_Fit_Criteria = -49;
constexpr int Deprecated_Format = -50;
constexpr int Bad_Location = -51;
constexpr int No_Intersection = -52;
constexpr int Line_Intersection = -53;
constexpr int Analyzer_Failure = -54;
constexpr int UStage_Axes = -55;
// No code is named -57 or -58, so the numbers are not contiguous, and a loop over the range meets
// values with no name.
constexpr int Mineral_Definition = -56;
constexpr int Bad_FaultKin_Format = -59;
constexpr int Bad_Stereonet_Format = -60;
constexpr int File_Preview = -61;
constexpr int Bad_Measured_Depth = -62;
constexpr int Bad_Well_Azimuth = -63;
constexpr int Bad_Well_Plunge = -64;
constexpr int Bad_Magnitude = -65;
constexpr int Bad_ShaleBin_Format = -66;
// Lowest_Nonfatal is defined one below this code, so a new code given -68 would take the same
// value as that bound.
constexpr int Unknown_Internal = -67;

// Codes below this one are not in the table and stop an import.
constexpr int Lowest_Nonfatal = -68;

}  // namespace kxCore::Error_Code
