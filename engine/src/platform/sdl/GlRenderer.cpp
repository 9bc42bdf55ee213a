// The OpenGL renderer: lit meshes with fog and a sky gradient, then the UI's quads and text.
#include "platform/sdl/GlRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/Log.h"
#include "engine/Texture.h"

namespace engine::sdl {
namespace {

// What every lit vertex shader takes: the mesh's vertex and where the item stands.
constexpr const char* LitVertexInputs = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
uniform mat3 uNormalMatrix;
uniform vec2 uTextureScale;
)";

// The constructor puts the version, the TEXTURED setting and LitVertexInputs in front of this
// text, so it cannot be compiled alone. It hands the world position and normal on, and LitFragment
// works out light and fog for each pixel.
constexpr const char* LitVertex = R"(
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
#if TEXTURED
out vec2 vUv;
#endif
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vColor = aColor;
#if TEXTURED
    vUv = aUv * uTextureScale;
#endif
    gl_Position = uProjection * (uView * world);
}
)";

// Taken twice, as every lit shader is: with TEXTURED 1 for surfaces with a picture, 0 for colours alone.
constexpr const char* LitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
#if TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uFog;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform vec3 uCameraPosition;
out vec4 outColor;
void main() {
#if TEXTURED
    vec4 surface = texture(uTexture, vUv) * uColor * vColor;
#else
    vec4 surface = uColor * vColor;
#endif
    float len = length(vNormal);
    vec3 n = len > 1e-6 ? vNormal / len : vec3(0.0, 1.0, 0.0);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    vec3 rgb = surface.rgb * (uAmbient + uLightColor * diffuse);
    if (uFog != 0) {
        float d = uFogDensity * length(vWorld - uCameraPosition);
        rgb = mix(rgb, uFogColor, clamp(1.0 - exp(-d * d), 0.0, 1.0));
    }
    outColor = vec4(rgb, surface.a);
}
)";

// The same light and fog worked out at the corners of each triangle and blended across it: a
// software renderer pays for every instruction of every pixel, and the world's faces are flat. A
// surface without a picture is then finished at its corners, and its pixels only blend them.
constexpr const char* VertexLitVertex = R"(
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uFog;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform vec3 uCameraPosition;
#if TEXTURED
out vec4 vTint;  // what the picture is multiplied by: colour, light and what fog leaves of it
out vec3 vFogAdded;
out vec2 vUv;
#else
out vec4 vShaded;
#endif
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 normal = uNormalMatrix * aNormal;
    float len = length(normal);
    vec3 n = len > 1e-6 ? normal / len : vec3(0.0, 1.0, 0.0);
    vec3 light = uAmbient + uLightColor * max(dot(n, -uLightDirection), 0.0);
    float d = uFogDensity * length(world.xyz - uCameraPosition);
    float fog = uFog != 0 ? clamp(1.0 - exp(-d * d), 0.0, 1.0) : 0.0;
#if TEXTURED
    // mix(picture * colour * light, fog colour, fog) split into a product and a sum, so that each
    // pixel does one multiply-add.
    vec4 colour = uColor * aColor;
    vTint = vec4(colour.rgb * light * (1.0 - fog), colour.a);
    vFogAdded = uFogColor * fog;
    vUv = aUv * uTextureScale;
#else
    vec4 surface = uColor * aColor;
    vShaded = vec4(mix(surface.rgb * light, uFogColor, fog), surface.a);
#endif
    gl_Position = uProjection * (uView * world);
}
)";

// Pairs with VertexLitVertex, so its inputs must match that shader's outputs under both settings
// of TEXTURED. Light and fog are already in them; no lighting uniform is read here.
constexpr const char* VertexLitFragment = R"(
#if TEXTURED
in vec4 vTint;
in vec3 vFogAdded;
in vec2 vUv;
uniform sampler2D uTexture;
#else
in vec4 vShaded;
#endif
out vec4 outColor;
void main() {
#if TEXTURED
    vec4 picture = texture(uTexture, vUv);
    outColor = vec4(picture.rgb * vTint.rgb + vFogAdded, picture.a * vTint.a);
#else
    outColor = vShaded;
#endif
}
)";

// One triangle over the viewport; each corner's view ray gives the sky's height above the horizon.
constexpr const char* SkyVertex = R"(#version 330 core
uniform mat4 uProjection;
uniform mat4 uView;
out vec3 vRay;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    mat4 rotationOnly = mat4(mat3(uView));
    vec4 far = inverse(uProjection * rotationOnly) * vec4(p, 1.0, 1.0);
    vRay = far.xyz / far.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The ray is blended across the triangle without keeping its length, so it is normalised per
// pixel. A ray 30 degrees above the horizon has y 0.5 and gets an even mix; rays below the horizon
// keep the horizon's colour.
constexpr const char* SkyFragment = R"(#version 330 core
in vec3 vRay;
uniform vec4 uHorizon;
uniform vec4 uTop;
out vec4 outColor;
void main() {
    float up = clamp(normalize(vRay).y, 0.0, 1.0);
    outColor = vec4(mix(uHorizon.rgb, uTop.rgb, up), 1.0);
}
)";

// Takes positions in pixels from the bottom left, y upwards: on a 1920 by 1080 screen (480, 270)
// becomes (-0.5, -0.5). The colour is flat, which suits PushQuad because it gives all corners of a
// quad the same one.
constexpr const char* UiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
noperspective out vec2 vUv;
flat out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The picture, or the glyph atlas for text, multiplied by the quad's colour. DrawUi uses it only
// for batches that have a texture.
constexpr const char* UiFragment = R"(#version 330 core
noperspective in vec2 vUv;
flat in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
    outColor = texture(uTexture, vUv) * vColor;
}
)";

// Quads of one colour, and pictures where the part shown is one colour: no texture lookup.
constexpr const char* UiPlainFragment = R"(#version 330 core
flat in vec4 vColor;
out vec4 outColor;
void main() {
    outColor = vColor;
}
)";

