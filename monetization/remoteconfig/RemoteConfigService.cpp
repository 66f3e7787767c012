/*
 * Converts configuration values to and from text. Values are held as text and read strictly as a
 * whole number or a switch, and a text that does not fit gives nothing, which leaves the choice of
 * a fallback to the caller. In-app defaults go the other way, into text.
 */
#include "monetization/remoteconfig/RemoteConfigService.h"

#include <algorithm>
#include <charconv>

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, since the switch has no default case.
    return "";
}

const char* FetchStatusName(FetchStatus status) {
    switch (status) {
        case FetchStatus::Success: return "Success";
        case FetchStatus::Failure: return "Failure";
        case FetchStatus::Pending: return "Pending";
    }
    return "";
}

std::optional<int64_t> ConfigValue::LongValue() const {
    int64_t value = 0;
    const char* end = text_.data() + text_.size();
    const auto [rest, error] = std::from_chars(text_.data(), end, value);
    // The number must fill the whole text: "42" gives 42, "42s" stops short of the end, and a
    // number too large for 64 bits reports an error. Leading spaces and a plus sign fail as well.
    if (error != std::errc() || rest != end || text_.empty())
        return std::nullopt;
    return value;
}

std::optional<bool> ConfigValue::BooleanValue() const {
    std::string lower = text_;
    // The character goes in as unsigned because tolower is undefined for negative values other
    // than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* yes : {"1", "true", "t", "yes", "y", "on"})
        if (lower == yes)
            return true;
    for (const char* no : {"0", "false", "f", "no", "n", "off", ""})
        if (lower == no)
            return false;
    return std::nullopt;
}

std::string ConfigDefaultText(const ConfigDefault& value) {
    if (const auto* number = std::get_if<int64_t>(&value))
        return std::to_string(*number);
    // These spellings are ones BooleanValue reads back, so a switch survives being stored as text.
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? "true" : "false";
    return std::get<std::string>(value);
}
