#pragma once
// Links between objects of one template instance, collected while the tree is built and resolved
// once it is complete (so a link may point at an object defined later in the file).

#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class LinkTable {
public:
    explicit LinkTable(std::string source) : source_(std::move(source)) {}

    void SetRoot(GameObject& root) { root_ = &root; }
    // `where` is the JSON path of the field, for the error when the target is missing.
    void Add(std::string targetPath, std::string where, std::function<void(GameObject&)> resolve);
    // Resolves every link against the root; a missing target is reported and left unset.
    void ResolveAll();

private:
    struct Pending {
        std::string targetPath;
        std::string where;
        std::function<void(GameObject&)> resolve;
    };
    std::string source_;
    GameObject* root_ = nullptr;
    std::vector<Pending> pending_;
};

}  // namespace engine