// Returns 0 after logging the driver's message, so Link can tell failure from a shader name. The
// shader object is deleted on that path; otherwise the caller owns it.
GLuint Compile(GLenum type, const char* source, const char* name) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::array<char, 2048> log{};
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        Log::Warning(std::string("Renderer: the ") + name + " shader does not compile: " + log.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Both stages are compiled before either is checked, so errors in both reach the log in one run.
// Returns 0 on failure with nothing left allocated; otherwise the caller owns the program.
GLuint Link(const char* vertex, const char* fragment, const char* name) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, name);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, name);
    if (vs == 0 || fs == 0) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // A shader marked for deletion lives until its program lets go of it, so both can be given up
    // right after linking, whether that succeeded or not.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::array<char, 2048> log{};
        glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
        Log::Warning(std::string("Renderer: the ") + name + " shader does not link: " + log.data());
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// The inverse transpose of the upper 3x3 of a column-major 4x4, for normals under scaling.
std::array<float, 9> NormalMatrix(const Matrix4x4& model) {
    // Each value below is a cofactor of this 3x3, with its sign folded into the order of the
    // products. For a scale of (2, 1, 1) the diagonal cofactors are 1, 2 and 2 and the determinant
    // is 2, giving 0.5, 1 and 1: normals shrink along the stretched axis.
    const auto a = [&](int r, int c) { return model(r, c); };
    const float c00 = a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1);
    const float c01 = a(1, 2) * a(2, 0) - a(1, 0) * a(2, 2);
    const float c02 = a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0);
    const float c10 = a(0, 2) * a(2, 1) - a(0, 1) * a(2, 2);
    const float c11 = a(0, 0) * a(2, 2) - a(0, 2) * a(2, 0);
    const float c12 = a(0, 1) * a(2, 0) - a(0, 0) * a(2, 1);
    const float c20 = a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1);
    const float c21 = a(0, 2) * a(1, 0) - a(0, 0) * a(1, 2);
    const float c22 = a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0);
    const float det = a(0, 0) * c00 + a(0, 1) * c01 + a(0, 2) * c02;
    // A matrix flattened to no volume has no inverse. Zero gives zero normals, which the lit
    // shaders replace with straight up instead of dividing by their length.
    const float inv = std::fabs(det) > 1e-20f ? 1.0f / det : 0.0f;
    // The cofactor matrix over the determinant is the inverse transpose; stored column-major.
    return {c00 * inv, c10 * inv, c20 * inv, c01 * inv, c11 * inv, c21 * inv, c02 * inv, c12 * inv, c22 * inv};
}

// A mesh's vertex as the lit shaders take it; the colour in bytes, as a texture would hold it.
struct MeshVertex {
    // This order gives offsets 0, 12, 24 and 32 and a stride of 36 bytes. MeshFor describes the
    // fields to GL by offsetof, so a change of type or count here needs the matching attribute
    // call changed too.
    float Position[3];
    float Normal[3];
    float Uv[2];
    std::uint8_t Color[4];
};

// Adding a half before the cast rounds to the nearest byte, so 0.5 becomes 128. Clamping first
// keeps brighter or negative colours from wrapping round.
std::uint8_t UnitByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Leaves out the last row of the matrix, so it is right for model matrices but not for
// projections, which need a division by w.
Vector3 TransformPoint(const Matrix4x4& m, Vector3 p) {
    return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3),
            m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3),
            m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3)};
}

}  // namespace

WorldBox WorldBox::Of(Vector3 boundsMin, Vector3 boundsMax, const Matrix4x4& m) {
    // The box around the transformed box: its centre moves with the matrix, its half size is the
    // sum of each axis' reach (Arvo's method).
    const Vector3 centre = (boundsMin + boundsMax) * 0.5f;
    const Vector3 half = (boundsMax - boundsMin) * 0.5f;
    WorldBox box;
    box.Centre = TransformPoint(m, centre);
    // Absolute values let each axis add its reach whichever way it points. With half sizes (1, 2,
    // 3), a quarter turn about z gives 2 in x and 1 in y. The result may be larger than the turned
    // shape but does not cut into it.
    box.Half = {std::fabs(m(0, 0)) * half.x + std::fabs(m(0, 1)) * half.y + std::fabs(m(0, 2)) * half.z,
                std::fabs(m(1, 0)) * half.x + std::fabs(m(1, 1)) * half.y + std::fabs(m(1, 2)) * half.z,
                std::fabs(m(2, 0)) * half.x + std::fabs(m(2, 1)) * half.y + std::fabs(m(2, 2)) * half.z};
    return box;
}

Frustum::Frustum(const Matrix4x4& clip) {
    // Each plane is the last row of the matrix plus or minus another (Gribb and Hartmann).
    const auto row = [&clip](int r) { return std::array<float, 4>{clip(r, 0), clip(r, 1), clip(r, 2), clip(r, 3)}; };
    const std::array<float, 4> w = row(3);
    for (int axis = 0; axis < 3; ++axis) {
        const std::array<float, 4> a = row(axis);
        for (int side = 0; side < 2; ++side) {
            std::array<float, 4>& plane = _planes[static_cast<std::size_t>(axis * 2 + side)];
            // A point is in view when each clip coordinate lies between -w and w, which is w + a
            // >= 0 and w - a >= 0. The planes therefore face inwards. They are not normalised,
            // since MayShow only looks at a sign.
            for (int k = 0; k < 4; ++k) plane[static_cast<std::size_t>(k)] = side == 0 ? w[k] + a[k] : w[k] - a[k];
        }
    }
}

// Conservative: a box is turned away only when it lies wholly outside one plane. A box near a
// corner of the view can be outside without any single plane proving it, and is then drawn for
// nothing.
bool Frustum::MayShow(const WorldBox& box) const {
    for (const std::array<float, 4>& p : _planes) {
        const float distance = p[0] * box.Centre.x + p[1] * box.Centre.y + p[2] * box.Centre.z + p[3];
        // How far the box extends towards the inside of the plane. A centre behind the plane by
        // less than this still leaves part of the box in front.
        const float reach = std::fabs(p[0]) * box.Half.x + std::fabs(p[1]) * box.Half.y + std::fabs(p[2]) * box.Half.z;
        if (distance + reach < 0.0f) return false;
    }
    return true;
}

namespace {

// Rounds outwards so that partly covered pixels are included: 10.4 to 20.2 gives X 10 and W 11. A
// reversed rectangle gets size 0, because GL rejects negative sizes for viewports and scissors.
PixelRect ToPixels(Vector2 min, Vector2 max) {
    PixelRect r;
    r.X = static_cast<GLint>(std::floor(min.x));
    r.Y = static_cast<GLint>(std::floor(min.y));
    r.W = std::max(0, static_cast<GLint>(std::ceil(max.x)) - r.X);
    r.H = std::max(0, static_cast<GLint>(std::ceil(max.y)) - r.Y);
    return r;
}

// Screen y goes up while v goes down from the picture's top, so the top left uv belongs to max.y.
// The six corners make two triangles sharing the diagonal from bl to tr.
void PushQuad(std::vector<UiCorner>& out, Vector2 min, Vector2 max, Vector2 uvTopLeft, Vector2 uvBottomRight,
              Color c) {
    const UiCorner bl{min.x, min.y, uvTopLeft.x, uvBottomRight.y, c.r, c.g, c.b, c.a};
    const UiCorner br{max.x, min.y, uvBottomRight.x, uvBottomRight.y, c.r, c.g, c.b, c.a};
    const UiCorner tr{max.x, max.y, uvBottomRight.x, uvTopLeft.y, c.r, c.g, c.b, c.a};
    const UiCorner tl{min.x, max.y, uvTopLeft.x, uvTopLeft.y, c.r, c.g, c.b, c.a};
    out.insert(out.end(), {bl, br, tr, bl, tr, tl});
}

}  // namespace

