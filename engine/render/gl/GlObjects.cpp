/*
 * Keeps GPU copies of meshes and textures, made on first use and refreshed when the source's
 * revision changes. Entries are keyed by the source's address and hold only a weak reference, so
 * the cache never keeps a source alive; the reference also shows when an address has passed to a
 * new object. Mesh and Texture look up, compare revisions and call Upload; render targets go
 * through Target, which compares sizes instead. Collect frees what belongs to dead sources, the
 * destructor the rest, and all of it needs the GL context to be current.
 */
#include "engine/render/gl/GlObjects.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/MeshData.h"
#include "engine/render/Texture.h"

namespace engine::gl {
namespace {

GLuint MakeSolid(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    const uint8_t pixel[4] = {r, g, b, a};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // The default minifying filter expects mipmaps; with this single level the texture would be
    // incomplete without the change.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return id;
}

// What is wrong with the mesh's arrays for drawing, or empty when nothing is.
std::string MeshProblem(const MeshData& mesh) {
    const size_t n = mesh.positions.size();
    // An array may be left out, but one that is present needs an entry for each vertex, as a
    // single index reads all of them.
    auto optional = [n](size_t size) {
        return size == 0 || size == n;
    };
    if (!optional(mesh.normals.size()) || !optional(mesh.tangents.size()) ||
        !optional(mesh.uvs.size()) || !optional(mesh.colors.size()))
        return "its normal, tangent, UV or colour arrays do not match its " + std::to_string(n) +
               " positions";
    if (mesh.indices.size() % 3 != 0)
        return "its index count " + std::to_string(mesh.indices.size()) +
               " is not a whole number of triangles";
    // An index past the end would have the GPU read outside the vertex buffer.
    for (uint32_t index : mesh.indices) {
        if (index >= n)
            return "index " + std::to_string(index) + " is past its " + std::to_string(n) +
                   " vertices";
    }
    for (const SubMesh& sub : mesh.subMeshes) {
        // Added in 64 bits, because in 32 bits 4294967295 + 6 would wrap to 5 and pass the test.
        if (static_cast<uint64_t>(sub.firstIndex) + sub.indexCount > mesh.indices.size())
            return "a sub-mesh runs past its " + std::to_string(mesh.indices.size()) + " indices";
    }
    return {};
}

}  // namespace

// The flat normal's bytes 128, 128, 255 decode to roughly (0, 0, 1), a surface without relief.
GlObjects::GlObjects()
    : white_(MakeSolid(255, 255, 255, 255)),
      black_(MakeSolid(0, 0, 0, 255)),
      flatNormal_(MakeSolid(128, 128, 255, 255)) {}

GlObjects::~GlObjects() {
    for (auto& [key, entry] : meshes_) {
        glDeleteVertexArrays(1, &entry.gpu.vao);
        glDeleteBuffers(1, &entry.gpu.vertices);
        glDeleteBuffers(1, &entry.gpu.indices);
    }
    // Ordinary textures have no framebuffer or depth buffer; their names are 0, which GL ignores
    // when deleting.
    for (auto& [key, entry] : textures_) {
        glDeleteTextures(1, &entry.gpu.texture);
        glDeleteFramebuffers(1, &entry.gpu.framebuffer);
        glDeleteRenderbuffers(1, &entry.gpu.depth);
    }
    const GLuint solids[3] = {white_, black_, flatNormal_};
    glDeleteTextures(3, solids);
}

const GpuMesh* GlObjects::Mesh(const std::shared_ptr<const MeshData>& mesh) {
    // Creates an empty entry on first sight. The mesh must not be null, as its revision is read
    // below.
    auto& entry = meshes_[mesh.get()];
    // A new mesh at the address of a freed one must not reuse the old copy.
    if (entry.source.lock() != mesh) {
        entry.source = mesh;
        // Any number other than the mesh's own would do: it makes the comparison below fail and so
        // forces an upload.
        entry.gpu.revision = mesh->revision + 1;
    }
    if (!entry.gpu.vao) {
        glGenVertexArrays(1, &entry.gpu.vao);
        glGenBuffers(1, &entry.gpu.vertices);
        glGenBuffers(1, &entry.gpu.indices);
    }
    if (entry.gpu.revision != mesh->revision) {
        // Recorded before the check, so a faulty mesh is logged once per revision and not at each
        // draw.
        entry.gpu.revision = mesh->revision;
        const std::string problem = MeshProblem(*mesh);
        entry.gpu.valid = problem.empty();
        if (!entry.gpu.valid)
            Log::Error("renderer: a mesh is not drawn: " + problem);
        else
            Upload(*mesh, entry.gpu);
    }
    // Null tells the caller to skip the mesh. Otherwise the pointer leads into the cache entry, so
    // it must not be kept beyond a Collect that drops the mesh.
    return entry.gpu.valid ? &entry.gpu : nullptr;
}

// Stores the arrays one after another in a single buffer, not interleaved. Four vertices with
// positions, normals and UVs take 48 + 48 + 32 = 128 bytes, at offsets 0, 48 and 96. The array's
// place in the tables is also its attribute location, so their order must match the shaders'
// inputs.
void GlObjects::Upload(const MeshData& mesh, GpuMesh& gpu) {
    const size_t n = mesh.positions.size();
    const size_t bytes[5] = {n * sizeof(glm::vec3), mesh.normals.size() * sizeof(glm::vec3),
                             mesh.tangents.size() * sizeof(glm::vec4),
                             mesh.uvs.size() * sizeof(glm::vec2),
                             mesh.colors.size() * sizeof(glm::vec4)};
    const void* data[5] = {mesh.positions.data(), mesh.normals.data(), mesh.tangents.data(),
                           mesh.uvs.data(), mesh.colors.data()};
    const GLint components[5] = {3, 3, 4, 2, 4};
    // What an attribute reads when the mesh has no array for it.
    const GLfloat missing[5][4] = {
        {0, 0, 0, 1}, {0, 1, 0, 0}, {1, 0, 0, 1}, {0, 0, 0, 0}, {1, 1, 1, 1}};
    size_t total = 0;
    for (size_t b : bytes) total += b;

    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    // Only reserves the storage; the loop below fills it piece by piece.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(total), nullptr, GL_DYNAMIC_DRAW);
    size_t offset = 0;
    for (GLuint a = 0; a < 5; ++a) {
        if (bytes[a] == 0) {
            glDisableVertexAttribArray(a);
            // This constant belongs to the context, not to the vertex array, which records only
            // that the attribute is off. Meshes can share it because the values never vary; other
            // code that changed it would affect them all.
            glVertexAttrib4fv(a, missing[a]);
            continue;
        }
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset),
                        static_cast<GLsizeiptr>(bytes[a]), data[a]);
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, components[a], GL_FLOAT, GL_FALSE, 0,
                              reinterpret_cast<const void*>(offset));
        offset += bytes[a];
    }
    // The vertex array remembers this binding, so it has to happen while the array is still bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_DYNAMIC_DRAW);
    // Unbound so that a later index buffer binding cannot replace the one just recorded.
    glBindVertexArray(0);
}

