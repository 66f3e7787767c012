/*
 * Holds the GLSL source of three shader pairs and the version lines they need. No body carries a
 * version directive, so ShaderPrelude's text has to stand in front of a body when it is compiled.
 * The shadow pair lays down depth as seen from the light, and the standard fragment shader
 * compares surfaces with that depth, so the map has to be drawn before them. The overlay pair
 * works in pixels and uses neither light nor camera.
 */
#include "engine/render/gl/GlShaders.h"

namespace engine::gl {

std::string ShaderPrelude(bool gles) {
    // GLSL ES gives fragment shaders no default precision for float or for sampler2DShadow, so the
    // bodies, which state none, would not compile there without these lines.
    if (gles)
        return "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";
    return "#version 330 core\n";
}

// The out variables pair by name and type with the in variables of kStandardFragment, so change
// both together. aTangent.w passes through untransformed because the fragment shader uses it as
// the sign of the bitangent.
const char* const kStandardVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTangent;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aColor;

uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;

out vec3 vWorldPosition;
out vec3 vNormal;
out vec4 vTangent;
out vec2 vUv;
out vec4 vColor;
out vec4 vShadowPosition;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = normalize(uNormalMatrix * aNormal);
    vTangent = vec4(normalize(mat3(uModel) * aTangent.xyz), aTangent.w);
    vUv = aUv;
    vColor = aColor;
    // Pushed out along the normal a little, so that surfaces do not shadow themselves.
    vShadowPosition = uLightViewProjection * vec4(world.xyz + vNormal * 0.015, 1.0);
    gl_Position = uViewProjection * world;
}
)";

const char* const kStandardFragment = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec4 vTangent;
in vec2 vUv;
in vec4 vColor;
in vec4 vShadowPosition;

uniform sampler2D uBaseMap;
uniform sampler2D uBumpMap;
uniform sampler2D uEmissionMap;
uniform sampler2DShadow uShadowMap;
uniform vec4 uBaseTransform;      // xy scale, zw offset
uniform vec4 uBumpTransform;
uniform vec4 uEmissionTransform;
uniform vec4 uColor;
uniform vec3 uEmissionColor;
uniform float uSmoothness;
uniform float uNormalStrength;
uniform int uLit;
uniform int uMaps;                // 1: has a normal map, 2: has an emission map (bits)
uniform int uShadowed;            // a shadow map is bound and this material receives it
uniform vec3 uLightDirection;     // the way the light travels
uniform vec3 uLightColor;         // colour times intensity; zero without a light
uniform float uShadowStrength;
uniform vec2 uShadowTexel;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPosition;

out vec4 outColor;

float Shadow() {
    vec3 p = vShadowPosition.xyz / vShadowPosition.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0)
        return 1.0;
    // Nine filtered taps spread over a wide footprint (each tap is itself a 2 x 2 comparison):
    // soft contact shadows, cheap enough for software GL.
    float lit = 0.0;
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            vec2 offset = vec2(float(x), float(y)) * uShadowTexel * 1.5;
            lit += texture(uShadowMap, vec3(p.xy + offset, p.z - 0.0015));
        }
    }
    return lit / 9.0;
}

void main() {
    vec4 base = texture(uBaseMap, vUv * uBaseTransform.xy + uBaseTransform.zw) * uColor * vColor;
    // Maps a material does not have are not sampled at all: texture reads are the bulk of the
    // cost on software GL.
    vec3 emission = uEmissionColor;
    if ((uMaps & 2) != 0)
        emission *= texture(uEmissionMap, vUv * uEmissionTransform.xy + uEmissionTransform.zw).rgb;
    if (uLit == 0) {
        outColor = vec4(base.rgb + emission, base.a);
        return;
    }
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing)
        n = -n;
    if ((uMaps & 1) != 0) {
        vec3 t = normalize(vTangent.xyz - n * dot(n, vTangent.xyz));
        vec3 b = cross(n, t) * vTangent.w;
        vec3 bump = texture(uBumpMap, vUv * uBumpTransform.xy + uBumpTransform.zw).xyz * 2.0 - 1.0;
        bump.xy *= uNormalStrength;
        n = normalize(mat3(t, b, n) * bump);
    }

    vec3 toLight = -uLightDirection;
    vec3 toEye = normalize(uCameraPosition - vWorldPosition);
    float shadow = uShadowed != 0 ? Shadow() : 1.0;
    float diffuse = max(dot(n, toLight), 0.0) * mix(1.0 - uShadowStrength, 1.0, shadow);
    vec3 halfway = normalize(toLight + toEye);
    float shininess = mix(8.0, 96.0, uSmoothness);
    float specular = pow(max(dot(n, halfway), 0.0), shininess) * uSmoothness * 0.5 * shadow;
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    // Shadows also take a little of the ambient light, so that what lies under a rope reads as
    // under it even where the direct light is weak.
    ambient *= mix(1.0 - uShadowStrength * 0.4, 1.0, shadow);
    // A faint rim keeps dark ropes apart from a dark board.
    float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0) * 0.12;
    vec3 color = base.rgb * (ambient + uLightColor * diffuse) + uLightColor * specular +
                 ambient * rim + emission;
    outColor = vec4(color, base.a);
}
)";

// uLightViewProjection must be the matrix kStandardVertex gets, or the depths compared would
// belong to different points. No bias is applied here; the standard pair offsets its lookup
// instead.
const char* const kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main() {
    gl_Position = uLightViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

// The constant colour carries no information: the depth comes from the rasterized position.
const char* const kShadowFragment = R"(
out vec4 outColor;
void main() {
    outColor = vec4(1.0);
}
)";

// Maps pixels to clip space. On an 800 x 600 screen, (0, 0) becomes (-1, 1), the top left, and
// (400, 300) becomes (0, 0). A uTargetSize.z of -1 turns the picture upside down for render
// targets. Width and height must not be zero, since the position is divided by them.
const char* const kOverlayVertex = R"(
layout(location = 0) in vec2 aPosition;   // pixels, top-left origin
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec3 uTargetSize;                 // width, height, 1 (screen) or -1 (render target)
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    vec2 ndc = aPosition / uTargetSize.xy * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, -ndc.y * uTargetSize.z, 0.0, 1.0);
}
)";

// Alpha is multiplied along with the colour, so a vertex alpha of 0.5 halves the texture's own.
const char* const kOverlayFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
    outColor = texture(uTexture, vUv) * vColor;
}
)";

}  // namespace engine::gl
