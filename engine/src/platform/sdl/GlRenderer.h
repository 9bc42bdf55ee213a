// Draws a RenderFrame with OpenGL 3.3 core onto the window (through a multisampled target when
// edges are smoothed), and offscreen for screenshots.
#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/RenderFrame.h"

namespace engine::sdl {

// Whether a GL_RENDERER string names a renderer that draws on the processor (Mesa's llvmpipe and the like).
bool IsSoftwareRenderer(const std::string& rendererName);

class GlRenderer {
public:
    // samples: per pixel of the scene (0 or 1: none); none: 4 on a graphics card, none on a software
    // renderer, where every sample of every pixel is paid for on the processor.
    explicit GlRenderer(std::optional<int> samples = std::nullopt);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // False when the shaders could not be made.
    bool Ready() const { return _ready; }
    // Draws the frame at the given drawable size into the default framebuffer.
    void Draw(const RenderFrame& frame, int width, int height);
    // Draws the frame offscreen as Draw would and writes its pixels as a PNG.
    bool SaveScreenshot(const RenderFrame& frame, int width, int height, const std::string& pngPath);

    // Samples per pixel the scene is drawn with (0: none).
    int Samples() const { return _samples; }
    // How many meshes and textures have buffers on the GPU (freed ones are dropped each frame).
    std::size_t CachedMeshCount() const { return _meshes.size(); }
    std::size_t CachedTextureCount() const { return _textures.size(); }

private:
    struct GpuMesh {
        std::weak_ptr<const Mesh> Source;
        GLuint Vao = 0;
        GLuint Vbo = 0;
        GLuint Ibo = 0;
        GLsizei IndexCount = 0;
        std::size_t VertexCount = 0;
        bool Drawable = true;  // false for meshes with indices past their vertices
    };
    struct GpuTexture {
        std::weak_ptr<const Texture> Source;
        GLuint Id = 0;
    };
    struct Program {
        GLuint Id = 0;
        std::unordered_map<std::string, GLint> Uniforms;
        GLint U(const char* name);
    };

    // The offscreen targets: multisampled (when smoothing) and plain, which screenshots read.
    bool EnsureTarget(int width, int height);
    void DrawInto(GLuint framebuffer, const RenderFrame& frame, int width, int height);
    void Resolve(GLuint from, GLuint to, int width, int height);
    void DestroyTarget();
    const GpuMesh* MeshFor(const std::shared_ptr<const Mesh>& mesh);
    GLuint TextureFor(const std::shared_ptr<const Texture>& texture);
    void DropFreed();
    void DrawWorld(const RenderFrame& frame, int width, int height);
    void DrawSky(const RenderFrame& frame);
    void DrawUi(const RenderFrame& frame, int width, int height);

    bool _ready = false;
    Program _lit;
    Program _sky;
    Program _ui;
    GLuint _emptyVao = 0;
    GLuint _uiVao = 0;
    GLuint _uiVbo = 0;
    GLuint _white = 0;

    // Multisampled scene target, and the plain one screenshots are read from.
    int _targetWidth = 0;
    int _targetHeight = 0;
    GLsizei _samples = 0;
    GLuint _msFbo = 0;
    GLuint _msColor = 0;
    GLuint _msDepth = 0;
    GLuint _resolveFbo = 0;
    GLuint _resolveColor = 0;

    std::unordered_map<const Mesh*, GpuMesh> _meshes;
    std::unordered_map<const Texture*, GpuTexture> _textures;
};

}  // namespace engine::sdl