// Lowers ASCII letters only, then looks for the name of a known software rasteriser anywhere in
// the text. An empty name counts as hardware.
bool IsSoftwareRenderer(const std::string& rendererName) {
    std::string lower = rendererName;
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "swiftshader", "software"})
        if (lower.find(software) != std::string::npos) return true;
    return false;
}

// Asks GL once per name and keeps the answer, including -1 for a uniform the program does not
// have. GL ignores writes to -1, which lets DrawWorld set the same list on both lit programs.
GLint GlRenderer::Program::U(const char* name) {
    if (const auto it = Uniforms.find(name); it != Uniforms.end()) return it->second;
    const GLint location = glGetUniformLocation(Id, name);
    Uniforms.emplace(name, location);
    return location;
}

// Needs a current GL context. If a program fails to build, it returns before _ready is set, and
// Draw and SaveScreenshot then refuse to work. Explicit arguments win over what the renderer's
// name suggests.
GlRenderer::GlRenderer(std::optional<int> samples, std::optional<bool> vertexLighting) {
    const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string rendererName = name ? name : "";
    const bool software = IsSoftwareRenderer(rendererName);
    _vertexLighting = vertexLighting.value_or(software);
    const auto variant = [](bool textured, std::string source) {
        // The version must come first in a shader, before the define, so the shared lit texts
        // carry no version line of their own.
        return std::string("#version 330 core\n#define TEXTURED ") + (textured ? "1" : "0") + "\n" + source;
    };
    const std::string litVertex = std::string(LitVertexInputs) + (_vertexLighting ? VertexLitVertex : LitVertex);
    const char* litFragment = _vertexLighting ? VertexLitFragment : LitFragment;
    _lit.Id = Link(variant(true, litVertex).c_str(), variant(true, litFragment).c_str(), "lit");
    _litPlain.Id = Link(variant(false, litVertex).c_str(), variant(false, litFragment).c_str(), "plain lit");
    _sky.Id = Link(SkyVertex, SkyFragment, "sky");
    _ui.Id = Link(UiVertex, UiFragment, "interface");
    _uiPlain.Id = Link(UiVertex, UiPlainFragment, "plain interface");
    if (_lit.Id == 0 || _litPlain.Id == 0 || _sky.Id == 0 || _ui.Id == 0 || _uiPlain.Id == 0) return;

    // The core profile draws nothing without a vertex array bound, even when no attribute is read.
    // The sky takes its corners from gl_VertexID and binds this empty one.
    glGenVertexArrays(1, &_emptyVao);
    glGenVertexArrays(1, &_uiVao);
    glGenBuffers(1, &_uiVbo);
    glBindVertexArray(_uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, _uiVbo);
    glEnableVertexAttribArray(0);
    // A corner is eight floats: position at byte 0, uv at 8 and colour at 16. The vertex array
    // remembers these and the buffer they point to, so DrawUi only has to bind it and refill the
    // buffer.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiCorner), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiCorner), reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiCorner), reinterpret_cast<void*>(4 * sizeof(float)));
    glBindVertexArray(0);

    const std::array<std::uint8_t, 4> white{255, 255, 255, 255};
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    // The default minifying filter wants mipmaps; with only one level the texture would be
    // incomplete and would not show its white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    if (samples) {
        // One sample or fewer means no multisampling and is stored as 0; larger wishes are held to
        // what the driver offers, so 8 with a limit of 4 gives 4.
        _samples = std::min<GLint>(*samples > 1 ? *samples : 0, maxSamples);
    } else if (software) {
        _samples = 0;
        Log::Info("Renderer: " + rendererName + " draws on the processor, so edges are not smoothed (--msaa 4 smooths them)"
                  " and light is worked out at the corners of faces");
    } else {
        _samples = std::min<GLint>(4, maxSamples);
    }
    _ready = true;
}

// The context must still be current, since these names belong to it. It also works after a
// constructor that gave up early, which is why the single objects are checked for 0.
GlRenderer::~GlRenderer() {
    for (auto& [key, mesh] : _meshes) {
        glDeleteBuffers(1, &mesh.Vbo);
        glDeleteBuffers(1, &mesh.Ibo);
        glDeleteVertexArrays(1, &mesh.Vao);
    }
    for (auto& [key, texture] : _textures) glDeleteTextures(1, &texture.Id);
    DestroyTarget();
    if (_white) glDeleteTextures(1, &_white);
    if (_uiVbo) glDeleteBuffers(1, &_uiVbo);
    if (_uiVao) glDeleteVertexArrays(1, &_uiVao);
    if (_emptyVao) glDeleteVertexArrays(1, &_emptyVao);
    for (const GLuint p : {_lit.Id, _litPlain.Id, _sky.Id, _ui.Id, _uiPlain.Id})
        if (p) glDeleteProgram(p);
}

void GlRenderer::DestroyTarget() {
    if (_msFbo) glDeleteFramebuffers(1, &_msFbo);
    if (_msColor) glDeleteRenderbuffers(1, &_msColor);
    if (_msDepth) glDeleteRenderbuffers(1, &_msDepth);
    if (_resolveFbo) glDeleteFramebuffers(1, &_resolveFbo);
    if (_resolveColor) glDeleteRenderbuffers(1, &_resolveColor);
    // Clearing the names and the size makes a second call harmless and makes EnsureTarget build
    // afresh.
    _msFbo = _msColor = _msDepth = _resolveFbo = _resolveColor = 0;
    _targetWidth = _targetHeight = 0;
}

