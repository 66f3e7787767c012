#pragma once
// Whether two shapes overlap. Pairs of spheres, capsules and boxes are tested in closed form
// (segment distances, the closest point in a box, the separating axes of two boxes); pairs that
// involve a cylinder or a convex shape, and capsule–box, go through libccd's Minkowski portal
// refinement (MPR), which like GJK needs only support points (and a point inside each shape)
// but stops at a yes-or-no answer without building the closest simplex. Shapes that merely
// touch may be reported either way.

#include "engine/physics/Shape.h"

namespace engine::physics {

bool Overlap(const Shape& a, const Shape& b);

// GJK alone, for any pair: the reference the other tests are checked against.
bool OverlapGjk(const Shape& a, const Shape& b);

}  // namespace engine::physics
