#include "monetization/remoteconfig/RemoteDocument.h"

#include <nlohmann/json.hpp>

RemoteDocument ParseRemoteDocument(const std::string& text, const std::string& where) {
    RemoteDocument document;
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Not only syntax: a number too large for a double ("1e309") is an out_of_range, and
        // thrown on the fetch's worker it would end the game.
        document.error = where + ": " + e.what();
        return document;
    }
    if (!parsed.is_object()) {
        document.error = where + ": expected an object of values by key";
        return document;
    }
    for (const auto& [key, value] : parsed.items()) {
        if (value.is_string())
            document.values[key] = value.get<std::string>();
        else if (value.is_boolean())
            document.values[key] = value.get<bool>() ? "true" : "false";
        else if (value.is_number())
            document.values[key] = value.dump();
        else
            document.rejected.push_back(where + ": \"" + key +
                                        "\": expected a text, a number or true/false");
    }
    document.ok = true;
    return document;
}
