#pragma once
// GPU copies of meshes and textures, made on first use and refreshed when their source's revision
// moves; copies of sources that no longer exist are freed by Collect. Internal to the GL back-end
// (includes GL).

#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {
struct MeshData;
class Texture;
}  // namespace engine

namespace engine::gl {

struct GpuMesh {
    GLuint vao = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    uint64_t revision = 0;
    bool valid = false;  // false: the data was inconsistent and is not drawn
};

struct GpuTexture {
    GLuint texture = 0;
    GLuint framebuffer = 0;  // render targets
    GLuint depth = 0;        // render targets
    int width = 0;
    int height = 0;
    uint64_t revision = 0;
};

class GlObjects {
public:
    GlObjects();
    ~GlObjects();
    GlObjects(const GlObjects&) = delete;
    GlObjects& operator=(const GlObjects&) = delete;

    // The uploaded mesh, or null when the mesh cannot be drawn (the reason is logged once).
    const GpuMesh* Mesh(const std::shared_ptr<const MeshData>& mesh);
    // The texture's GL name; null textures give the fallback.
    GLuint Texture(const std::shared_ptr<const engine::Texture>& texture, GLuint fallback);
    // The framebuffer of a render target, made on first use.
    const GpuTexture& Target(const std::shared_ptr<const engine::Texture>& target);
    // Frees the copies whose sources are gone.
    void Collect();

    GLuint white() const { return white_; }
    GLuint black() const { return black_; }
    GLuint flatNormal() const { return flatNormal_; }

private:
    template <class T, class G>
    struct Entry {
        std::weak_ptr<const T> source;
        G gpu;
    };
    void Upload(const MeshData& mesh, GpuMesh& gpu);
    void Upload(const engine::Texture& texture, GpuTexture& gpu);

    std::unordered_map<const MeshData*, Entry<MeshData, GpuMesh>> meshes_;
    std::unordered_map<const engine::Texture*, Entry<engine::Texture, GpuTexture>> textures_;
    GLuint white_ = 0, black_ = 0, flatNormal_ = 0;
};

}  // namespace engine::gl
