#pragma once
// What a script most likely meant when it names nothing: the known names closest to the one it
// gave, by edit distance (letters inserted, removed or changed; case ignored), for error messages
// such as "no pin named 'Red C' (nearest: 'Red A', 'Red B')".

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Up to `most` names nearest to `wanted`, nearest first (ties in the order given, each name
// once). Names further than half of `wanted`'s length plus two are left out: they are no hint.
std::vector<std::string> NearestNames(std::string_view wanted, std::span<const std::string> names,
                                      size_t most = 3);

// " (nearest: 'a', 'b')", or "" when no name is near.
std::string NearestNamesHint(std::string_view wanted, std::span<const std::string> names);

}  // namespace engine