// Keeps one offscreen target and rebuilds it when the size changes. On success _resolveFbo is a
// plain target, and _msFbo exists as well when multisampling is on. Framebuffer 0 is bound after a
// build, whether or not it worked.
bool GlRenderer::EnsureTarget(int width, int height) {
    if (width == _targetWidth && height == _targetHeight && _resolveFbo) return true;
    DestroyTarget();
    // Makes a framebuffer with a colour buffer and, where asked, a depth buffer, and reports
    // whether GL accepts it. A sample count of 0 makes ordinary storage, so one function serves
    // both targets.
    const auto make = [&](GLsizei samples, GLuint& fbo, GLuint& color, GLuint* depth) {
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glGenRenderbuffers(1, &color);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        if (depth) {
            glGenRenderbuffers(1, depth);
            glBindRenderbuffer(GL_RENDERBUFFER, *depth);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, *depth);
        }
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    };
    // Without multisampling the plain target is drawn into directly (for screenshots), so it carries depth.
    GLuint resolveDepth = 0;
    if (_samples > 1) {
        // The names are released here because the build goes on without them. Setting _samples to
        // 0 makes the choice last: later frames go straight to the window and do not try again.
        if (!make(_samples, _msFbo, _msColor, &_msDepth)) {
            Log::Info("Renderer: no multisampled target; drawing without antialiasing");
            if (_msFbo) glDeleteFramebuffers(1, &_msFbo);
            if (_msColor) glDeleteRenderbuffers(1, &_msColor);
            if (_msDepth) glDeleteRenderbuffers(1, &_msDepth);
            _msFbo = _msColor = _msDepth = 0;
            _samples = 0;
        }
    }
    // Beside a multisampled target this one only receives the finished colours, so it needs no
    // depth buffer.
    const bool ok = make(0, _resolveFbo, _resolveColor, _msFbo ? nullptr : &resolveDepth);
    if (!_msFbo) _msDepth = resolveDepth;  // freed with the target
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        Log::Warning("Renderer: the offscreen target of " + std::to_string(width) + "x" + std::to_string(height) +
                     " cannot be made");
        DestroyTarget();
        return false;
    }
    // Noted only after success, so a size that failed is tried again on the next call.
    _targetWidth = width;
    _targetHeight = height;
    return true;
}

// Uploads a mesh on first use and afterwards finds it by address. An entry is reused only while
// its weak reference still leads to this mesh and both counts agree; otherwise its GL objects are
// deleted and made again.
const GlRenderer::GpuMesh* GlRenderer::MeshFor(const std::shared_ptr<const Mesh>& mesh) {
    const auto it = _meshes.find(mesh.get());
    if (it != _meshes.end()) {
        // The same address can be a new mesh once the old one is freed; sizes catch edits.
        if (it->second.Source.lock() == mesh && it->second.VertexCount == mesh->Vertices.size() &&
            it->second.IndexCount == static_cast<GLsizei>(mesh->Indices.size()))
            return &it->second;
        glDeleteBuffers(1, &it->second.Vbo);
        glDeleteBuffers(1, &it->second.Ibo);
        glDeleteVertexArrays(1, &it->second.Vao);
        _meshes.erase(it);
    }
    GpuMesh gpu;
    gpu.Source = mesh;
    gpu.VertexCount = mesh->Vertices.size();
    gpu.IndexCount = static_cast<GLsizei>(mesh->Indices.size());
    // GL does not promise anything useful for indices past the vertices, so they are checked once
    // here, at upload, and not on each draw.
    const bool indicesInRange = std::all_of(mesh->Indices.begin(), mesh->Indices.end(),
                                            [&](std::uint32_t i) { return i < mesh->Vertices.size(); });
    if (!indicesInRange) Log::Warning("Renderer: a mesh has triangle indices past its vertices and is not drawn");

    std::vector<MeshVertex> interleaved(mesh->Vertices.size());
    for (std::size_t i = 0; i < mesh->Vertices.size(); ++i) {
        const Vector3 p = mesh->Vertices[i];
        // The optional arrays may be shorter than the vertices. Missing normals point up and
        // missing colours are white, which leaves the material's colour unchanged in the shader.
        const Vector3 n = i < mesh->Normals.size() ? mesh->Normals[i] : Vector3::Up();
        const Vector2 uv = i < mesh->Uvs.size() ? mesh->Uvs[i] : Vector2{};
        const Color c = i < mesh->Colors.size() ? mesh->Colors[i] : Color::White();
        interleaved[i] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {UnitByte(c.r), UnitByte(c.g), UnitByte(c.b), UnitByte(c.a)}};
    }
    glGenVertexArrays(1, &gpu.Vao);
    glGenBuffers(1, &gpu.Vbo);
    glGenBuffers(1, &gpu.Ibo);
    glBindVertexArray(gpu.Vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.Vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(MeshVertex)), interleaved.data(),
                 GL_STATIC_DRAW);
    // The vertex array records this binding, so gpu.Vao must be bound at this point and unbound
    // before any other index buffer is.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.Ibo);
    if (indicesInRange)
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->Indices.size() * sizeof(std::uint32_t)),
                     mesh->Indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = sizeof(MeshVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, Normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, Uv)));
    glEnableVertexAttribArray(3);
    // The bytes are normalised, so the shader sees 255 as 1.0 and UnitByte's scaling is undone.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, Color)));
    glBindVertexArray(0);
    gpu.Drawable = indicesInRange;  // kept either way, so the warning is not repeated every frame
    // Kept with the buffers so that DrawWorld can cull the mesh each frame without going over its
    // vertices.
    gpu.BoundsMin = mesh->BoundsMin();
    gpu.BoundsMax = mesh->BoundsMax();
    return &_meshes.emplace(mesh.get(), gpu).first->second;
}

