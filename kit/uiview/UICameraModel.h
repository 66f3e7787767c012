#pragma once
// The camera that renders the views, as the view registry hands it out. It is a handle, so a
// camera destroyed with its scene reads as null instead of dangling.

#include "engine/core/Handle.h"

namespace engine {
class Camera;
}

namespace VeskKit::UIView {

struct UICameraModel {
    engine::Handle<engine::Camera> Camera;

    UICameraModel() = default;
    explicit UICameraModel(engine::Handle<engine::Camera> camera) : Camera(camera) {}
};

}  // namespace VeskKit::UIView
