/*
 * Turns a frame plan into OpenGL calls and puts the result in the window. Draw sizes the screen
 * buffers, runs the plan's passes in order through DrawPass, lays the overlay quads on top,
 * resolves the multisampled picture and copies it to the window. DrawPass first fills the shadow
 * map if the pass needs one, then draws opaque items and after them transparent ones. GlState
 * holds the programs, buffers and object cache that these steps share, and the GL context's own
 * state carries over between them, so the order of binds, masks and clears matters. The
 * constructor must finish before any drawing, and ReadScreen has a picture only after a Draw.
 */
#include "engine/render/gl/GlRenderBackend.h"

#include <epoxy/gl.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/FramePlan.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlObjects.h"
#include "engine/render/gl/GlShaders.h"

namespace engine::gl {
namespace {

// Compiles one shader stage from the shared prelude followed by body. On failure it deletes the
// shader and throws with the driver's log, cut to fit 2048 bytes; what only names the program in
// that message.
GLuint Compile(GLenum kind, const char* body, const char* what) {
    const std::string source = ShaderPrelude(false) + body;
    // Points into source, which must live until glShaderSource has copied the text.
    const char* text = source.c_str();
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("renderer: the ") + what +
                                 " shader does not compile: " + log);
    }
    return shader;
}

// Builds a program from two stages and returns its name, which the caller owns. A compile or link
// failure leaves as an exception, so a returned program is usable.
GLuint Link(const char* vertex, const char* fragment, const char* what) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, what);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, what);
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // The shaders are still attached, so GL only marks them here and frees them together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        glDeleteProgram(program);
        throw std::runtime_error(std::string("renderer: the ") + what +
                                 " shaders do not link: " + log);
    }
    return program;
}

// The program for scene geometry with its uniform locations, looked up once so that DrawItems
// needs no name lookups. Apart from id, the fields hold no meaningful value until Load has run.
struct StandardProgram {
    GLuint id = 0;
    GLint model, normalMatrix, viewProjection, lightViewProjection;
    GLint baseTransform, bumpTransform, emissionTransform;
    GLint color, emissionColor, smoothness, normalStrength, lit, maps, shadowed;
    GLint lightDirection, lightColor, shadowStrength, shadowTexel;
    GLint ambientSky, ambientGround, cameraPosition;

    void Load() {
        id = Link(kStandardVertex, kStandardFragment, "standard");
        // A name the linked program does not use gives -1, and GL silently ignores uniform writes
        // to -1, so an unused uniform is not an error.
        auto at = [this](const char* name) {
            return glGetUniformLocation(id, name);
        };
        model = at("uModel");
        normalMatrix = at("uNormalMatrix");
        viewProjection = at("uViewProjection");
        lightViewProjection = at("uLightViewProjection");
        baseTransform = at("uBaseTransform");
        bumpTransform = at("uBumpTransform");
        emissionTransform = at("uEmissionTransform");
        color = at("uColor");
        emissionColor = at("uEmissionColor");
        smoothness = at("uSmoothness");
        normalStrength = at("uNormalStrength");
        lit = at("uLit");
        maps = at("uMaps");
        shadowed = at("uShadowed");
        lightDirection = at("uLightDirection");
        lightColor = at("uLightColor");
        shadowStrength = at("uShadowStrength");
        shadowTexel = at("uShadowTexel");
        ambientSky = at("uAmbientSky");
        ambientGround = at("uAmbientGround");
        cameraPosition = at("uCameraPosition");
        // glUniform writes to the program in use, so it must be current here. The sampler units
        // are stored in the program and need setting only once; they must match the units
        // DrawItems binds: 0 to 2 for material maps, 3 for the shadow map.
        glUseProgram(id);
        glUniform1i(at("uBaseMap"), 0);
        glUniform1i(at("uBumpMap"), 1);
        glUniform1i(at("uEmissionMap"), 2);
        glUniform1i(at("uShadowMap"), 3);
    }
};

