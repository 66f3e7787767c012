/*
 * Derives world placement from local position, rotation and scale through the parent chain, and
 * moves objects between parents, scene roots and sibling slots. Local setters write their value,
 * then mark the cached world matrix and rotation stale down the subtree; readers rebuild them on
 * demand, parent first. World setters convert into the parent's space and end in the local
 * setters, so staleness is handled in one place. An object is owned by one vector, its parent's
 * children or its scene's roots, so reparenting and reordering move a unique_ptr and never copy
 * the object.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

float Wrap360(float degrees) {
    // fmod keeps the sign of its argument: 725 gives 5, while -90 stays -90 and needs the added
    // turn to become 270.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f)
        wrapped += 360.0f;
    // Snap values a rounding error below 360 back to 0, so that 0 reads back as 0.
    return wrapped > 359.9999f ? 0.0f : wrapped;
}

}  // namespace

Transform::Transform(GameObject& owner) : owner_(owner) {}

// Out of line: the children's destructor needs GameObject complete, which this header avoids.
Transform::~Transform() = default;

glm::quat Transform::EulerToQuaternion(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// With R = Ry * Rx * Rz, row 1 column 2 of R is -sin(x); glm matrices are indexed [column][row].
glm::vec3 Transform::QuaternionToEuler(const glm::quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the element slightly past 1, where asin would return NaN.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sx);
    float y;
    float z;
    // The limit is reached at a pitch of about 89.7 degrees. Beyond it cos(x) is almost 0, so both
    // arguments of each atan2 below would be mostly rounding noise.
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: yaw and roll turn about the same axis; put it all in yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        // The angles read back may differ from those set while the rotation is the same: pitch 90,
        // yaw 30, roll 10 comes back as pitch 90, yaw 20, roll 0.
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::vec3 Transform::LocalEulerAngles() const {
    return QuaternionToEuler(localRotation_);
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    localRotation_ = EulerToQuaternion(degrees);
    MarkWorldStale();
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    MarkWorldStale();
}

void Transform::SetLocalRotation(const glm::quat& q) {
    // The matrix cast and the rotation of directions expect a unit quaternion; without this, small
    // errors from repeated products would add up and distort the object.
    localRotation_ = glm::normalize(q);
    MarkWorldStale();
}

void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    MarkWorldStale();
}

void Transform::MarkWorldStale() {
    // Stopping here is sound only because a stale transform has no fresh descendants. Several
    // writes with no read between them walk the subtree once.
    if (worldStale_)
        return;
    worldStale_ = true;
    for (const auto& child : children_) child->transform().MarkWorldStale();
}

void Transform::RefreshWorld() const {
    if (!worldStale_)
        return;
    if (parent_) {
        // This call refreshes the parent, which is what makes its worldRotation_ valid on the next
        // line; the two lines must keep this order.
        world_ = parent_->LocalToWorldMatrix() * LocalMatrix();
        worldRotation_ = parent_->worldRotation_ * localRotation_;
    } else {
        world_ = LocalMatrix();
        worldRotation_ = localRotation_;
    }
    worldStale_ = false;
}

// Needs only the parent's matrix, so it leaves this transform's own cache untouched.
glm::vec3 Transform::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

glm::quat Transform::Rotation() const {
    RefreshWorld();
    return worldRotation_;
}

void Transform::SetRotation(const glm::quat& world) {
    // World rotation is parent * local, so the parent's inverse goes on the left.
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * world : world);
}

glm::vec3 Transform::EulerAngles() const {
    return QuaternionToEuler(Rotation());
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(EulerToQuaternion(degrees));
}

// Multiplies the scales axis by axis and ignores rotations, so it is only approximate when a
// rotated child sits under an unevenly scaled parent.
glm::vec3 Transform::LossyScale() const {
    return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

glm::mat4 Transform::LocalMatrix() const {
    // Built as translate * rotate * scale: a point is scaled first, then turned, then moved.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

const glm::mat4& Transform::LocalToWorldMatrix() const {
    RefreshWorld();
    return world_;
}

glm::mat4 Transform::WorldToLocalMatrix() const {
    // Needs a nonzero scale on each axis all the way up the chain, as a flattened matrix has no
    // inverse.
    return glm::inverse(LocalToWorldMatrix());
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const {
    // Uses rotation alone, so scale and position leave the vector's length unchanged.
    return Rotation() * local;
}

Transform& Transform::GetChild(size_t index) const {
    return children_.at(index)->transform();
}

// Consumes one name per pass and takes the first child that matches, without backtracking to a
// later child of the same name. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const auto& child : current->children_) {
            if (child->name() == name) {
                next = &child->transform();
                break;
            }
        }
        if (!next)
            return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this transform, so it counts as its own child; SetParent relies on that to refuse
    // an object as its own parent.
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor)
            return true;
    }
    return false;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

size_t Transform::SiblingIndex() const {
    if (parent_) {
        const auto& siblings = parent_->children_;
        for (size_t i = 0; i < siblings.size(); ++i) {
            if (siblings[i].get() == &owner_)
                return i;
        }
        return 0;
    }
    const Scene* scene = owner_.scene_;
    if (!scene)
        return 0;
    for (size_t i = 0; i < scene->roots_.size(); ++i) {
        if (scene->roots_[i].get() == &owner_)
            return i;
    }
    return 0;
}

void Transform::SetSiblingIndex(size_t index) {
    std::vector<std::unique_ptr<GameObject>>* siblings = nullptr;
    if (parent_) {
        siblings = &parent_->children_;
    } else if (owner_.scene_) {
        siblings = &owner_.scene_->roots_;
    }
    if (!siblings || siblings->empty())
        return;
    const size_t from = SiblingIndex();
    const size_t to = std::min(index, siblings->size() - 1);
    // Taking the pointer out first means erase drops an empty slot, not the object. The target is
    // the final index: moving A to 2 in A B C D leaves B C D, then B C A D.
    auto moved = std::move((*siblings)[from]);
    siblings->erase(siblings->begin() + static_cast<std::ptrdiff_t>(from));
    siblings->insert(siblings->begin() + static_cast<std::ptrdiff_t>(to), std::move(moved));
}

void Transform::SetAsLastSibling() {
    // The largest size_t, which SetSiblingIndex cuts to the last slot.
    SetSiblingIndex(static_cast<size_t>(-1));
}

namespace {
uint64_t parentChanges = 0;
}  // namespace

uint64_t Transform::ParentChanges() {
    return parentChanges;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_)
        return;
    if (parent && parent->IsChildOf(*this))
        return;  // would make a cycle
    ++parentChanges;
    // World values must be read before parent_ changes; afterwards they would be worked out from
    // the new parent.
    const glm::vec3 worldPosition = Position();
    const glm::quat worldRotation = Rotation();
    const glm::vec3 worldScale = LossyScale();

    Scene* scene = owner_.scene();
    std::unique_ptr<GameObject> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [this](const auto& c) { return c.get() == &owner_; });
        // Holding ownership here keeps the object, and this transform with it, alive while it is
        // in neither list.
        self = std::move(*it);
        siblings.erase(it);
    } else if (scene) {
        self = scene->TakeRoot(owner_);
    }
    if (!self)
        return;

    parent_ = parent;
    if (parent) {
        owner_.scene_ = nullptr;
        parent->children_.push_back(std::move(self));
    } else if (scene) {
        scene->AddRoot(std::move(self));
    }

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
        // A world scale of 6 under a parent scale of 2 becomes a local scale of 3.
        SetLocalScale(worldScale / parentScale);
    }
    // Without worldPositionStays no setter has run, yet the new parent changes the world values.
    MarkWorldStale();
    owner_.RefreshActive(parent ? parent->gameObject().activeInHierarchy() : true);
}

}  // namespace engine