// Returns the GL name for a picture, uploading it on first use; no picture means the white pixel.
// An upload leaves the new texture bound but a cached one does not, so callers bind the result
// themselves.
GLuint GlRenderer::TextureFor(const std::shared_ptr<const Texture>& texture) {
    if (!texture) return _white;
    const auto it = _textures.find(texture.get());
    if (it != _textures.end()) {
        // An address can be reused after a texture is freed. The weak reference shows whether this
        // entry was made for the same object.
        if (it->second.Source.lock() == texture) return it->second.Id;
        glDeleteTextures(1, &it->second.Id);
        _textures.erase(it);
    }
    GpuTexture gpu;
    gpu.Source = texture;
    glGenTextures(1, &gpu.Id);
    glBindTexture(GL_TEXTURE_2D, gpu.Id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows go up top row first, so texture coordinate v = 0 is the image's top, as meshes expect.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->Pixels().data());
    // Repeating pictures get mipmaps, so that tiles seen from afar are averaged. Clamped ones have
    // only their full size, so their filter must not ask for mipmaps.
    if (texture->Wrap() == TextureWrap::Repeat) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return _textures.emplace(texture.get(), gpu).first->second.Id;
}

// Frees the GL copies of meshes and textures that nobody holds any more; the weak references in
// the caches do not keep them alive. Draw calls it before drawing, while the frame itself holds on
// to what it needs.
void GlRenderer::DropFreed() {
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        if (it->second.Source.expired()) {
            glDeleteBuffers(1, &it->second.Vbo);
            glDeleteBuffers(1, &it->second.Ibo);
            glDeleteVertexArrays(1, &it->second.Vao);
            // Erasing invalidates the iterator, so the loop goes on from the one that erase
            // returns.
            it = _meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second.Source.expired()) {
            glDeleteTextures(1, &it->second.Id);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

// Framebuffer 0 is the window. If EnsureTarget has to give up on multisampling, it leaves _msFbo
// at 0 and this same frame takes the direct path.
void GlRenderer::Draw(const RenderFrame& frame, int width, int height) {
    if (!_ready || width <= 0 || height <= 0) return;
    DropFreed();
    // Without multisampling the frame goes straight onto the window: no target to fill and copy.
    if (_samples > 1 && EnsureTarget(width, height) && _msFbo) {
        DrawInto(_msFbo, frame, width, height);
        // Averages the samples of each pixel on the way to the window.
        Resolve(_msFbo, 0, width, height);
    } else {
        DrawInto(0, frame, width, height);
    }
}

// Draws one whole frame, world first and interface on top, into any framebuffer. Draw and
// SaveScreenshot share it, so a picture is made by the same steps as the window's contents.
void GlRenderer::DrawInto(GLuint framebuffer, const RenderFrame& frame, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    // Clears obey the scissor and the write masks, so all of them are opened before the first one.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // A camera over the whole screen clears it itself.
    const bool cameraCovers = frame.Camera && frame.Camera->ViewportMin.x <= 0.0f && frame.Camera->ViewportMin.y <= 0.0f &&
                              frame.Camera->ViewportMax.x >= 1.0f && frame.Camera->ViewportMax.y >= 1.0f;
    if (!cameraCovers) {
        // Around a camera that covers part of the screen the rest is black; with no camera at all
        // the default camera's colour fills it.
        const Color clear = frame.Camera ? Color::Black() : RenderCamera{}.ClearColor;
        glClearColor(clear.r, clear.g, clear.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    if (frame.Camera) DrawWorld(frame, width, height);
    DrawUi(frame, width, height);
    // A blit is cut by the scissor too, so it must be off before Resolve copies the frame.
    glDisable(GL_SCISSOR_TEST);
}

// Copies colour only, between rectangles of equal size, as GL requires when the source is
// multisampled. Leaves framebuffer 0 bound, so a caller that wants to read the result must bind it
// again.
void GlRenderer::Resolve(GLuint from, GLuint to, int width, int height) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Sorts what the camera may see into opaque and blended items, then draws opaque, sky and blended
// in that order. It needs frame.Camera to be set, which DrawInto checks.
void GlRenderer::DrawWorld(const RenderFrame& frame, int width, int height) {
    const RenderCamera& camera = *frame.Camera;
    // The viewport is given as fractions of the target. Half of a width of 801 is 400.5 and is
    // rounded up to 401, so two cameras side by side share a column and leave no gap.
    const PixelRect viewport = ToPixels({camera.ViewportMin.x * static_cast<float>(width),
                                         camera.ViewportMin.y * static_cast<float>(height)},
                                        {camera.ViewportMax.x * static_cast<float>(width),
                                         camera.ViewportMax.y * static_cast<float>(height)});
    if (viewport.W <= 0 || viewport.H <= 0) return;
    glViewport(viewport.X, viewport.Y, viewport.W, viewport.H);
    // A clear of the whole target is a fill; a scissored one is drawn pixel by pixel in software.
    const bool wholeTarget = viewport.X <= 0 && viewport.Y <= 0 && viewport.W >= width && viewport.H >= height;
    // Clears ignore the viewport; only the scissor keeps this camera's clear from wiping the rest
    // of the target. It stays on for the items and the sky.
    if (!wholeTarget) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(viewport.X, viewport.Y, viewport.W, viewport.H);
    }
    glClearColor(camera.ClearColor.r, camera.ClearColor.g, camera.ClearColor.b, 1.0f);
    // The sky covers every pixel the world leaves, so only depth needs clearing under it.
    glClear(frame.Settings.Skybox ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Front faces wind clockwise in the left-handed world, and stay so on screen.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);

    // The frame's uniforms go to both lit programs; each item then takes the one its material needs.
    const Vector3 lightDirection = frame.Light.Direction.Normalized();
    const RenderLight& light = frame.Light;
    const Color ambient = frame.Settings.AmbientLight;
    // Uniforms belong to a program, so both need them. Some, such as the fog or the sampler, may
    // be missing from a variant, and those writes are ignored.
    for (Program* program : {&_lit, &_litPlain}) {
        Program& p = *program;
        glUseProgram(p.Id);
        glUniformMatrix4fv(p.U("uView"), 1, GL_FALSE, camera.View.m.data());
        glUniformMatrix4fv(p.U("uProjection"), 1, GL_FALSE, camera.Projection.m.data());
        glUniform3f(p.U("uLightDirection"), lightDirection.x, lightDirection.y, lightDirection.z);
        glUniform3f(p.U("uLightColor"), light.LightColor.r * light.Intensity, light.LightColor.g * light.Intensity,
                    light.LightColor.b * light.Intensity);
        glUniform3f(p.U("uAmbient"), ambient.r, ambient.g, ambient.b);
        glUniform1i(p.U("uFog"), frame.Settings.Fog ? 1 : 0);
        glUniform3f(p.U("uFogColor"), frame.Settings.FogColor.r, frame.Settings.FogColor.g, frame.Settings.FogColor.b);
        glUniform1f(p.U("uFogDensity"), frame.Settings.FogDensity);
        glUniform3f(p.U("uCameraPosition"), camera.Position.x, camera.Position.y, camera.Position.z);
        glUniform1i(p.U("uTexture"), 0);
    }
    glActiveTexture(GL_TEXTURE0);

    static const Material plain;
    // The loop above ends on _litPlain, so that is the program in use; drawItem relies on this to
    // skip needless changes.
    Program* current = &_litPlain;
    // Draws one item with the program its material needs. The depth, blend and culling states are
    // the caller's, so the same steps serve both passes.
    const auto drawItem = [&](const RenderItem& item) {
        const GpuMesh* gpu = MeshFor(item.MeshData);
        const Material& material = item.SurfaceMaterial ? *item.SurfaceMaterial : plain;
        // A surface without a picture skips the texture lookup, the dearest part of a software pixel.
        Program& p = material.MainTexture ? _lit : _litPlain;
        if (&p != current) {
            glUseProgram(p.Id);
            current = &p;
        }
        glUniformMatrix4fv(p.U("uModel"), 1, GL_FALSE, item.LocalToWorld.m.data());
        const std::array<float, 9> normal = NormalMatrix(item.LocalToWorld);
        glUniformMatrix3fv(p.U("uNormalMatrix"), 1, GL_FALSE, normal.data());
        // Opaque materials pass alpha 1 whatever their colour holds; only transparent ones use
        // their own alpha.
        glUniform4f(p.U("uColor"), material.Color.r, material.Color.g, material.Color.b,
                    material.Transparent ? material.Color.a : 1.0f);
        if (material.MainTexture) {
            glUniform2f(p.U("uTextureScale"), material.TextureScale.x, material.TextureScale.y);
            glBindTexture(GL_TEXTURE_2D, TextureFor(material.MainTexture));
        }
        // Bound last, because uploading a mesh ends with no vertex array bound.
        glBindVertexArray(gpu->Vao);
        glDrawElements(GL_TRIANGLES, gpu->IndexCount, GL_UNSIGNED_INT, nullptr);
    };

    // Only what the camera can see is drawn: opaque nearest first, so that in a software renderer
    // the depth test turns away what is hidden before it is shaded; see-through farthest first.
    const Frustum frustum(camera.Projection * camera.View);
    // Points into frame.Items instead of copying; the frame outlives both lists.
    struct Placed {
        const RenderItem* Item;
        float Distance;
    };
    std::vector<Placed> opaque;
    std::vector<Placed> blended;
    _culled = 0;
    for (const RenderItem& item : frame.Items) {
        if (!item.MeshData || item.MeshData->Empty()) continue;
        const GpuMesh* gpu = MeshFor(item.MeshData);
        // A mesh with bad indices has no index data uploaded, so it must be left out before
        // anything draws it.
        if (!gpu->Drawable) continue;
        const WorldBox box = WorldBox::Of(gpu->BoundsMin, gpu->BoundsMax, item.LocalToWorld);
        if (!frustum.MayShow(box)) {
            ++_culled;
            continue;
        }
        // The squared distance to the box's centre puts items in the same order as the distance
        // would, without a square root.
        const Placed placed{&item, (box.Centre - camera.Position).SqrMagnitude()};
        (item.SurfaceMaterial && item.SurfaceMaterial->Transparent ? blended : opaque).push_back(placed);
    }
    _drawn = opaque.size() + blended.size();
    // A stable sort keeps items at equal distance in the frame's order, so they do not change
    // places from one frame to the next.
    std::stable_sort(opaque.begin(), opaque.end(), [](const Placed& a, const Placed& b) { return a.Distance < b.Distance; });
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const Placed& p : opaque) drawItem(*p.Item);
    // The sky after the opaque world, behind it: only the pixels the world left are shaded.
    if (frame.Settings.Skybox) {
        DrawSky(frame);
        // The sky changes the program without telling current. Without this, a blended item that
        // needs the same program as the last opaque one would be drawn with the sky's.
        glUseProgram(current->Id);
    }
    std::stable_sort(blended.begin(), blended.end(),
                     [](const Placed& a, const Placed& b) { return a.Distance > b.Distance; });
    glEnable(GL_BLEND);
    // Alpha has its own factors so that it adds up as coverage: half-transparent over opaque gives
    // 0.5 + 0.5 = 1. With the colour's factors it would fall to 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended items are still hidden by nearer opaque ones, but they write no depth, so one
    // see-through surface does not block another.
    glDepthMask(GL_FALSE);
    for (const Placed& p : blended) drawItem(*p.Item);
    // Put back because a depth clear has no effect while depth writes are off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    glViewport(0, 0, width, height);
}

void GlRenderer::DrawSky(const RenderFrame& frame) {
    const RenderCamera& camera = *frame.Camera;
    const Material& sky = *frame.Settings.Skybox;
    // At the far plane, drawn where nothing nearer is.
    glEnable(GL_DEPTH_TEST);
    // The triangle lies at depth 1, the value depth is cleared to, so GL_LESS would reject it
    // everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    // The triangle winds counter-clockwise on screen, which DrawWorld's setting takes for a back
    // face; culling would remove the whole sky.
    glDisable(GL_CULL_FACE);
    glUseProgram(_sky.Id);
    glUniformMatrix4fv(_sky.U("uView"), 1, GL_FALSE, camera.View.m.data());
    glUniformMatrix4fv(_sky.U("uProjection"), 1, GL_FALSE, camera.Projection.m.data());
    glUniform4f(_sky.U("uHorizon"), sky.HorizonColor.r, sky.HorizonColor.g, sky.HorizonColor.b, 1.0f);
    glUniform4f(_sky.U("uTop"), sky.Color.r, sky.Color.g, sky.Color.b, 1.0f);
    glBindVertexArray(_emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // DrawWorld goes on to its blended items and expects the depth test and culling as they were
    // before the sky.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
}

// Works in two steps: the commands are first gathered into batches of corners, then all of them go
// up in one buffer and each batch is one draw. Gathering issues no draws, though it may upload
// textures.
void GlRenderer::DrawUi(const RenderFrame& frame, int width, int height) {
    if (frame.Ui.empty()) return;
    // Resets the count but not the vector, so the batches' memory is used again in the next frame.
    _uiBatchCount = 0;
    for (const UiDrawCommand& command : frame.Ui) {
        if (command.Type == UiDrawCommand::Kind::Quad) {
            const UiQuad& q = command.Quad;
            const float fill = std::clamp(q.FillAmount, 0.0f, 1.0f);
            // Nothing of such a quad would show, and skipping it also keeps empty boxes out of the
            // overlap tests in UiBatchFor.
            if (fill <= 0.0f || q.Max.x <= q.Min.x || q.Max.y <= q.Min.y || q.Tint.a <= 0.0f) continue;
            Vector2 uvMin{0.0f, 0.0f};
            Vector2 uvMax{1.0f, 1.0f};
            GLuint texture = 0;
            Color colour = q.Tint;
            if (q.Image) {
                const Vector2 spriteMin = q.Image->UvMin();
                const Vector2 spriteSpan = q.Image->UvMax() - spriteMin;
                // The quad's uvs are fractions of its sprite, which may itself be a part of a
                // larger texture. For a sprite from 0.25 to 0.75, a fraction of 0.5 lands on 0.5.
                uvMin = {spriteMin.x + spriteSpan.x * q.SpriteUvMin.x, spriteMin.y + spriteSpan.y * q.SpriteUvMin.y};
                uvMax = {spriteMin.x + spriteSpan.x * q.SpriteUvMax.x, spriteMin.y + spriteSpan.y * q.SpriteUvMax.y};
                // Cuts the picture off where the quad is cut off. At a fill of 0.25 a quad 200
                // wide shows 50 pixels with the first quarter of its picture, not the whole
                // picture squeezed.
                uvMax.x = uvMin.x + (uvMax.x - uvMin.x) * fill;
                // Must come before FlatColour, which only knows textures that already have an
                // entry in _textures.
                texture = TextureFor(q.Image->SourceTexture());
                // The middles and edges of sliced panels are one colour: drawn without the picture.
                if (const std::optional<Color> flat = FlatColour(q.Image->SourceTexture(), uvMin, uvMax)) {
                    texture = 0;
                    // The same product the shader would make of picture and tint.
                    colour = {flat->r * q.Tint.r, flat->g * q.Tint.g, flat->b * q.Tint.b, flat->a * q.Tint.a};
                }
            }
            const Vector2 max{q.Min.x + (q.Max.x - q.Min.x) * fill, q.Max.y};
            // Pictures may have see-through pixels, so they are blended; a plain colour is blended
            // only when its own alpha is below 1.
            std::vector<UiCorner>& vertices = UiBatchFor(texture, texture != 0 || colour.a < 1.0f, q.Clip, q.Min, max);
            PushQuad(vertices, q.Min, max, uvMin, uvMax, colour);
        } else {
            const UiText& t = command.Label;
            if (!t.TextFont || t.Text.empty() || t.TextColor.a <= 0.0f) continue;
            const float boxWidth = t.Max.x - t.Min.x;
            const float boxHeight = t.Max.y - t.Min.y;
            // A wrapping label passes at least 1, so a box without width is not given the 0 that
            // stands for no wrapping here.
            const TextLayout& layout = LayoutFor(t, t.Wrap ? std::max(boxWidth, 1.0f) : 0.0f);
            if (!layout.Atlas || layout.Glyphs.empty()) continue;
            float left = t.Min.x;
            if (!t.Wrap) {
                const float factor = t.Alignment == TextAlignment::Left ? 0.0f
                                     : t.Alignment == TextAlignment::Center ? 0.5f : 1.0f;
                // Shifts the whole block inside its box: 80 wide text in a 200 wide box moves by
                // 60 when centred and by 120 when aligned right.
                left += (boxWidth - layout.Size.x) * factor;
            }
            // Glyphs are measured downwards from here. Text 40 high centred in a box 100 high
            // starts 30 below the box's top.
            const float top = t.VerticalCenter ? t.Max.y - (boxHeight - layout.Size.y) * 0.5f : t.Max.y;
            // The extent of the glyphs themselves, which may reach past the label's box.
            // UiBatchFor needs it before the first quad is added, to judge overlaps correctly.
            Vector2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
            Vector2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
            for (const GlyphQuad& g : layout.Glyphs) {
                low = {std::min(low.x, left + g.Min.x), std::min(low.y, top - g.Max.y)};
                high = {std::max(high.x, left + g.Max.x), std::max(high.y, top - g.Min.y)};
            }
            // The reference points into the batch list, which may move when a batch is added, so
            // it is used up before the next call of UiBatchFor.
            std::vector<UiCorner>& vertices = UiBatchFor(TextureFor(layout.Atlas), true, t.Clip, low, high);
            for (const GlyphQuad& g : layout.Glyphs)
                PushQuad(vertices, {left + g.Min.x, top - g.Max.y}, {left + g.Max.x, top - g.Min.y}, g.UvMin, g.UvMax,
                         t.TextColor);
        }
    }
    // After the last command, since the layout references used above point into this cache.
    DropUnusedLayouts();

    // All batches go up in one buffer, then each is one draw from it.
    std::vector<UiCorner>& vertices = _uiVertices;
    vertices.clear();
    for (std::size_t b = 0; b < _uiBatchCount; ++b) {
        // Where the batch starts in the shared buffer, counted in corners, as glDrawArrays takes
        // it.
        _uiBatches[b].First = static_cast<GLsizei>(vertices.size());
        vertices.insert(vertices.end(), _uiBatches[b].Vertices.begin(), _uiBatches[b].Vertices.end());
    }
    if (vertices.empty()) return;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_ui.Id);
    glUniform2f(_ui.U("uScreen"), static_cast<float>(width), static_cast<float>(height));
    glUniform1i(_ui.U("uTexture"), 0);
    // Left in use on purpose: current starts as _uiPlain below, and a program is only set when it
    // differs.
    glUseProgram(_uiPlain.Id);
    glUniform2f(_uiPlain.U("uScreen"), static_cast<float>(width), static_cast<float>(height));
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, _uiVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiCorner)), vertices.data(), GL_STREAM_DRAW);
    const Program* current = &_uiPlain;
    for (std::size_t b = 0; b < _uiBatchCount; ++b) {
        const UiBatch& batch = _uiBatches[b];
        // Set afresh for each batch, so neither a camera's scissor nor an earlier clip carries
        // over. A clip of size 0 hides the batch.
        if (batch.Clip) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(batch.Clip->X, batch.Clip->Y, batch.Clip->W, batch.Clip->H);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // Blending reads every pixel back; opaque colours need none of it.
        if (batch.Blend)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
        const Program* program = batch.Texture ? &_ui : &_uiPlain;
        if (program != current) {
            glUseProgram(program->Id);
            current = program;
        }
        if (batch.Texture) glBindTexture(GL_TEXTURE_2D, batch.Texture);
        glDrawArrays(GL_TRIANGLES, batch.First, static_cast<GLsizei>(batch.Vertices.size()));
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

std::vector<UiCorner>& GlRenderer::UiBatchFor(GLuint texture, bool blend, const std::optional<std::pair<Vector2, Vector2>>& clip,
                                              Vector2 min, Vector2 max) {
    std::optional<PixelRect> pixels;
    if (clip) pixels = ToPixels(clip->first, clip->second);
    // A piece may join an earlier batch of its kind when nothing drawn since overlaps it: the picture
    // is the same, and a software renderer pays for every draw and every change of program.
    for (std::size_t b = _uiBatchCount; b-- > 0;) {
        UiBatch& batch = _uiBatches[b];
        // Clips are compared in whole pixels, because that is what the scissor works with; two
        // that round alike can share a batch.
        if (batch.Texture == texture && batch.Blend == blend && batch.Clip == pixels) {
            // The box grows to hold the new piece, so later pieces are tested against all of the
            // batch. It can cover empty ground too, which costs an extra batch at worst, not a
            // wrong order.
            batch.Min = {std::min(batch.Min.x, min.x), std::min(batch.Min.y, min.y)};
            batch.Max = {std::max(batch.Max.x, max.x), std::max(batch.Max.y, max.y)};
            return batch.Vertices;
        }
        // Stops the search: moving the piece in front of this batch would put it under something
        // it should cover. Say A and C share a picture and B, drawn between them, has another. C
        // joins A if it is clear of B and starts a new batch if it overlaps B. Shared edges do not
        // count as overlap.
        if (min.x < batch.Max.x && batch.Min.x < max.x && min.y < batch.Max.y && batch.Min.y < max.y) break;
    }
    // Slots past the count are left from earlier frames and are taken before the list grows;
    // clearing their corners keeps the memory.
    if (_uiBatchCount == _uiBatches.size()) _uiBatches.emplace_back();
    UiBatch& batch = _uiBatches[_uiBatchCount++];
    batch.Texture = texture;
    batch.Blend = blend;
    batch.Clip = pixels;
    batch.Min = min;
    batch.Max = max;
    batch.Vertices.clear();
    return batch.Vertices;
}

// Gives the one colour that sampling this rectangle can return, or nothing if its texels differ.
// The answer is kept with the texture's entry in _textures, so it goes when that entry does.
std::optional<Color> GlRenderer::FlatColour(const std::shared_ptr<const Texture>& texture, Vector2 uvA, Vector2 uvB) {
    const auto it = _textures.find(texture.get());
    if (it == _textures.end()) return std::nullopt;
    // The texels linear filtering reads anywhere inside the rectangle, held to the edges as sampling is.
    // A repeating texture wraps round at its edges and is minified from its mipmaps, which mix
    // neighbouring texels: only all of it can count.
    const int w = texture->Width(), h = texture->Height();
    // The lower of the two texels that are blended at a coordinate. At 0.25 of 64 texels it is
    // floor(15.5) = 15, and the blend reaches 16; that is why the upper end of the key has 1
    // added.
    const auto texel = [](float coordinate, int size) {
        return std::clamp(static_cast<int>(std::floor(coordinate * static_cast<float>(size) - 0.5f)), 0, size - 1);
    };
    const std::array<int, 4> key =
        texture->Wrap() == TextureWrap::Repeat
            ? std::array<int, 4>{0, 0, w - 1, h - 1}
            : std::array<int, 4>{texel(std::min(uvA.x, uvB.x), w), texel(std::min(uvA.y, uvB.y), h),
                                 std::min(texel(std::max(uvA.x, uvB.x), w) + 1, w - 1),
                                 std::min(texel(std::max(uvA.y, uvB.y), h) + 1, h - 1)};
    auto& known = it->second.FlatRegions;
    // An empty answer is stored as well, so a region with several colours is not searched again on
    // each frame.
    if (const auto found = known.find(key); found != known.end()) return found->second;
    const std::vector<std::uint8_t>& pixels = texture->Pixels();
    const auto at = [&](int x, int y) { return pixels.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4; };
    const std::uint8_t* first = at(key[0], key[1]);
    bool flat = true;
    // Compares all four bytes, alpha included, with the first texel and stops at the first
    // difference.
    for (int y = key[1]; y <= key[3] && flat; ++y)
        for (int x = key[0]; x <= key[2] && flat; ++x) flat = std::equal(first, first + 4, at(x, y));
    std::optional<Color> colour;
    if (flat) colour = Color{first[0] / 255.0f, first[1] / 255.0f, first[2] / 255.0f, first[3] / 255.0f};
    known.emplace(key, colour);
    return colour;
}

// Lays a text out once and reuses the result while it keeps being drawn. The reference holds until
// DropUnusedLayouts removes the entry.
const TextLayout& GlRenderer::LayoutFor(const UiText& text, float wrapWidth) {
    std::string key;
    key.reserve(text.Text.size() + 32);
    // The sizes go in as raw bytes and the alignment as one character, so the part before the text
    // has a fixed length and two different labels cannot form the same key.
    key.append(reinterpret_cast<const char*>(&text.PixelSize), sizeof(float));
    key.append(reinterpret_cast<const char*>(&wrapWidth), sizeof(float));
    key.push_back(static_cast<char>(text.Alignment));
    key.append(text.Text);
    const Font* font = text.TextFont.get();
    auto it = _layouts.find({font, key});
    if (it == _layouts.end())
        it = _layouts.emplace(std::make_pair(font, std::move(key)),
                              CachedLayout{text.TextFont, text.TextFont->Layout(text.Text, text.PixelSize, wrapWidth, text.Alignment), true})
                 .first;
    // Set on found entries as well as new ones; without it a label still on screen would be
    // dropped and laid out again.
    it->second.Used = true;
    return it->second.Layout;
}

// Drops layouts not asked for since the last call and clears the mark on the others. A label that
// disappears thus survives the sweep of its last frame and goes in the next one.
void GlRenderer::DropUnusedLayouts() {
    for (auto it = _layouts.begin(); it != _layouts.end();) {
        if (!it->second.Used) {
            it = _layouts.erase(it);
        } else {
            it->second.Used = false;
            ++it;
        }
    }
}

// Needs a current context, like Draw. Returns false when nothing can be drawn; otherwise the
// result is that of writing the file.
bool GlRenderer::SaveScreenshot(const RenderFrame& frame, int width, int height, const std::string& pngPath) {
    if (!_ready || width <= 0 || height <= 0 || !EnsureTarget(width, height)) {
        Log::Warning("Screenshot: nothing can be drawn, so " + pngPath + " is not written");
        return false;
    }
    // Drawn again offscreen, as it was shown: what a window shows cannot be read back reliably.
    DrawInto(_msFbo ? _msFbo : _resolveFbo, frame, width, height);
    // Multisampled pixels cannot be read directly, so they are averaged into the plain target
    // first. Without multisampling the frame was drawn there to begin with.
    if (_msFbo) Resolve(_msFbo, _resolveFbo, width, height);
    const int w = _targetWidth;
    const int h = _targetHeight;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    // Bound again because Resolve ends with the window's framebuffer bound, and the read would
    // come from there.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolveFbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL's rows start at the bottom; images start at the top. The screen is opaque.
    std::vector<std::uint8_t> flipped(pixels.size());
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    // Row y of the image comes from row h - 1 - y of the read: in a picture 3 rows high, row 0
    // takes row 2.
    for (int y = 0; y < h; ++y)
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(h - 1 - y)), row,
                    flipped.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
    // Every fourth byte, starting at 3, is alpha. Blending may have left values below 255, which
    // would make the saved picture see-through.
    for (std::size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
    return Texture(w, h, std::move(flipped), TextureWrap::Clamp).WritePng(pngPath);
}

}  // namespace engine::sdl
