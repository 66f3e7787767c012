#pragma once
// Position, rotation and scale of a game object, relative to its parent, and the hierarchy itself.
// Every game object has exactly one transform (GameObject::transform()); it is not a component.
//
// World values come from the parent chain. The local-to-world matrix and the world rotation are
// kept once worked out: a frame asks for them many times over (every collider, renderer, rope end
// and pick reads its object's), while most objects never move. A change of a local value or of the
// parent marks the transform and every descendant stale, stopping at those already stale, so a
// stale transform's descendants are always stale too and a fresh one's ancestors fresh.

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner);
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    // Local values, relative to the parent.
    const glm::vec3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& p);
    const glm::quat& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& q);
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& s);
    // Euler angles in degrees, applied as Z, then X, then Y (yaw last), the usual order for a
    // y-up world. Read back, each angle is in [0, 360).
    static glm::quat EulerToQuaternion(const glm::vec3& degrees);
    static glm::vec3 QuaternionToEuler(const glm::quat& rotation);
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // World values.
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 LossyScale() const;

    glm::mat4 LocalMatrix() const;
    const glm::mat4& LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    glm::vec3 Forward() const { return TransformDirection({0, 0, 1}); }
    glm::vec3 Up() const { return TransformDirection({0, 1, 0}); }
    glm::vec3 Right() const { return TransformDirection({1, 0, 0}); }

    // Hierarchy. Children are owned by their parent; root objects by their scene.
    Transform* Parent() const { return parent_; }
    // Moves this object under `parent` (null: to the root of its scene). With worldPositionStays
    // the world position, rotation and scale are kept, otherwise the local ones.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    // Counts every change of any transform's parent, in every scene: what was found by walking
    // up a hierarchy still stands while this has not moved.
    static uint64_t ParentChanges();
    size_t ChildCount() const { return children_.size(); }
    Transform& GetChild(size_t index) const;
    // A descendant by slash-separated path of names ("Pins/Pin 1"), inactive ones included.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    Transform& Root();

    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }

private:
    friend class GameObject;
    friend class Scene;
    friend class Engine;

    // Called whenever a local value or the parent changes.
    void MarkWorldStale();
    // Works the world matrix and rotation out again from the parent's, when stale.
    void RefreshWorld() const;

    GameObject& owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    mutable glm::mat4 world_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool worldStale_ = true;
};

}  // namespace engine
