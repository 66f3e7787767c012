/*
 * Converts rope snapshots between JSON and structs. Load and Parse both go through FromJson, so
 * files and plain text meet the same checks, and a failure gives no snapshot at all rather than a
 * partial one. Errors name the place as a path, such as /ropeStateData/0/positions/3. ToJsonText
 * writes the same three keys per rope that reading requires.
 */
#include "game/features/rope/RopeSaveLoad.h"

#include <nlohmann/json.hpp>

#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

using nlohmann::json;

namespace {

// A list of [x, y, z]; false (with `error` naming the place) when it is not one.
bool ReadPoints(const json& entry, const char* key, const std::string& where,
                std::vector<glm::vec3>& out, std::string& error) {
    // The key has to be there, but its list may be empty: that reads as no points, not as an
    // error.
    const auto it = entry.find(key);
    if (it == entry.end()) {
        error = where + "/" + key + ": missing";
        return false;
    }
    if (!it->is_array()) {
        error = where + "/" + key + ": expected a list of [x, y, z]";
        return false;
    }
    out.reserve(it->size());
    for (size_t k = 0; k < it->size(); ++k) {
        const json& p = (*it)[k];
        // Checked before any element is indexed, so a number, an object or a shorter list ends in
        // the error below instead of a bad access.
        const bool three = p.is_array() && p.size() == 3;
        const auto x = three ? engine::JsonFloat(p[0]) : std::nullopt;
        const auto y = three ? engine::JsonFloat(p[1]) : std::nullopt;
        const auto z = three ? engine::JsonFloat(p[2]) : std::nullopt;
        if (!x || !y || !z) {
            error = where + "/" + key + "/" + std::to_string(k) +
                    ": expected [x, y, z], numbers a float can hold";
            return false;
        }
        out.emplace_back(*x, *y, *z);
    }
    return true;
}

std::optional<RopeSaveLoad> FromJson(const json& root, std::string& error) {
    // The order matters: operator[] on a const json object must not be given a key it lacks, so
    // contains comes first. An empty list passes and gives a snapshot without ropes.
    if (!root.is_object() || !root.contains("ropeStateData") || !root["ropeStateData"].is_array()) {
        error = "/ropeStateData: expected a list of rope states";
        return std::nullopt;
    }
    RopeSaveLoad snapshot;
    const json& ropes = root["ropeStateData"];
    for (size_t i = 0; i < ropes.size(); ++i) {
        const std::string where = "/ropeStateData/" + std::to_string(i);
        if (!ropes[i].is_object()) {
            error = where + ": expected an object";
            return std::nullopt;
        }
        RopeStateData rope;
        // The || stops at the first list that fails, so `error` keeps the first problem found.
        // Points already read into `rope` are dropped with it.
        if (!ReadPoints(ropes[i], "positions", where, rope.positions, error) ||
            !ReadPoints(ropes[i], "velocities", where, rope.velocities, error) ||
            !ReadPoints(ropes[i], "pinsPos", where, rope.pinsPos, error))
            return std::nullopt;
        snapshot.ropeStateData.push_back(std::move(rope));
    }
    return snapshot;
}

json Points(const std::vector<glm::vec3>& points) {
    // Starting from an array makes an empty vector come out as [], not null, which ReadPoints
    // would refuse.
    json out = json::array();
    for (const glm::vec3& p : points) out.push_back({p.x, p.y, p.z});
    return out;
}

}  // namespace

std::optional<RopeSaveLoad> RopeSaveLoad::Load(std::string_view resource) {
    const std::string file = std::string(resource) + ".json";
    // Looked up before loading so that a board without a snapshot stays silent, while a file that
    // exists but cannot be used is reported.
    if (!std::filesystem::exists(engine::Resources::PathOf(file)))
        return std::nullopt;
    const json* root = engine::Resources::LoadJson(resource);
    if (!root)
        return std::nullopt;  // the resource loader has said why
    std::string error;
    std::optional<RopeSaveLoad> snapshot = FromJson(*root, error);
    if (!snapshot)
        engine::Log::Error(file + ": " + error);
    return snapshot;
}

std::optional<RopeSaveLoad> RopeSaveLoad::Parse(std::string_view text, std::string& error) {
    // With exceptions turned off, bad text comes back as a discarded value, which has to be tested
    // before use.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    return FromJson(root, error);
}

std::string RopeSaveLoad::ToJsonText() const {
    json ropes = json::array();
    for (const RopeStateData& rope : ropeStateData)
        ropes.push_back({{"positions", Points(rope.positions)},
                         {"velocities", Points(rope.velocities)},
                         {"pinsPos", Points(rope.pinsPos)}});
    // The inner braces hold a string and a value, so the library builds an object with one key,
    // not a list.
    return json{{"ropeStateData", ropes}}.dump() + "\n";
}
