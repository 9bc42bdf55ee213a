// Draws a RenderFrame with OpenGL 3.3 core onto the window (through a multisampled target when
// edges are smoothed), and offscreen for screenshots.
#pragma once

#include <epoxy/gl.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/RenderFrame.h"

namespace engine::sdl {

// A box in the world along its axes: what a mesh's bounds take up once placed.
struct WorldBox {
    Vector3 Centre;
    Vector3 Half;  // half its size along each axis
    // The box around a mesh's bounds placed by the matrix.
    static WorldBox Of(Vector3 boundsMin, Vector3 boundsMax, const Matrix4x4& localToWorld);
};

// The camera's view volume, from its projection times its view.
class Frustum {
public:
    explicit Frustum(const Matrix4x4& clip);
    // False only when the box lies wholly outside one of the six planes.
    bool MayShow(const WorldBox& box) const;

private:
    std::array<std::array<float, 4>, 6> _planes{};  // a, b, c, d of a x + b y + c z + d >= 0 inside
};

// One corner of an interface quad as the interface shader takes it: screen pixels, texture
// coordinates, colour.
struct UiCorner {
    float X, Y, U, V, R, G, B, A;
};

// A rectangle of whole pixels from the bottom-left, as glViewport and glScissor take it.
struct PixelRect {
    GLint X = 0;
    GLint Y = 0;
    GLsizei W = 0;
    GLsizei H = 0;
    bool operator==(const PixelRect&) const = default;
};

// Whether a GL_RENDERER string names a renderer that draws on the processor (Mesa's llvmpipe and the like).
bool IsSoftwareRenderer(const std::string& rendererName);

class GlRenderer {
public:
    // samples: per pixel of the scene (0 or 1: none); none: 4 on a graphics card, none on a software
    // renderer, where every sample of every pixel is paid for on the processor. vertexLighting: light
    // and fog worked out at the corners of faces instead of at every pixel; none: on a software renderer.
    explicit GlRenderer(std::optional<int> samples = std::nullopt, std::optional<bool> vertexLighting = std::nullopt);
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
    bool VertexLighting() const { return _vertexLighting; }
    // How many meshes and textures have buffers on the GPU (freed ones are dropped each frame).
    std::size_t CachedMeshCount() const { return _meshes.size(); }
    std::size_t CachedTextureCount() const { return _textures.size(); }
    // Text layouts kept for the labels the last frame showed.
    std::size_t CachedLayoutCount() const { return _layouts.size(); }
    // World items the last frame drew, and left out as outside the camera's view.
    std::size_t DrawnLastFrame() const { return _drawn; }
    std::size_t CulledLastFrame() const { return _culled; }
    // Draws the last frame's interface took.
    std::size_t UiDrawsLastFrame() const { return _uiBatchCount; }

private:
    struct GpuMesh {
        std::weak_ptr<const Mesh> Source;
        GLuint Vao = 0;
        GLuint Vbo = 0;
        GLuint Ibo = 0;
        GLsizei IndexCount = 0;
        std::size_t VertexCount = 0;
        bool Drawable = true;  // false for meshes with indices past their vertices
        Vector3 BoundsMin;     // of the vertices, kept for culling
        Vector3 BoundsMax;
    };
    struct RegionHash {
        std::size_t operator()(const std::array<int, 4>& r) const {
            return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(r[0]) << 48) ^ (static_cast<std::uint64_t>(r[1]) << 32) ^
                                              (static_cast<std::uint64_t>(r[2]) << 16) ^ static_cast<std::uint64_t>(r[3]));
        }
    };
    struct GpuTexture {
        std::weak_ptr<const Texture> Source;
        GLuint Id = 0;
        // Rectangles of texels (first and last column and row) found to be of one colour, or not.
        std::unordered_map<std::array<int, 4>, std::optional<Color>, RegionHash> FlatRegions;
    };
    // Interface pieces drawn alike (texture or none, blending, clip), in one draw.
    struct UiBatch {
        GLuint Texture = 0;  // none: plain colours
        bool Blend = true;
        std::optional<PixelRect> Clip;
        Vector2 Min;  // around everything in it, in screen pixels
        Vector2 Max;
        std::vector<UiCorner> Vertices;
        GLsizei First = 0;  // in the frame's buffer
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
    // The vertices to add a piece covering [min, max] to, in draw order.
    std::vector<UiCorner>& UiBatchFor(GLuint texture, bool blend, const std::optional<std::pair<Vector2, Vector2>>& clip,
                                      Vector2 min, Vector2 max);
    // The colour of that part of an uploaded texture when all of it is one colour.
    std::optional<Color> FlatColour(const std::shared_ptr<const Texture>& texture, Vector2 uvA, Vector2 uvB);
    // Text laid out once and kept while it is shown, so an unchanging label costs no layout a frame.
    const TextLayout& LayoutFor(const UiText& text, float wrapWidth);
    void DropUnusedLayouts();

    bool _ready = false;
    bool _vertexLighting = false;
    Program _lit;       // surfaces with a texture
    Program _litPlain;  // surfaces of a plain colour
    Program _sky;
    Program _ui;
    Program _uiPlain;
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

    std::size_t _drawn = 0;
    std::size_t _culled = 0;
    struct CachedLayout {
        std::shared_ptr<const Font> Owner;  // keeps the font, and so the address in the key, alive
        TextLayout Layout;
        bool Used = false;  // shown in the frame being drawn
    };
    struct LayoutKeyHash {
        std::size_t operator()(const std::pair<const Font*, std::string>& k) const {
            return std::hash<std::string>{}(k.second) ^ std::hash<const void*>{}(k.first);
        }
    };
    std::unordered_map<std::pair<const Font*, std::string>, CachedLayout, LayoutKeyHash> _layouts;
    std::vector<UiCorner> _uiVertices;  // kept between frames for its capacity
    std::vector<UiBatch> _uiBatches;    // the same; the first _uiBatchCount are this frame's
    std::size_t _uiBatchCount = 0;
    std::unordered_map<const Mesh*, GpuMesh> _meshes;
    std::unordered_map<const Texture*, GpuTexture> _textures;
};

}  // namespace engine::sdl