GLuint GlObjects::Texture(const std::shared_ptr<const engine::Texture>& texture, GLuint fallback) {
    if (!texture)
        return fallback;
    // A target's contents come from drawing, so there are no pixels to upload and no revision to
    // compare.
    if (texture->isRenderTarget())
        return Target(texture).texture;
    auto& entry = textures_[texture.get()];
    if (entry.source.lock() != texture) {
        entry.source = texture;
        // Marks the copy as stale. This relies on a texture's own revision not being 0, since
        // equal numbers skip the upload.
        entry.gpu.revision = 0;
    }
    if (!entry.gpu.texture)
        glGenTextures(1, &entry.gpu.texture);
    // Wrap and filter are applied in Upload too, so a change to them reaches the GPU only along
    // with a new revision.
    if (entry.gpu.revision != texture->revision()) {
        entry.gpu.revision = texture->revision();
        Upload(*texture, entry.gpu);
    }
    return entry.gpu.texture;
}

void GlObjects::Upload(const engine::Texture& texture, GpuTexture& gpu) {
    glBindTexture(GL_TEXTURE_2D, gpu.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture.pixels().data());
    const GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    const bool nearest = texture.filter == TextureFilter::Nearest;
    // Magnifying never reads mipmaps, so Mipmapped uses plain linear here and differs only when
    // minifying.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, nearest ? GL_NEAREST : GL_LINEAR);
    if (texture.filter == TextureFilter::Mipmapped) {
        // Has to follow glTexImage2D, as the smaller levels are computed from the one just
        // uploaded.
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, nearest ? GL_NEAREST : GL_LINEAR);
    }
    gpu.width = texture.width();
    gpu.height = texture.height();
}

const GpuTexture& GlObjects::Target(const std::shared_ptr<const engine::Texture>& target) {
    auto& entry = textures_[target.get()];
    if (entry.source.lock() != target)
        entry.source = target;
    GpuTexture& gpu = entry.gpu;
    // At an unchanged size the target is returned as it is, contents included. Any other size
    // respecifies the storage below under the same GL names, and the old picture is lost.
    if (gpu.framebuffer && gpu.width == target->width() && gpu.height == target->height())
        return gpu;
    if (!gpu.texture)
        glGenTextures(1, &gpu.texture);
    if (!gpu.framebuffer)
        glGenFramebuffers(1, &gpu.framebuffer);
    if (!gpu.depth)
        glGenRenderbuffers(1, &gpu.depth);
    gpu.width = target->width();
    gpu.height = target->height();
    glBindTexture(GL_TEXTURE_2D, gpu.texture);
    // With no data given the contents are undefined until something is drawn or cleared.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, gpu.width, gpu.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, gpu.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, gpu.width, gpu.height);
    // Left bound after a build or resize, whereas the early return above binds nothing, so callers
    // must bind the framebuffer themselves.
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gpu.depth);
    // A failure is only logged; the target is still returned, and later calls at this size return
    // it without another check.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("renderer: render target " + target->name() + " is not usable on this GPU");
    return gpu;
}

// Frees the copies whose source is gone. Apart from the destructor nothing else does, so without
// regular calls dead entries pile up. erase returns the next entry, which is why the loops step
// forward only when they keep one.
void GlObjects::Collect() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.source.expired()) {
            glDeleteVertexArrays(1, &it->second.gpu.vao);
            glDeleteBuffers(1, &it->second.gpu.vertices);
            glDeleteBuffers(1, &it->second.gpu.indices);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.gpu.texture);
            glDeleteFramebuffers(1, &it->second.gpu.framebuffer);
            glDeleteRenderbuffers(1, &it->second.gpu.depth);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::gl
