/*
 * Reads service settings from JSON in layers: Services::Load applies the shipped file, then the
 * install's own, and each goes through ReadServiceSettings. Keys a file leaves out keep the value
 * of the layer before, or the struct's default. The field readers signal a bad value by throwing,
 * and ReadServiceSettings turns that into an error text and leaves the caller's settings as they
 * were.
 */
#include "monetization/services/ServiceSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "monetization/services/HttpAddress.h"

namespace {

using nlohmann::json;

constexpr const char* kShippedFile = "services/services.json";
constexpr const char* kInstallFile = "services.json";

// Compares exactly, case included, with the names AdFormatName gives; an unknown name gives
// nullopt, which ReadNetwork turns into an error.
std::optional<AdFormat> FormatNamed(std::string_view name) {
    for (AdFormat format : kAdFormats)
        if (AdFormatName(format) == name)
            return format;
    return std::nullopt;
}

// Each reader throws std::runtime_error naming the field's path on a value of the wrong kind.
template <class T>
void Take(const json& object, const char* key, T& out, const std::string& path) {
    // An absent key is no error: `out` keeps what it had, which is what lets one file overlay
    // another.
    if (!object.contains(key))
        return;
    try {
        out = object.at(key).get<T>();
    } catch (const json::exception&) {
        // The JSON library's exception is turned into a runtime_error, the type
        // ReadServiceSettings catches around its readers.
        throw std::runtime_error(path + key + ": expected " +
                                 (std::is_same_v<T, std::string> ? "a text"
                                  : std::is_same_v<T, bool>      ? "true or false"
                                                                 : "a number"));
    }
}

void ReadSimulation(const json& object, AdFormatSimulation& simulation, const std::string& path) {
    Take(object, "fill", simulation.fill, path);
    Take(object, "failure", simulation.failure, path);
    Take(object, "displayFailure", simulation.displayFailure, path);
    Take(object, "latencyMin", simulation.latencyMin, path);
    Take(object, "latencyMax", simulation.latencyMax, path);
    Take(object, "valueMicros", simulation.valueMicros, path);
    // Checked after the overlay, so a share kept from an earlier layer is tested too. Both ends
    // are allowed: 0 and 1 pass, 1.2 is refused.
    for (double share : {simulation.fill, simulation.failure, simulation.displayFailure})
        if (share < 0.0 || share > 1.0)
            throw std::runtime_error(path + ": shares must be between 0 and 1");
    // Compared as a pair after both are read: a file that sets just latencyMin to 2 over the
    // default latencyMax of 1 is refused.
    if (simulation.latencyMin < 0.0f || simulation.latencyMax < simulation.latencyMin)
        throw std::runtime_error(path + ": expected 0 <= latencyMin <= latencyMax");
}

void ReadNetwork(const json& object, AdNetworkSettings& network, const std::string& path) {
    if (!object.is_object())
        throw std::runtime_error(path + ": expected an object");
    Take(object, "sdkKey", network.sdkKey, path);
    Take(object, "testDeviceId", network.testDeviceId, path);
    Take(object, "currency", network.currency, path);
    // Walks an object keyed by ad format name and hands `read` the format, its value and the path
    // for messages. One unknown name refuses the whole file.
    const auto formatsOf = [&](const char* key, auto&& read) {
        if (!object.contains(key))
            return;
        for (const auto& [name, value] : object.at(key).items()) {
            const auto format = FormatNamed(name);
            if (!format)
                throw std::runtime_error(path + key + "." + name + ": not an ad format");
            read(*format, value, path + key + "." + name);
        }
    };
    formatsOf("adUnits", [&](AdFormat format, const json& value, const std::string& where) {
        if (!value.is_string())
            throw std::runtime_error(where + ": expected a text");
        network.adUnitIds[static_cast<size_t>(format)] = value.get<std::string>();
    });
    // Simulation returns a reference into the network being filled, so a format entry that sets
    // one field keeps that format's others.
    formatsOf("formats", [&](AdFormat format, const json& value, const std::string& where) {
        ReadSimulation(value, network.Simulation(format), where);
    });
}

// Nullopt means the file could not be opened; an empty file gives an empty text instead, which
// then fails to parse and is reported.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A file that cannot be opened is skipped silently, because the install's file is optional. One
// that opens but is refused is logged with its path, and loading goes on.
void LoadFile(const std::filesystem::path& path, ServiceSettings& settings) {
    const auto text = ReadFile(path);
    if (!text)
        return;
    std::string error;
    if (!ReadServiceSettings(*text, settings, error))
        engine::Log::Error(path.string() + ": " + error);
}

}  // namespace

std::string Masked(std::string_view secret) {
    if (secret.empty())
        return "(none)";
    // Short secrets show none of their characters, as four would give away half or more: 8
    // characters give "…(8 characters)", while 9 show the first four.
    const size_t shown = secret.size() > 8 ? 4 : 0;
    return std::string(secret.substr(0, shown)) + "\xE2\x80\xA6(" + std::to_string(secret.size()) +
           " characters)";
}

bool ReadServiceSettings(std::string_view text, ServiceSettings& settings, std::string& error) {
    json document;
    try {
        document = json::parse(text);
    } catch (const json::parse_error& e) {
        error = e.what();
        return false;
    }
    if (!document.is_object()) {
        error = "expected an object of settings";
        return false;
    }
    // Read into a copy: a file with one bad value changes nothing.
    ServiceSettings read = settings;
    try {
        Take(document, "remoteConfig", read.remoteConfigAddress, "");
        Take(document, "remoteConfigCaFile", read.remoteConfigCaFile, "");
        Take(document, "remoteConfigAllowHttp", read.remoteConfigAllowHttp, "");
        Take(document, "developmentBuild", read.developmentBuild, "");
        Take(document, "collector", read.collectorAddress, "");
        Take(document, "connectivityProbe", read.connectivityProbeAddress, "");
        Take(document, "maxSlot", read.maxSlot, "");
        // The file's "testAdSeconds" sets the length for a run with a player; the field named
        // testAdSeconds, the short unattended length, is not read from the file.
        Take(document, "testAdSeconds", read.playerTestAdSeconds, "");
        Take(document, "maxSdkInitSeconds", read.maxSdkInitSeconds, "");
        Take(document, "admobSdkInitSeconds", read.admobSdkInitSeconds, "");
        // Empty passes, as it means no probe; other texts must split as an address, so a mistyped
        // scheme is caught at load time.
        if (!read.connectivityProbeAddress.empty() &&
            !ParseHttpAddress(read.connectivityProbeAddress))
            throw std::runtime_error(
                "connectivityProbe: expected an http:// or https:// address, or \"\"");
        if (read.maxSlot != "max" && read.maxSlot != "editor")
            throw std::runtime_error("maxSlot: expected \"max\" or \"editor\"");
        if (document.contains("networks")) {
            const json& networks = document.at("networks");
            if (networks.contains("max"))
                ReadNetwork(networks.at("max"), read.max, "networks.max.");
            if (networks.contains("admob"))
                ReadNetwork(networks.at("admob"), read.admob, "networks.admob.");
        }
    } catch (const std::runtime_error& e) {
        error = e.what();
        return false;
    }
    // Reached only when the readers and checks have all passed, so the new values take effect
    // together.
    settings = std::move(read);
    return true;
}

// The order gives the install's file the last word. dataDirectory has to be set before this call,
// or that file is not looked for.
void Services::Load() {
    LoadFile(engine::Resources::Root() / kShippedFile, settings);
    if (!dataDirectory.empty())
        LoadFile(dataDirectory / kInstallFile, settings);
}
