#pragma once

// Dialog 950 "Examine Attributes": the attributes and groups of a dataset,
// created, destroyed and renamed at once.
namespace ExamineDataAttrIds {
constexpr int Dialog = 950;
constexpr int DatasetName = 926, AttributeCount = 927, GroupCount = 932;
constexpr int AttributeCountLabel = 6088, GroupCountLabel = 6089;
constexpr int AttributesBox = 6086, GroupsBox = 6087;
constexpr int Attributes = 1066, Groups = 1067;
constexpr int CreateAttribute = 515, DestroyAttribute = 516, ModifyAttributeLabel = 931;
constexpr int CreateGroup = 1068, DestroyGroup = 1070, ModifyGroupLabel = 1072;
}  // namespace ExamineDataAttrIds
