#pragma once

// Dialog 3175 "Orientation Bias Compensation" (its controls also fill the
// right half of the Fisher options, 4024) and dialog 3110 "Orientation Bias
// (Terzaghi) Correction", which asks for one entry of the complex list.
namespace CompensateDataIds {
constexpr int Dialog = 3175, AddDialog = 3110;
// The uniform sampling orientation (both dialogs).
constexpr int Azimuth = 3116, Plunge = 3117, MaxAngleSlider = 3114, MaxAngle = 3115;
// The choice of compensation and the complex list (3175).
constexpr int NoBias = 3111, UniformBias = 3112, ComplexBias = 3113, ByStation = 3129,
              ByAttribute = 3174, LabelPrompt = 3122, Labels = 3123, EntryAzimuth = 3120,
              EntryPlunge = 3121, EntryMaxAngle = 3119, Add = 3124, Delete = 3125, Update = 3126,
              Load = 3127, Save = 3128, Group = 6184;
// 3110: the prompt (3122) and the label combo (3123) share the list's ids.
constexpr int AddGroup = 6178, AddMaxAngleLabel = 6181, AddHint = 6182;
}  // namespace CompensateDataIds