// The depth-only program DrawShadowMap uses. It has no sampler to set, so Load does not make it
// current.
struct ShadowProgram {
    GLuint id = 0;
    GLint model, lightViewProjection;
    void Load() {
        id = Link(kShadowVertex, kShadowFragment, "shadow");
        model = glGetUniformLocation(id, "uModel");
        lightViewProjection = glGetUniformLocation(id, "uLightViewProjection");
    }
};

// The program for flat textured quads, used for the overlay and for pass backgrounds.
struct OverlayProgram {
    GLuint id = 0;
    // Three floats: target width, target height and the sign of y, which is -1 when the picture is
    // drawn upside down.
    GLint targetSize;
    void Load() {
        id = Link(kOverlayVertex, kOverlayFragment, "overlay");
        targetSize = glGetUniformLocation(id, "uTargetSize");
        glUseProgram(id);
        glUniform1i(glGetUniformLocation(id, "uTexture"), 0);
    }
};

bool SameClip(const std::optional<PixelRect>& a, const std::optional<PixelRect>& b) {
    // With at least one clip absent, they match only if both are: two unclipped quads can share a
    // draw, a clipped and an unclipped one cannot.
    if (!a || !b)
        return a.has_value() == b.has_value();
    return a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height;
}

// One corner as it lies in the overlay buffer: eight floats, with uv at byte 8 and color at byte
// 16. The attribute pointers set in the constructor describe this layout, so a change here needs
// one there.
struct OverlayVertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;
};

}  // namespace

// What the back-end keeps between frames. settings must be filled in before MakeShadowMap and
// EnsureScreenBuffers, which size their storage from it.
struct GlState {
    GlSettings settings;
    StandardProgram standard;
    ShadowProgram shadow;
    OverlayProgram overlay;
    GlObjects objects;

    // Screen buffers: multisampled colour and depth, and the resolved colour.
    int width = 0, height = 0;
    // Zero until the first EnsureScreenBuffers; msaaFramebuffer also serves as the sign that the
    // names exist.
    GLuint msaaFramebuffer = 0, msaaColor = 0, msaaDepth = 0;
    GLuint resolveFramebuffer = 0, resolveColor = 0;
    // Zero until SetWindowSize is called; Draw then copies at the picture's own size.
    int windowWidth = 0, windowHeight = 0;
    // Set at the end of Draw; ReadScreen refuses to read before that.
    bool drawn = false;

    GLuint shadowFramebuffer = 0, shadowDepth = 0;
    GLuint overlayVao = 0, overlayBuffer = 0;

    void EnsureScreenBuffers(int w, int h);
    void MakeShadowMap();
    // Returns the matrix from world space to the light's clip space, which DrawItems needs to look
    // up the map.
    glm::mat4 DrawShadowMap(const RenderPass& pass, const DirectionalLightInfo& light);
    void DrawPass(const FramePlan& plan, const RenderPass& pass);
    void DrawItems(const FramePlan& plan, const RenderPass& pass,
                   const std::vector<DrawItem>& items, const glm::mat4& viewProjection,
                   bool shadowed, const glm::mat4& lightViewProjection, bool transparent);
    void DrawQuads(const std::vector<OverlayQuad>& quads, int targetWidth, int targetHeight,
                   bool flipY);
};

