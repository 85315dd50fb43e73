/*
 * Enforces the size limits a chart's data sets must keep and writes the refusal texts.
 * SetValueCount counts one set's values, and ChartValueCount sums that count over every set.
 * CheckSetFits swaps a set's current count for the proposed one and compares the chart's totals
 * before and after. PointLimit and GroupLimit raise each ceiling to what a set already holds, so a
 * stored oversize set may keep or shrink its counts. Refusals throw InvalidCount or ChartTooLarge,
 * with counts grouped by thousands and the shared "unchanged" ending.
 */
#include "ChartLimits.h"

#include <algorithm>

namespace chart {

namespace {

const char* const kUnchanged = ": the call was refused and the chart is unchanged.";

} // namespace

ChartTooLarge::ChartTooLarge(const std::string& text) : std::length_error(text) {}

std::string GroupedCount(long long count) {
    // The magnitude is taken through unsigned negation, so the most negative long long does not
    // overflow.
    std::string digits = std::to_string(count < 0 ? -static_cast<unsigned long long>(count)
                                                  : static_cast<unsigned long long>(count));
    // Commas go in from the right, every three digits: 1234567 becomes "1234,567" and then
    // "1,234,567".
    for (std::size_t at = digits.size(); at > 3; at -= 3) {
        digits.insert(at - 3, 1, ',');
    }
    return count < 0 ? "-" + digits : digits;
}

long long SetValueCount(std::size_t xValues, std::size_t yValues, int groups) {
    // Capping each count one past the chart limit keeps x * groups within long long, and any
    // capped set already breaks the limit.
    const auto x = static_cast<long long>(std::min<std::size_t>(xValues, kMaxChartValues + 1));
    const auto y = static_cast<long long>(std::min<std::size_t>(yValues, kMaxChartValues + 1));
    // Groups below 1 count as 1: (100, 150, 2) gives 100 + max(150, 200) = 300, and (100, 50, 0)
    // gives 200.
    return x + std::max(y, x * std::max(groups, 1));
}

long long ChartValueCount(const CChartModel& model) {
    long long total = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kSetCount); ++i) {
        total +=
            SetValueCount(model.SDataXData[i].size(), model.SDataYData[i].size(), model.SDataNumGroups[i]);
    }
    return total;
}

long long PointLimit(std::size_t heldPoints) {
    return std::max<long long>(kMaxPlotPoints, static_cast<long long>(heldPoints));
}

int GroupLimit(int heldGroups) {
    return std::max(kGroupCount, heldGroups);
}

void CheckSetFits(const CChartModel& model, int set, std::size_t xValues, std::size_t yValues, int groups) {
    const auto i = static_cast<std::size_t>(set);
    // The new X value count is the set's new point count.
    CheckPointCount(model, set, static_cast<long long>(xValues));
    // A set an older control stored beyond the limits may keep its counts, or shrink them.
    if (groups < 0 || groups > GroupLimit(model.SDataNumGroups[i])) {
        // This call is reached only outside the allowed range, so it always throws: InvalidCount
        // when negative, ChartTooLarge otherwise.
        CheckGroupCount(groups, 0);
    }
    const long long before = ChartValueCount(model);
    // Only this set's contribution changes; the other sets keep their current counts.
    const long long total =
        before -
        SetValueCount(model.SDataXData[i].size(), model.SDataYData[i].size(), model.SDataNumGroups[i]) +
        SetValueCount(xValues, yValues, groups);
    // A chart an older control stored beyond the limit may still be changed, as long as it does not grow.
    if (total > kMaxChartValues && total > before) {
        throw ChartTooLarge("The chart would hold " + GroupedCount(total) + " values, more than the " +
                            GroupedCount(kMaxChartValues) + " a chart holds" + kUnchanged);
    }
}

void CheckPointCount(long long points) {
    if (points < 0) {
        throw InvalidCount(GroupedCount(points) + " is not a number of points" + kUnchanged);
    }
    if (points > kMaxPlotPoints) {
        throw ChartTooLarge("A data set holds at most " + GroupedCount(kMaxPlotPoints) + " points, not " +
                            GroupedCount(points) + kUnchanged);
    }
}

void CheckPointCount(const CChartModel& model, int set, long long points) {
    // A count up to the X values the set already holds passes unchecked: a set holding 12,000,000
    // X values may take 11,000,000 points.
    if (points < 0 || points > PointLimit(model.SDataXData[static_cast<std::size_t>(set)].size())) {
        CheckPointCount(points);
    }
}

void CheckGroupCount(long long groups, int least) {
    if (groups < least) {
        throw InvalidCount(GroupedCount(groups) + " is not a number of groups (" + std::to_string(least) +
                           " to " + std::to_string(kGroupCount) + ")" + kUnchanged);
    }
    if (groups > kGroupCount) {
        throw ChartTooLarge("A data set holds at most " + std::to_string(kGroupCount) + " groups, not " +
                            GroupedCount(groups) + kUnchanged);
    }
}

} // namespace chart
