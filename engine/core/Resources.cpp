/*
 * Loads text, JSON and templates by name through Load, which keeps one cache per type. A failed
 * load is cached as null, so its error is logged once until Clear. LoadTemplate builds on LoadJson
 * and shares its parsed tree, and SetRoot clears the caches because the same names then mean other
 * files.
 */
#include "engine/core/Resources.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/RecentWindow.h"
#include "engine/core/Template.h"

namespace engine {
namespace {

struct ResourceState {
    std::filesystem::path root = "assets";
    // Split by type so that one name can hold both a JSON tree and a Template. A shared_ptr to
    // void still destroys its object as the real type.
    std::unordered_map<std::type_index,
                       std::unordered_map<std::string, std::shared_ptr<const void>>>
        caches;
    RecentWindow<std::string> missing{50};
    // Goes on counting past the 50 names kept in `missing`; Clear does not reset it.
    size_t missingCount = 0;
};

ResourceState& state() {
    static ResourceState instance;
    return instance;
}

std::unique_ptr<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return nullptr;
    std::ostringstream text;
    text << in.rdbuf();
    return std::make_unique<std::string>(text.str());
}

void ReportMissing(std::string_view name) {
    Log::Error("missing resource " + Resources::PathOf(name).string());
}

}  // namespace

std::vector<std::string> Resources::MissingTemplates() {
    return state().missing.ToVector();
}

size_t Resources::MissingTemplateCount() {
    return state().missingCount;
}

void Resources::SetRoot(std::filesystem::path root) {
    state().root = std::move(root);
    Clear();
}

const std::filesystem::path& Resources::Root() {
    return state().root;
}

bool Resources::AdmitsName(std::string_view name) {
    const std::filesystem::path path(name);
    // Rooted names are refused because joining one to the root would drop the root: "assets" /
    // "/x" gives "/x".
    bool inside = !path.has_root_path() && name.find('\0') == std::string_view::npos;
    // Compares whole parts: "a..b" passes, while "a/../b" is refused though it would stay inside.
    for (const std::filesystem::path& part : path) inside = inside && part != "..";
    if (!inside)
        Log::Error("resource '" + std::string(name) +
                   "': a resource name is a path inside the assets folder (relative, no '..'); "
                   "not loaded");
    return inside;
}

std::filesystem::path Resources::PathOf(std::string_view name) {
    return state().root / name;
}

const std::string* Resources::LoadText(std::string_view name) {
    return Load<std::string>(name, [](std::string_view n) {
        auto text = ReadFile(PathOf(n));
        if (!text)
            ReportMissing(n);
        return text;
    });
}

const nlohmann::json* Resources::LoadJson(std::string_view name) {
    return Load<nlohmann::json>(name, [](std::string_view n) -> std::unique_ptr<nlohmann::json> {
        const std::filesystem::path path = PathOf(std::string(n) + ".json");
        auto text = ReadFile(path);
        if (!text) {
            ReportMissing(std::string(n) + ".json");
            return nullptr;
        }
        return ParseJson(*text, path.string());
    });
}

std::unique_ptr<nlohmann::json> Resources::ParseJson(std::string_view text,
                                                     const std::string& where) {
    try {
        return std::make_unique<nlohmann::json>(nlohmann::json::parse(text));
    } catch (const nlohmann::json::exception& e) {
        // Not only syntax: a number too large for a double ("1e309") is an out_of_range.
        Log::Error(where + ": not valid JSON: " + e.what());
        return nullptr;
    }
}

const Template* Resources::LoadTemplate(std::string_view name) {
    return Load<Template>(name, [](std::string_view n) -> std::unique_ptr<Template> {
        // Also leaves the tree in the JSON cache under the same name, which the at() below relies
        // on.
        const nlohmann::json* json = LoadJson(n);
        if (!json) {
            state().missing.Add(std::string(n) + ".json");
            ++state().missingCount;
            return nullptr;
        }
        if (!json->is_object()) {
            Log::Error(PathOf(std::string(n) + ".json").string() +
                       ": a template must be a JSON object");
            return nullptr;
        }
        // The template shares ownership of the parsed tree with the JSON cache.
        auto shared = std::static_pointer_cast<const nlohmann::json>(
            Cache(typeid(nlohmann::json)).at(std::string(n)));
        return std::make_unique<Template>(std::string(n), std::move(shared));
    });
}

// Pointers that Load gave out must not be used after this, as the caches own their targets.
void Resources::Clear() {
    state().caches.clear();
    state().missing.Clear();
}

// Load holds this reference while its loader may add a cache for another type. Rehashing an
// unordered_map leaves references to its elements valid, so that works.
std::unordered_map<std::string, Resources::Holder>& Resources::Cache(std::type_index type) {
    return state().caches[type];
}

}  // namespace engine
