#pragma once
// The shaders of the GL back-end. Their bodies are written in the common subset of GLSL 3.30
// core and GLSL ES 3.00, so a phone build only swaps the version line (ShaderPrelude).

#include <string>

namespace engine::gl {

// The first lines of every shader: the version and, for ES, default precisions.
std::string ShaderPrelude(bool gles);

// Lit and unlit surfaces: base, normal and emission maps with their offsets and scales, one
// directional light with a soft shadow, hemisphere ambient.
extern const char* const kStandardVertex;
extern const char* const kStandardFragment;
// Depth only, from the light, for the shadow map.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
// Screen-space quads in pixels: the overlay and camera backgrounds.
extern const char* const kOverlayVertex;
extern const char* const kOverlayFragment;

}  // namespace engine::gl
