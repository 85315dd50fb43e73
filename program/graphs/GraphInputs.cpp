/*
 * Turns the texts of a graph window's input boxes into the numbers the propagation models take,
 * and formats a few texts the windows show: a trimmed box text, the height unit word and a power
 * in kilowatts.
 */
#include "GraphInputs.h"

#include "NumberText.h"
#include "UnitConversion.h"

#include <algorithm>
#include <cctype>

std::optional<ModelInputs> ModelInputsOf(const GraphInputs& inputs) {
    // An empty result from StrictNumber means the box does not hold a number, and the whole
    // conversion then gives nothing.
    const auto freq = numtext::StrictNumber(inputs.freq);
    const auto hb = numtext::StrictNumber(inputs.hb);
    const auto hm = numtext::StrictNumber(inputs.hm);
    // Every check refuses a value of 0 or less: such a box has not been checked either.
    if (!freq || !hb || !hm || *freq <= 0 || *hb <= 0 || *hm <= 0) {
        return std::nullopt;
    }
    // Heights follow the window's unit system: English heights go through EnglishToMetric, metric
    // ones pass unchanged.
    const auto metres = [&](double shown) {
        return inputs.english ? EnglishToMetric(shown, kMetresPerFoot) : shown;
    };
    ModelInputs numbers;
    numbers.f__mhz = *freq;
    numbers.h_b__meter = metres(*hb);
    numbers.h_m__meter = metres(*hm);
    numbers.area = ParseAreaType(inputs.area);
    numbers.city = ParseCitySize(inputs.city);
    // Percentages are read with Val, not StrictNumber, so no percentage box can refuse the
    // conversion.
    numbers.time__percent = numtext::Val(inputs.pctTime);
    numbers.location__percent = numtext::Val(inputs.pctLoc);
    return numbers;
}

std::string TrimBlanks(std::string_view text) {
    // Only the space character counts as a blank; tabs and line breaks stay.
    const auto first = text.find_first_not_of(' ');
    // Empty or all-space text gives an empty string.
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    // For "  ab " first is 2 and last is 3, so two characters from 2 give "ab".
    return std::string(text.substr(first, last - first + 1));
}

const char* HeightUnit(const GraphInputs& inputs) {
    return inputs.english ? "ft" : "m";
}

std::string KilowattText(double watts) {
    const double kilowatts = watts / 1000.0;
    // The pattern can print only the point for a small value, so the result is tested for a digit.
    const std::string text = numtext::Format(kilowatts, "###.##");
    const bool hasDigit =
        std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
    return hasDigit ? text : numtext::ShortestText(kilowatts);
}