// Makes the screen buffers on the first call and gives them new storage when the size changes. The
// GL names stay the same across resizes, and a call with an unchanged size costs nothing. It
// leaves the resolve framebuffer bound, so callers bind their own afterwards.
void GlState::EnsureScreenBuffers(int w, int h) {
    if (w == width && h == height && msaaFramebuffer)
        return;
    width = w;
    height = h;
    if (!msaaFramebuffer) {
        glGenFramebuffers(1, &msaaFramebuffer);
        glGenRenderbuffers(1, &msaaColor);
        glGenRenderbuffers(1, &msaaDepth);
        glGenFramebuffers(1, &resolveFramebuffer);
        glGenTextures(1, &resolveColor);
    }
    // Zero or a negative setting counts as one sample. Colour and depth must have the same count,
    // or the framebuffer is incomplete.
    const int samples = std::max(settings.samples, 1);
    glBindRenderbuffer(GL_RENDERBUFFER, msaaColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msaaDepth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("renderer: the multisampled screen buffer is not usable");
    glBindTexture(GL_TEXTURE_2D, resolveColor);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolveColor, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("renderer: the screen buffer is not usable");
}

// Called once, from the constructor; the map's size is fixed from then on and passes reuse the
// same texture.
void GlState::MakeShadowMap() {
    glGenTextures(1, &shadowDepth);
    glBindTexture(GL_TEXTURE_2D, shadowDepth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, settings.shadowMapSize,
                 settings.shadowMapSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // Together with the compare mode below, linear filtering can blend the results of neighbouring
    // comparisons, which softens shadow edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes a shadow sampler return a comparison instead of a depth: 1 where the reference is at
    // most the stored depth. With 0.40 stored, a point at 0.38 is lit and one at 0.55 is in
    // shadow.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowDepth, 0);
    // The framebuffer has no colour attachment, so drawing and reading colour must be switched off
    // for it to be complete. Both settings belong to this framebuffer and do not affect the
    // others.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("renderer: the shadow map is not usable");
}

// Draws the pass's shadow casters into the shared shadow map, replacing what an earlier pass left
// there. It changes the framebuffer and the viewport, so DrawPass must call it before binding its
// own target.
glm::mat4 GlState::DrawShadowMap(const RenderPass& pass, const DirectionalLightInfo& light) {
    // An orthographic view from the light that just holds the pass's opaque scene.
    const glm::vec3 centre = pass.shadowBounds.Center();
    // Half the box's diagonal, the radius of a sphere around it, so the box fits whatever the
    // light's direction. The minimum keeps a box of no size from giving a projection that divides
    // by zero.
    const float radius =
        std::max(glm::length(pass.shadowBounds.max - pass.shadowBounds.min) * 0.5f, 0.01f);
    // lookAt fails when up is parallel to the view direction, so a nearly vertical light uses z
    // instead: direction (0, -1, 0) gets up (0, 0, 1).
    const glm::vec3 up =
        std::abs(light.direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // The eye stands two radii back against the light, which relies on direction having unit
    // length. For a 2 by 4 by 4 box the diagonal is 6 and the radius 3: the eye is 6 from the
    // centre, the sphere spans depths 3 to 9, and the planes at 1.5 and 10.5 leave a margin on
    // both sides.
    const glm::mat4 view = glm::lookAt(centre - light.direction * radius * 2.0f, centre, up);
    const glm::mat4 projection =
        glm::ortho(-radius, radius, -radius, radius, radius * 0.5f, radius * 3.5f);
    const glm::mat4 lightViewProjection = projection * view;

    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glViewport(0, 0, settings.shadowMapSize, settings.shadowMapSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Both sides of a surface cast, so open or single-sided meshes still throw a shadow.
    glDisable(GL_CULL_FACE);
    // Pushes the stored depths slightly away from the light, so that lit surfaces do not shadow
    // themselves through rounding. It is switched off again after the loop to keep it out of the
    // scene's own draws.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    glUseProgram(shadow.id);
    glUniformMatrix4fv(shadow.lightViewProjection, 1, GL_FALSE,
                       glm::value_ptr(lightViewProjection));
    for (const DrawItem& item : pass.opaque) {
        if (!item.castShadows)
            continue;
        const GpuMesh* mesh = objects.Mesh(item.mesh);
        if (!mesh)
            continue;
        const SubMesh sub = item.mesh->GetSubMesh(item.subMesh);
        glUniformMatrix4fv(shadow.model, 1, GL_FALSE, glm::value_ptr(item.model));
        glBindVertexArray(mesh->vao);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<uintptr_t>(sub.firstIndex) * 4));
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    return lightViewProjection;
}

// Draws one list of items in its given order with the standard program. Framebuffer, viewport,
// depth state and blend enable come from DrawPass; culling and the blend function are set here per
// material. Items whose mesh cannot be drawn are skipped.
void GlState::DrawItems(const FramePlan& plan, const RenderPass& pass,
                        const std::vector<DrawItem>& items, const glm::mat4& viewProjection,
                        bool shadowed, const glm::mat4& lightViewProjection, bool transparent) {
    if (items.empty())
        return;
    const StandardProgram& p = standard;
    glUseProgram(p.id);
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniformMatrix4fv(p.lightViewProjection, 1, GL_FALSE, glm::value_ptr(lightViewProjection));
    // Without a light the colour is black, so the program needs no separate switch for it.
    const glm::vec3 lightColor =
        plan.light.present ? plan.light.color * plan.light.intensity : glm::vec3(0.0f);
    glUniform3fv(p.lightDirection, 1, glm::value_ptr(plan.light.direction));
    glUniform3fv(p.lightColor, 1, glm::value_ptr(lightColor));
    glUniform1f(p.shadowStrength, plan.light.shadowStrength);
    // The size of one shadow map texel in texture coordinates: 1/1024 for the default map.
    const float texel = 1.0f / static_cast<float>(settings.shadowMapSize);
    glUniform2f(p.shadowTexel, texel, texel);
    glUniform3fv(p.ambientSky, 1, glm::value_ptr(plan.ambientSky));
    glUniform3fv(p.ambientGround, 1, glm::value_ptr(plan.ambientGround));
    glUniform3fv(p.cameraPosition, 1, glm::value_ptr(pass.cameraPosition));
    // Bound once for the whole list, as the material maps below touch only units 0 to 2.
    glActiveTexture(GL_TEXTURE3);
    glBindTexture(GL_TEXTURE_2D, shadowDepth);

    // Remembers the last material by address, so neighbouring items that share one set it up only
    // once. It starts null on each call, so the first item drawn sets culling and blending
    // whatever state was left before.
    const Material* current = nullptr;
    for (const DrawItem& item : items) {
        const GpuMesh* mesh = objects.Mesh(item.mesh);
        if (!mesh)
            continue;
        const Material& m = *item.material;
        if (&m != current) {
            current = &m;
            // Binds one material map to a unit and sets its scale and offset. A missing slot gives
            // the fallback texture with scale 1 and offset 0.
            auto bind = [&](int unit, int property, GLuint fallback, GLint transformLocation) {
                const TextureSlot* slot = m.FindSlot(property);
                glActiveTexture(GL_TEXTURE0 + unit);
                // objects.Texture runs before the bind, as it is an argument, so the bind has the
                // last word on this unit even if the call has to upload.
                glBindTexture(GL_TEXTURE_2D,
                              objects.Texture(slot ? slot->texture : nullptr, fallback));
                const glm::vec2 scale = slot ? slot->scale : glm::vec2(1.0f);
                const glm::vec2 offset = slot ? slot->offset : glm::vec2(0.0f);
                glUniform4f(transformLocation, scale.x, scale.y, offset.x, offset.y);
            };
            bind(0, Material::BaseMapId(), objects.white(), p.baseTransform);
            bind(1, Material::BumpMapId(), objects.flatNormal(), p.bumpTransform);
            bind(2, Material::EmissionMapId(), objects.white(), p.emissionTransform);
            glUniform4fv(p.color, 1, glm::value_ptr(m.color));
            glUniform3fv(p.emissionColor, 1, glm::value_ptr(m.emissionColor));
            glUniform1f(p.smoothness, m.smoothness);
            glUniform1f(p.normalStrength, m.normalStrength);
            glUniform1i(p.lit, m.lit ? 1 : 0);
            // Bit 0 stands for a bump map and bit 1 for an emission map, so a material with both
            // sends 3.
            glUniform1i(p.maps, (m.GetTexture(Material::BumpMapId()) ? 1 : 0) |
                                    (m.GetTexture(Material::EmissionMapId()) ? 2 : 0));
            glUniform1i(p.shadowed, shadowed && m.receiveShadows ? 1 : 0);
            if (m.doubleSided)
                glDisable(GL_CULL_FACE);
            else
                glEnable(GL_CULL_FACE);
            // Source 0.5 with alpha 0.5 over 0.4 gives 0.25 + 0.4 = 0.65 when additive, and 0.25 +
            // 0.2 = 0.45 otherwise.
            if (transparent)
                glBlendFunc(GL_SRC_ALPHA,
                            m.blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        }
        // The inverse transpose keeps normals perpendicular to their surface under uneven scaling:
        // a model scaled by (2, 1, 1) scales its normals by (0.5, 1, 1).
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
        glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(item.model));
        glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        const SubMesh sub = item.mesh->GetSubMesh(item.subMesh);
        glBindVertexArray(mesh->vao);
        // The last argument is a byte offset into the index buffer held by the vertex array.
        // Indices are 32-bit, so firstIndex 36 becomes 144.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<uintptr_t>(sub.firstIndex) * 4));
    }
}

// Draws one camera's pass to its render target or, without one, to the multisampled screen buffer.
// Passes to the screen build on each other: what is left uncleared stays visible.
void GlState::DrawPass(const FramePlan& plan, const RenderPass& pass) {
    // Without shadows the matrix stays the identity and uShadowed is sent as 0.
    const bool shadowed = plan.light.present && plan.light.shadows && !pass.shadowBounds.empty;
    glm::mat4 lightViewProjection(1.0f);
    if (shadowed)
        lightViewProjection = DrawShadowMap(pass, plan.light);

    // Render targets are drawn upside down, so that their first row is the picture's top like
    // every other texture's.
    const bool toTarget = pass.target != nullptr;
    if (toTarget) {
        const GpuTexture& target = objects.Target(pass.target);
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glViewport(0, 0, target.width, target.height);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, msaaFramebuffer);
        glViewport(0, 0, width, height);
    }
    // glClear obeys the depth mask, so depth is cleared only while writing is on.
    glDepthMask(GL_TRUE);
    if (pass.clear == CameraClear::SolidColor) {
        glClearColor(pass.background.x, pass.background.y, pass.background.z, pass.background.w);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (pass.backgroundTexture) {
            OverlayQuad quad;
            const auto w = static_cast<float>(pass.width), h = static_cast<float>(pass.height);
            quad.corners = {glm::vec2(0, 0), glm::vec2(w, 0), glm::vec2(w, h), glm::vec2(0, h)};
            quad.texture = pass.backgroundTexture;
            // The quad is drawn without depth writes, so the scene that follows covers it wherever
            // it draws.
            DrawQuads({quad}, pass.width, pass.height, toTarget);
        }
    } else if (pass.clear == CameraClear::DepthOnly) {
        // Keeps the colour of earlier passes but lets this one draw over it regardless of their
        // depth. Other clear modes keep both.
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    glm::mat4 projection = pass.projection;
    // Multiplied on the left, it negates y after projection and leaves depth unchanged.
    if (toTarget)
        projection = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, -1.0f, 1.0f)) * projection;
    const glm::mat4 viewProjection = projection * pass.view;
    // The view mirrors the world (see Camera), and a render target's flip mirrors it back.
    glFrontFace(toTarget ? GL_CCW : GL_CW);
    glCullFace(GL_BACK);

    // Set again here because the background quad switches depth testing and writing off and
    // blending on.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    DrawItems(plan, pass, pass.opaque, viewProjection, shadowed, lightViewProjection, false);
    // Transparent items are hidden by opaque ones but write no depth, so they do not hide each
    // other; they blend in list order.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    DrawItems(plan, pass, pass.transparent, viewProjection, shadowed, lightViewProjection, true);
    // Must be on again for the next pass: DrawShadowMap clears its depth before it sets the mask
    // itself.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glFrontFace(GL_CCW);
}

// Draws quads in list order, later ones on top, into whatever framebuffer and viewport are bound.
// Positions and clips are in target pixels measured from the top. It leaves depth testing off,
// which DrawPass turns on again for itself.
void GlState::DrawQuads(const std::vector<OverlayQuad>& quads, int targetWidth, int targetHeight,
                        bool flipY) {
    if (quads.empty())
        return;
    glUseProgram(overlay.id);
    glUniform3f(overlay.targetSize, static_cast<float>(targetWidth),
                static_cast<float>(targetHeight), flipY ? -1.0f : 1.0f);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(overlayVao);
    glBindBuffer(GL_ARRAY_BUFFER, overlayBuffer);
    glActiveTexture(GL_TEXTURE0);
    std::vector<OverlayVertex> vertices;
    size_t i = 0;
    while (i < quads.size()) {
        // A run of quads with the same texture and clip is one draw.
        size_t end = i;
        vertices.clear();
        // Only neighbours are joined, which keeps the paint order: textures A, A, B, A make three
        // draws. The first quad matches itself, so a run is never empty and the outer loop moves
        // on.
        while (end < quads.size() && quads[end].texture == quads[i].texture &&
               SameClip(quads[end].clip, quads[i].clip)) {
            const OverlayQuad& q = quads[end];
            // Two triangles that share the diagonal from corner 0 to corner 2, so six vertices per
            // quad.
            for (int corner : {0, 1, 2, 0, 2, 3})
                vertices.push_back({q.corners[corner], q.uvs[corner], q.color});
            ++end;
        }
        if (quads[i].clip) {
            const PixelRect& c = *quads[i].clip;
            glEnable(GL_SCISSOR_TEST);
            // GL measures the scissor box from the bottom. In a target 600 high, a clip at y 10
            // with height 50 starts at 600 - 60 = 540; in a flipped picture the top is at row 0,
            // so y is used as it is.
            glScissor(c.x, flipY ? c.y : targetHeight - (c.y + c.height), c.width, c.height);
        }
        glBindTexture(GL_TEXTURE_2D, objects.Texture(quads[i].texture, objects.white()));
        // Replaces the buffer's storage for each run; GL keeps the old contents for draws already
        // issued.
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(vertices.size() * sizeof(OverlayVertex)),
                     vertices.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
        // A scissor left on would also cut later clears and the copies to the window.
        glDisable(GL_SCISSOR_TEST);
        i = end;
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

// Needs a current context. It throws if the version is too old or if a program or the shadow map
// cannot be made.
GlRenderBackend::GlRenderBackend(GlSettings settings) : state_(std::make_unique<GlState>()) {
    // epoxy gives the version as ten times major plus minor, so 3.2 arrives as 32 and is refused.
    if (epoxy_gl_version() < 33)
        throw std::runtime_error("renderer: OpenGL 3.3 is needed, this context offers " +
                                 std::to_string(epoxy_gl_version() / 10) + "." +
                                 std::to_string(epoxy_gl_version() % 10));
    state_->settings = settings;
    state_->standard.Load();
    state_->shadow.Load();
    state_->overlay.Load();
    state_->MakeShadowMap();
    glGenVertexArrays(1, &state_->overlayVao);
    glGenBuffers(1, &state_->overlayBuffer);
    // The vertex array records the attribute layout together with the buffer bound when each
    // pointer is set. DrawQuads therefore binds the buffer again only to fill it.
    glBindVertexArray(state_->overlayVao);
    glBindBuffer(GL_ARRAY_BUFFER, state_->overlayBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex),
                          reinterpret_cast<const void*>(offsetof(OverlayVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex),
                          reinterpret_cast<const void*>(offsetof(OverlayVertex, color)));
    glBindVertexArray(0);
}

// The context must still be current. GL ignores the name 0 in these deletes, so it does not matter
// if no frame was ever drawn. The object cache goes afterwards, when state_ itself is destroyed.
GlRenderBackend::~GlRenderBackend() {
    GlState& s = *state_;
    glDeleteFramebuffers(1, &s.msaaFramebuffer);
    glDeleteRenderbuffers(1, &s.msaaColor);
    glDeleteRenderbuffers(1, &s.msaaDepth);
    glDeleteFramebuffers(1, &s.resolveFramebuffer);
    glDeleteTextures(1, &s.resolveColor);
    glDeleteFramebuffers(1, &s.shadowFramebuffer);
    glDeleteTextures(1, &s.shadowDepth);
    glDeleteVertexArrays(1, &s.overlayVao);
    glDeleteBuffers(1, &s.overlayBuffer);
    glDeleteProgram(s.standard.id);
    glDeleteProgram(s.shadow.id);
    glDeleteProgram(s.overlay.id);
}

// Only stores the size for the next Draw. The picture keeps the plan's size and is stretched to
// the window if they differ.
void GlRenderBackend::SetWindowSize(int width, int height) {
    state_->windowWidth = width;
    state_->windowHeight = height;
}

std::string GlRenderBackend::Describe() const {
    auto text = [](GLenum name) {
        const auto* s = reinterpret_cast<const char*>(glGetString(name));
        // glGetString can return null, for instance after an error, and a std::string must not be
        // built from that.
        return std::string(s ? s : "?");
    };
    return "OpenGL " + text(GL_VERSION) + " on " + text(GL_RENDERER);
}

void GlRenderBackend::Draw(const FramePlan& plan) {
    GlState& s = *state_;
    // A plan of zero size, as with a minimised window, is drawn as a 1 by 1 picture, since empty
    // buffers would not be complete.
    s.EnsureScreenBuffers(std::max(plan.screenWidth, 1), std::max(plan.screenHeight, 1));
    glBindFramebuffer(GL_FRAMEBUFFER, s.msaaFramebuffer);
    glViewport(0, 0, s.width, s.height);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const RenderPass& pass : plan.passes) s.DrawPass(plan, pass);
    // The last pass may have left a render target and its viewport bound.
    glBindFramebuffer(GL_FRAMEBUFFER, s.msaaFramebuffer);
    glViewport(0, 0, s.width, s.height);
    s.DrawQuads(plan.overlay, s.width, s.height, false);

    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.msaaFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, s.resolveFramebuffer);
    // Resolving multisampled colour requires source and destination rectangles of equal size, so
    // scaling to the window has to wait for the second copy.
    glBlitFramebuffer(0, 0, s.width, s.height, 0, 0, s.width, s.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.resolveFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const int ww = s.windowWidth > 0 ? s.windowWidth : s.width;
    const int wh = s.windowHeight > 0 ? s.windowHeight : s.height;
    glBlitFramebuffer(0, 0, s.width, s.height, 0, 0, ww, wh, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    s.objects.Collect();
    s.drawn = true;
    // The static flag is shared by all back-ends in the process, so only the first error is logged
    // and a lasting fault does not flood the log. The number is decimal: GL_INVALID_ENUM shows as
    // 1280.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        static bool reported = false;
        if (!reported)
            Log::Error("renderer: OpenGL reported error " + std::to_string(error) +
                       " while drawing");
        reported = true;
    }
}

// Copies the last drawn picture, at the plan's size and not the window's. Before the first Draw it
// returns false with a reason and leaves out untouched.
bool GlRenderBackend::ReadScreen(Image& out, std::string& error) {
    GlState& s = *state_;
    if (!s.drawn) {
        error = "nothing has been drawn yet";
        return false;
    }
    out.width = s.width;
    out.height = s.height;
    // Widened before multiplying, so a large picture does not overflow int.
    out.rgba.resize(static_cast<size_t>(s.width) * s.height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.resolveFramebuffer);
    // Rows follow each other without padding, as the row arithmetic below expects.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, s.width, s.height, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL's rows run bottom up; images run top down.
    const size_t row = static_cast<size_t>(s.width) * 4;
    std::vector<uint8_t> swap(row);
    // Swaps rows from the outside in and stops at the middle: with five rows, 0 trades with 4 and
    // 1 with 3, while row 2 stays.
    for (int y = 0; y < s.height / 2; ++y) {
        uint8_t* a = out.rgba.data() + static_cast<size_t>(y) * row;
        uint8_t* b = out.rgba.data() + static_cast<size_t>(s.height - 1 - y) * row;
        std::copy(a, a + row, swap.data());
        std::copy(b, b + row, a);
        std::copy(swap.data(), swap.data() + row, b);
    }
    // The picture is opaque whatever alpha blending left in the buffer.
    for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    return true;
}

}  // namespace engine::gl
