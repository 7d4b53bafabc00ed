#pragma once

// Dialog 1030 "Choose Advanced Import/Export Options": the less common
// switches of the import and export column options.
namespace AdvIEOptIds {
constexpr int Dialog = 1030;
constexpr int AttributesNotLinked = 1033, SkipLeadingWhiteSpace = 1032, QueryNewAttribute = 1031;
constexpr int ExportRhr = 877, RakeAsEntered = 1034, RakeRhr = 1035, TrendPlungeWithRake = 1036;
constexpr int ExportAttributes = 1037, ExportAsList = 1038, ExportUnderHeadings = 1039;
constexpr int ImportGroup = 6107, ExportGroup = 6108;
}  // namespace AdvIEOptIds
