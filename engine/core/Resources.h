#pragma once
// Resources by name from the assets folder, loaded once and kept for the run. A missing or
// malformed resource logs one error naming the file and gives null; asking again gives null
// without a second error.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Template;

class Resources {
public:
    // Where assets live; set once at start-up (the --assets option).
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    // The file for a resource name ("Assets/GameConfigs" + ".json" →
    // <root>/Assets/GameConfigs.json).
    static std::filesystem::path PathOf(std::string_view name);

    static const std::string* LoadText(std::string_view name);
    // Name without extension; the file is name + ".json".
    static const nlohmann::json* LoadJson(std::string_view name);
    static const Template* LoadTemplate(std::string_view name);
    // The JSON of an asset's text, or null with one error naming `where`.
    static std::unique_ptr<nlohmann::json> ParseJson(std::string_view text,
                                                     const std::string& where);

    // Whether `name` stays inside the assets folder: relative, with no ".." part. Names come
    // from authored files (a template naming another), so one reaching out ("../../etc/x",
    // "/home/...") is refused with an error naming it.
    static bool AdmitsName(std::string_view name);

    // A typed cache for other modules' resources (textures, sounds): `load` runs once per name and
    // may return null; a name AdmitsName refuses gives null without `load`.
    template <class T>
    static const T* Load(std::string_view name,
                         const std::function<std::unique_ptr<T>(std::string_view)>& load) {
        auto& cache = Cache(typeid(T));
        auto it = cache.find(std::string(name));
        if (it == cache.end()) {
            std::unique_ptr<T> loaded = AdmitsName(name) ? load(name) : nullptr;
            it = cache.emplace(std::string(name), Holder(std::move(loaded))).first;
        }
        return static_cast<const T*>(it->second.get());
    }

    // Whether Load<T> has run for `name` already (found or not).
    template <class T>
    static bool Cached(std::string_view name) {
        return Cache(typeid(T)).count(std::string(name)) > 0;
    }
    // The templates (scenes, views, pieces, levels) asked for and not found since the start (the
    // latest 50, oldest first), as files under the root ("views/LevelPause.json"), each once: what
    // a scenario run checks its lines by.
    static std::vector<std::string> MissingTemplates();
    // How many have gone missing since the start.
    static size_t MissingTemplateCount();

    // Forgets everything loaded, and the templates that were missing (tests that change the root).
    static void Clear();

private:
    using Holder = std::shared_ptr<const void>;
    static std::unordered_map<std::string, Holder>& Cache(std::type_index type);
};

}  // namespace engine
