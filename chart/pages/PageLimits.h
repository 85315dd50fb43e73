#pragma once
// The bounds every page uses for data sets, points and groups; one function each so a page never
// spells a limit twice. They are the control's own: a page refuses no value the control holds.

#include "ChartLimits.h"

namespace pages {

// Data sets, simple plots, group plots and pies: index 0..GetMaxDataSets()-1.
constexpr int GetMaxDataSets() {
    return chart::kSetCount;
}
// Points of one data set.
constexpr int GetMaxDataPoints() {
    return chart::kMaxPlotPoints;
}
// Groups of a group data set and slices of a pie: index 0..GetMaxGroups()-1.
constexpr int GetMaxGroups() {
    return chart::kGroupCount;
}

constexpr int ClampIndex(int index, int count) {
    return index < 0 ? 0 : (index >= count ? count - 1 : index);
}

} // namespace pages
