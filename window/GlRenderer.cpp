/*
 * Draws one frame from a SceneView and a UiView with OpenGL, and can read the result back as RGB
 * rows. init() builds three shader programs and the fixed meshes; until it succeeds the other
 * calls do no OpenGL work. draw() clears, then paints the backdrop UI items, the 3D scene and the
 * remaining UI items, so the order of the calls decides what covers what. Rendered texts are kept
 * as textures in a cache that draw() prunes by frame count. The same context has to be current for
 * init, drawing, reading and destruction.
 */
#include "window/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <unordered_map>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "window/GlApi.h"
#include "window/SceneView.h"
#include "window/TextRaster.h"
#include "window/UiView.h"

namespace window {

namespace {

// The look's pattern, shared by the lit and the flat shaders: the base colour with its
// brightness swung by the pattern at point p (pattern units).
const char* kPatternGlsl = R"(
float patternValue(int kind, vec2 p) {
    if (kind == 1) return step(0.5, fract(p.x)) * 2.0 - 1.0;
    if (kind == 2) return mod(floor(p.x) + floor(p.y), 2.0) * 2.0 - 1.0;
    if (kind == 3) { vec2 f = fract(p) - 0.5; return length(f) < 0.25 ? 1.0 : -0.3; }
    if (kind == 4) return step(0.5, fract((p.x + p.y) * 0.7071)) * 2.0 - 1.0;
    if (kind == 5) return fract(sin(dot(floor(p * 8.0), vec2(12.9898, 78.233))) * 43758.5453) * 2.0 - 1.0;
    return 0.0;
}
vec3 applyLook(vec3 base, vec4 look, vec2 p) {
    return base * (1.0 + look.z * patternValue(int(look.x + 0.5), p * look.y));
}
)";

// Passes the untransformed position on as vLocal, so the pattern sticks to the mesh and stretches
// with its scale, while vWorld serves the lights and the fog. Locations 0 and 1 have to match the
// attributes set in upload().
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMat;
out vec3 vWorld;
out vec3 vNormal;
out vec3 vLocal;
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = uNormalMat * aNormal;
    vLocal = aPos;
    gl_Position = uViewProj * w;
}
)";

// Returns the share of the surface colour that remains: 1 is no fog, 0 is fog colour alone. Linear
// with start 10 and end 50 gives (50 - 30) / 40 = 0.5 at distance 30. The 0.0001 floor avoids
// dividing by zero when start and end are equal. The mode travels as a float, so 0.5 is added
// before the cut to int.
const char* kFogGlsl = R"(
uniform vec4 uFog;       // mode (0 off, 1 linear, 2 exp, 3 exp2), density, start, end
uniform vec3 uFogColor;
float fogFactor(float d) {
    int m = int(uFog.x + 0.5);
    if (m == 0) return 1.0;
    if (m == 1) return clamp((uFog.w - d) / max(uFog.w - uFog.z, 0.0001), 0.0, 1.0);
    if (m == 2) return exp(-uFog.y * d);
    float k = uFog.y * d;
    return exp(-k * k);
}
)";

// Sums ambient light, a constant 0.28, the directional light and the point lights, then applies
// the fog to the lit colour; alpha stays as given. uLightDir points the way the light travels,
// hence the minus, and is not normalized here, so its length scales the diffuse part. A point
// light fades with the square of the remaining range: at half its range that is 0.5 * 0.5 * 0.5 =
// 0.125 of its colour when faced directly. uPointCount must not exceed the array size of 4.
const char* kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec3 vLocal;
uniform vec4 uColor;
uniform vec4 uLook;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform vec4 uPoint[4];
uniform vec3 uPointColor[4];
uniform int uPointCount;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    float diff = max(dot(n, -uLightDir), 0.0);
    vec3 light = uAmbient * 0.8 + vec3(0.28) + uLightColor * diff * 0.62;
    for (int i = 0; i < uPointCount; ++i) {
        vec3 l = uPoint[i].xyz - vWorld;
        float d = length(l);
        float att = clamp(1.0 - d / max(uPoint[i].w, 0.001), 0.0, 1.0);
        light += uPointColor[i] * max(dot(n, l / max(d, 0.0001)), 0.0) * att * att * 0.5;
    }
    vec2 p = vec2(vLocal.x + vLocal.z, vLocal.y) * 1.5;
    vec3 c = applyLook(uColor.rgb, uLook, p) * light;
    c = mix(uFogColor, c, fogFactor(length(uEye - vWorld)));
    fragColor = vec4(c, uColor.a);
}
)";

// Sprite corners arrive in world space, already turned to the camera by scene(), so there is no
// model matrix.
const char* kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUV;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vUV = aUV;
    vColor = aColor;
    vWorld = aPos;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

const char* kSpriteFragment = R"(
in vec2 vUV;
in vec4 vColor;
in vec3 vWorld;
uniform vec3 uEye;
out vec4 fragColor;
void main() {
    float r = length(vUV * 2.0 - 1.0);
    float a = vColor.a * smoothstep(1.0, 0.55, r);
    if (a < 0.01) discard;
    fragColor = vec4(mix(uFogColor, vColor.rgb, fogFactor(length(uEye - vWorld))), a);
}
)";

// Takes positions in pixels with the origin at the bottom left and y upwards, and maps them to
// clip space: x = 320 on a screen 1280 wide becomes 320 / 1280 * 2 - 1 = -0.5.
const char* kFlatVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
uniform vec2 uScreen;
out vec2 vUV;
void main() {
    vUV = aUV;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A radial fill discards fragments whose angle from the start lies beyond the kept sweep. The
// offset from the centre is scaled by the rectangle's size, so angles stay true when it is not
// square. mod brings the difference into one turn: clockwise from pi/2 with a sweep of pi, the
// right side (angle 0) gives pi/2 and stays, while the left side (angle pi) gives -pi/2, wrapped
// to 3pi/2, and goes. The pattern is anchored to the rectangle's corner with 64 pixels to a unit,
// so it moves along with the item.
const char* kFlatFragment = R"(
in vec2 vUV;
uniform vec4 uColor;
uniform vec4 uLook;
uniform vec4 uRect;
uniform int uMode;          // 0 colour and pattern, 1 text coverage
uniform sampler2D uTex;
uniform int uFillOn;
uniform vec4 uFill;         // centre (rect units), start angle, kept sweep
uniform float uFillCw;
out vec4 fragColor;
const float TAU = 6.28318530718;
void main() {
    if (uFillOn == 1) {
        vec2 d = (vUV - uFill.xy) * uRect.zw;
        float a = atan(d.y, d.x);
        float delta = uFillCw > 0.5 ? uFill.z - a : a - uFill.z;
        delta = mod(delta, TAU);
        if (delta > uFill.w + 0.0001) discard;
    }
    if (uMode == 1) {
        fragColor = vec4(uColor.rgb, uColor.a * texture(uTex, vUV).r);
        return;
    }
    vec2 p = (gl_FragCoord.xy - uRect.xy) / 64.0;
    fragColor = vec4(applyLook(uColor.rgb, uLook, p), uColor.a);
}
)";

// The engine matrix is read as (row, column) while glm indexes the column first, so the indices
// swap. The translation in m(0..2, 3) ends up in g[3], where glm::translate would put it too.
glm::mat4 toGlm(const engine::Matrix4x4& m) {
    glm::mat4 g(1.0f);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) g[c][r] = m(r, c);
    return g;
}

glm::vec3 toGlm(const engine::Vector3& v) { return {v.x, v.y, v.z}; }

// The component order is a contract with applyLook: x the pattern number, y the scale, z the
// strength. The numbers of the pattern enum have to match the kinds tested in patternValue; a
// number not listed there gives the plain colour.
glm::vec4 lookUniform(const Look& look) {
    return {static_cast<float>(look.pattern), look.scale, look.strength, 0.0f};
}

// count is the number of indices to draw, not of vertices.
struct MeshBuffers {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei count = 0;
};

// Positions and normals, interleaved.
struct MeshData {
    std::vector<float> vertices;
    // 16-bit indices, as drawMesh passes GL_UNSIGNED_SHORT; a mesh can therefore address at most
    // 65536 vertices.
    std::vector<uint16_t> indices;
    void vertex(glm::vec3 p, glm::vec3 n) {
        vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
    }
    // The index the next added vertex will get, at six floats per vertex. Read it before adding a
    // group of vertices to have the group's base.
    uint16_t next() const { return static_cast<uint16_t>(vertices.size() / 6); }
};

// A cube with edge 1 centred on the origin. The faces do not share corners, because a corner needs
// a different normal on each of its three faces: 6 * 4 = 24 vertices and 36 indices.
MeshData cubeData() {
    MeshData d;
    const glm::vec3 normals[6] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                  {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
    for (const glm::vec3& n : normals) {
        // u has to be an axis that is not parallel to n, or the cross product would be zero and
        // the face would collapse to a line. For n = (1, 0, 0), u is the y axis and v the z axis,
        // and the first corner is (0.5, -0.5, -0.5).
        glm::vec3 u = std::fabs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        glm::vec3 v = glm::cross(n, u);
        uint16_t base = d.next();
        // The corners go round the edge of the face, which is what lets the triangles 0, 1, 2 and
        // 0, 2, 3 cover it without overlap.
        for (auto [a, b] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
            d.vertex(0.5f * (n + static_cast<float>(a) * u + static_cast<float>(b) * v), n);
        d.indices.insert(d.indices.end(),
                         {base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2),
                          base, static_cast<uint16_t>(base + 2), static_cast<uint16_t>(base + 3)});
    }
    return d;
}

// A sphere of radius 1 around the origin, in rows from the top pole (phi = 0) to the bottom one.
// With radius 1 a point is also its own normal. Both loops include their upper bound: the last
// column repeats the first at the seam, so the index formula needs no wrap-around. At the poles a
// row's vertices coincide, and one of the two triangles in each cell there has no area.
MeshData sphereData(int segments, int rings) {
    MeshData d;
    const float pi = std::numbers::pi_v<float>;
    for (int r = 0; r <= rings; ++r) {
        float phi = pi * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s <= segments; ++s) {
            float theta = 2 * pi * static_cast<float>(s) / static_cast<float>(segments);
            glm::vec3 p(std::sin(phi) * std::cos(theta), std::cos(phi),
                        std::sin(phi) * std::sin(theta));
            d.vertex(p, p);
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // A row holds segments + 1 vertices because of the repeated seam column: with 20
            // segments, row 2, column 3 is 2 * 21 + 3 = 45.
            auto i = [&](int rr, int ss) {
                return static_cast<uint16_t>(rr * (segments + 1) + ss);
            };
            d.indices.insert(d.indices.end(), {i(r, s), i(r + 1, s), i(r + 1, s + 1), i(r, s),
                                               i(r + 1, s + 1), i(r, s + 1)});
        }
    return d;
}

// The side of a cylinder of radius 1 from y = -1 to 1.
MeshData cylinderData(int segments) {
    MeshData d;
    const float pi = std::numbers::pi_v<float>;
    // Vertices are added in pairs, bottom then top, so column s starts at index 2 * s. The ends
    // stay open; the capsule, which uses this mesh, covers them with spheres.
    for (int s = 0; s <= segments; ++s) {
        float theta = 2 * pi * static_cast<float>(s) / static_cast<float>(segments);
        glm::vec3 n(std::cos(theta), 0, std::sin(theta));
        d.vertex(glm::vec3(n.x, -1, n.z), n);
        d.vertex(glm::vec3(n.x, 1, n.z), n);
    }
    for (int s = 0; s < segments; ++s) {
        // For s = 3 the base is 6, and the strip between columns 3 and 4 becomes the triangles 6,
        // 7, 9 and 6, 9, 8.
        auto b = static_cast<uint16_t>(s * 2);
        d.indices.insert(d.indices.end(),
                         {b, static_cast<uint16_t>(b + 1), static_cast<uint16_t>(b + 3), b,
                          static_cast<uint16_t>(b + 3), static_cast<uint16_t>(b + 2)});
    }
    return d;
}

// One cached text. A texture of 0 records that the text rendered to an empty image, so it is not
// rendered again while the entry lives. lastUsed is compared with Impl::frame for eviction.
struct TextTexture {
    GLuint texture = 0;
    int width = 0, height = 0;
    long long lastUsed = 0;
};

}  // namespace

struct GlRenderer::Impl {
    GlApi gl;
    // Set as the last step of init(). While it is false the function pointers may be null, so
    // draw, readPixels, describe and the destructor test it before they touch gl.
    bool ready = false;
    GLuint lit = 0, sprite = 0, flat = 0;
    MeshBuffers cube, sphere, cylinder;
    GLuint spriteVao = 0, spriteVbo = 0;
    GLuint quadVao = 0, quadVbo = 0;
    // Keyed by whatever changes the rendered image: font size, wrap width, alignment and the text
    // itself; see text().
    std::unordered_map<std::string, TextTexture> texts;
    // Counts calls of draw() and is the clock for evicting texts, so ages are in drawn frames, not
    // in seconds.
    long long frame = 0;
    int drawCalls = 0;

    // The context the objects were made in has to be current here, so the renderer must be
    // destroyed before it. Texts with texture 0 need no test, since OpenGL ignores the name 0 when
    // deleting.
    ~Impl() {
        if (!ready) return;
        for (auto& [key, t] : texts) gl.DeleteTextures(1, &t.texture);
        for (MeshBuffers* m : {&cube, &sphere, &cylinder}) {
            gl.DeleteBuffers(1, &m->vbo);
            gl.DeleteBuffers(1, &m->ibo);
            gl.DeleteVertexArrays(1, &m->vao);
        }
        gl.DeleteBuffers(1, &spriteVbo);
        gl.DeleteVertexArrays(1, &spriteVao);
        gl.DeleteBuffers(1, &quadVbo);
        gl.DeleteVertexArrays(1, &quadVao);
        gl.DeleteProgram(lit);
        gl.DeleteProgram(sprite);
        gl.DeleteProgram(flat);
    }

    // Returns 0 with the compiler's log in error on failure, after deleting the shader. On success
    // the caller owns the shader. The log is cut to the buffer of 1024 bytes.
    GLuint compile(GLenum kind, const std::string& source, std::string& error) {
        GLuint s = gl.CreateShader(kind);
        const char* text = source.c_str();
        gl.ShaderSource(s, 1, &text, nullptr);
        gl.CompileShader(s);
        GLint ok = 0;
        gl.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            char log[1024] = {};
            gl.GetShaderInfoLog(s, sizeof log, nullptr, log);
            error = std::string("shader: ") + log;
            gl.DeleteShader(s);
            return 0;
        }
        return s;
    }

    // Returns a linked program owned by the caller, or 0 with the reason in error, leaving no
    // shader behind in either case.
    GLuint program(const std::string& vertex, const std::string& fragment, std::string& error) {
        GLuint v = compile(GL_VERTEX_SHADER, vertex, error);
        if (!v) return 0;
        GLuint f = compile(GL_FRAGMENT_SHADER, fragment, error);
        if (!f) {
            gl.DeleteShader(v);
            return 0;
        }
        GLuint p = gl.CreateProgram();
        gl.AttachShader(p, v);
        gl.AttachShader(p, f);
        gl.LinkProgram(p);
        // Deleting an attached shader only marks it; OpenGL frees it together with the program, so
        // nothing else has to remember the two names.
        gl.DeleteShader(v);
        gl.DeleteShader(f);
        GLint ok = 0;
        gl.GetProgramiv(p, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[1024] = {};
            gl.GetProgramInfoLog(p, sizeof log, nullptr, log);
            error = std::string("shader link: ") + log;
            gl.DeleteProgram(p);
            return 0;
        }
        return p;
    }

    // The vertex array is bound first because it records the index buffer binding and the
    // attribute layout made after it; drawMesh then needs to bind nothing but the vertex array. A
    // vertex takes 24 bytes, position at 0 and normal at 12.
    MeshBuffers upload(const MeshData& d) {
        MeshBuffers m;
        gl.GenVertexArrays(1, &m.vao);
        gl.BindVertexArray(m.vao);
        gl.GenBuffers(1, &m.vbo);
        gl.BindBuffer(GL_ARRAY_BUFFER, m.vbo);
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.vertices.size() * sizeof(float)),
                      d.vertices.data(), GL_STATIC_DRAW);
        gl.GenBuffers(1, &m.ibo);
        gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
        gl.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                      static_cast<GLsizeiptr>(d.indices.size() * sizeof(uint16_t)),
                      d.indices.data(), GL_STATIC_DRAW);
        gl.EnableVertexAttribArray(0);
        gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
        gl.EnableVertexAttribArray(1);
        gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                               reinterpret_cast<const void*>(3 * sizeof(float)));
        m.count = static_cast<GLsizei>(d.indices.size());
        gl.BindVertexArray(0);
        return m;
    }

    bool init(std::string& error) {
        if (!gl.load(error)) return false;
        // GLSL wants #version before any other code, so the fragment sources leave it out and get
        // it here, ahead of the shared pieces. Those have to come before the main source, which
        // calls applyLook or fogFactor.
        std::string fragHead = "#version 330 core\n";
        lit = program(kLitVertex, fragHead + kPatternGlsl + kFogGlsl + kLitFragment, error);
        if (!lit) return false;
        sprite = program(kSpriteVertex, fragHead + kFogGlsl + kSpriteFragment, error);
        if (!sprite) return false;
        flat = program(kFlatVertex, fragHead + kPatternGlsl + kFlatFragment, error);
        if (!flat) return false;
        cube = upload(cubeData());
        // 21 * 13 = 273 vertices, far below the limit of the 16-bit indices.
        sphere = upload(sphereData(20, 12));
        cylinder = upload(cylinderData(20));

        gl.GenVertexArrays(1, &spriteVao);
        gl.BindVertexArray(spriteVao);
        gl.GenBuffers(1, &spriteVbo);
        gl.BindBuffer(GL_ARRAY_BUFFER, spriteVbo);
        // Nine floats per sprite vertex: position, then uv at byte 12, then colour at byte 20. The
        // buffer gets its storage in scene(), whose vertex list has to follow this order.
        const GLsizei stride = 9 * sizeof(float);
        gl.EnableVertexAttribArray(0);
        gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        gl.EnableVertexAttribArray(1);
        gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                               reinterpret_cast<const void*>(3 * sizeof(float)));
        gl.EnableVertexAttribArray(2);
        gl.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                               reinterpret_cast<const void*>(5 * sizeof(float)));

        gl.GenVertexArrays(1, &quadVao);
        gl.BindVertexArray(quadVao);
        gl.GenBuffers(1, &quadVbo);
        gl.BindBuffer(GL_ARRAY_BUFFER, quadVbo);
        // Room for one quad of four vertices with x, y, u, v each. It is allocated once here
        // because quad() overwrites it with BufferSubData, which cannot enlarge a buffer.
        gl.BufferData(GL_ARRAY_BUFFER, 16 * sizeof(float), nullptr, GL_DYNAMIC_DRAW);
        gl.EnableVertexAttribArray(0);
        gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
        gl.EnableVertexAttribArray(1);
        gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                               reinterpret_cast<const void*>(2 * sizeof(float)));
        gl.BindVertexArray(0);
        ready = true;
        return true;
    }

    // Gives -1 for a name the linked program does not use; the glUniform calls ignore that
    // location, so a misspelt name shows up as a missing effect and not as an error.
    GLint loc(GLuint p, const char* name) { return gl.GetUniformLocation(p, name); }

    // Program p has to be in use already, as glUniform writes to the current program. Fog that is
    // off is sent as mode 0; otherwise the enum's number goes straight to fogFactor and has to
    // match its 1, 2, 3. The eye is set here as well because the fog distance is measured from it.
    void fogUniforms(GLuint p, const SceneView& s) {
        float mode = s.fog.fog ? static_cast<float>(static_cast<int>(s.fog.fogMode)) : 0.0f;
        gl.Uniform4fv(loc(p, "uFog"), 1,
                      glm::value_ptr(glm::vec4(mode, s.fog.fogDensity, s.fog.fogStartDistance,
                                               s.fog.fogEndDistance)));
        gl.Uniform3fv(
            loc(p, "uFogColor"), 1,
            glm::value_ptr(glm::vec3(s.fog.fogColor.r, s.fog.fogColor.g, s.fog.fogColor.b)));
        gl.Uniform3fv(loc(p, "uEye"), 1, glm::value_ptr(toGlm(s.eye)));
    }

    void drawMesh(const MeshBuffers& m, const glm::mat4& model, GLint modelLoc, GLint normalLoc) {
        // The inverse transpose keeps normals perpendicular to the surface under uneven scaling:
        // stretching x by 2 multiplies the normal's x by 0.5. The model matrix has to be
        // invertible for this. The result need not have length 1; the fragment shader normalizes
        // it.
        glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
        gl.UniformMatrix4fv(modelLoc, 1, GL_FALSE, glm::value_ptr(model));
        gl.UniformMatrix3fv(normalLoc, 1, GL_FALSE, glm::value_ptr(normal));
        gl.BindVertexArray(m.vao);
        // Face culling is not turned on in this renderer, so the winding of the meshes' triangles
        // does not decide whether they are seen.
        gl.DrawElements(GL_TRIANGLES, m.count, GL_UNSIGNED_SHORT, nullptr);
        ++drawCalls;
    }

    // Boxes and spheres bring a finished model matrix for the unit meshes. A capsule is placed
    // from its end points and radius instead, as a sphere at each end and a cylinder between them,
    // and so takes up to three draw calls.
    void primitive(const ScenePrimitive& p, GLint modelLoc, GLint normalLoc) {
        switch (p.shape) {
            case ScenePrimitive::Shape::Box:
                drawMesh(cube, toGlm(p.model), modelLoc, normalLoc);
                break;
            case ScenePrimitive::Shape::Sphere:
                drawMesh(sphere, toGlm(p.model), modelLoc, normalLoc);
                break;
            case ScenePrimitive::Shape::Capsule: {
                glm::vec3 a = toGlm(p.a), b = toGlm(p.b);
                // A radius of 0 would give a scale matrix without an inverse, which drawMesh needs
                // for the normals.
                float r = std::max(p.radius, 0.0001f);
                glm::mat4 end = glm::scale(glm::mat4(1.0f), glm::vec3(r));
                drawMesh(sphere, glm::translate(glm::mat4(1.0f), a) * end, modelLoc, normalLoc);
                glm::vec3 axis = b - a;
                float len = glm::length(axis);
                // When the ends coincide the capsule is the one sphere already drawn. Going on
                // would divide by a length near zero.
                if (len < 1e-5f) break;
                drawMesh(sphere, glm::translate(glm::mat4(1.0f), b) * end, modelLoc, normalLoc);
                glm::vec3 y = axis / len;
                // The helper must not be nearly parallel to the axis, or the cross product would
                // be too short to normalize. Axes close to vertical therefore use x instead of y.
                glm::vec3 helper = std::fabs(y.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
                glm::vec3 x = glm::normalize(glm::cross(y, helper));
                glm::vec3 z = glm::cross(x, y);
                // The cylinder mesh runs from y = -1 to 1, so its y column is half the length and
                // its origin the midpoint. For a = (0, 0, 0), b = (0, 2, 0) the column is (0, 1,
                // 0) and the centre (0, 1, 0), which spans y = 0 to 2.
                glm::mat4 model(glm::vec4(x * r, 0), glm::vec4(y * (len / 2), 0),
                                glm::vec4(z * r, 0), glm::vec4((a + b) / 2.0f, 1));
                drawMesh(cylinder, model, modelLoc, normalLoc);
                break;
            }
        }
    }

    // Draws opaque primitives, then translucent ones, then the sprites. Without a camera there are
    // no matrices to draw with, and the frame shows the clear colour and the UI.
    void scene(const SceneView& s) {
        if (!s.hasCamera) return;
        glm::mat4 viewProj = toGlm(s.projection) * toGlm(s.view);
        gl.Enable(GL_DEPTH_TEST);
        gl.DepthFunc(GL_LEQUAL);
        gl.UseProgram(lit);
        gl.UniformMatrix4fv(loc(lit, "uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
        gl.Uniform3fv(loc(lit, "uLightDir"), 1, glm::value_ptr(toGlm(s.lightDirection)));
        gl.Uniform3fv(loc(lit, "uLightColor"), 1,
                      glm::value_ptr(glm::vec3(s.lightColor.r, s.lightColor.g, s.lightColor.b)));
        gl.Uniform3fv(loc(lit, "uAmbient"), 1,
                      glm::value_ptr(glm::vec3(s.ambient.r, s.ambient.g, s.ambient.b)));
        // Lights beyond the limit are dropped from the end of the list. The limit also sizes the
        // name tables below, which the static_assert checks for the positions; the array length 4
        // in kLitFragment is a separate number to change along with it.
        int points = static_cast<int>(std::min(s.pointLights.size(), SceneView::kMaxPointLights));
        for (int i = 0; i < points; ++i) {
            const ScenePointLight& l = s.pointLights.at(static_cast<size_t>(i));
            static const char* const position[] = {"uPoint[0]", "uPoint[1]", "uPoint[2]",
                                                   "uPoint[3]"};
            static const char* const colour[] = {"uPointColor[0]", "uPointColor[1]",
                                                 "uPointColor[2]", "uPointColor[3]"};
            static_assert(std::size(position) == SceneView::kMaxPointLights);
            gl.Uniform4fv(loc(lit, position[i]), 1,
                          glm::value_ptr(glm::vec4(toGlm(l.position), l.range)));
            gl.Uniform3fv(loc(lit, colour[i]), 1,
                          glm::value_ptr(glm::vec3(l.color.r, l.color.g, l.color.b)));
        }
        gl.Uniform1i(loc(lit, "uPointCount"), points);
        fogUniforms(lit, s);
        GLint modelLoc = loc(lit, "uModel"), normalLoc = loc(lit, "uNormalMat");
        GLint colorLoc = loc(lit, "uColor"), lookLoc = loc(lit, "uLook");
        // Draws the primitives that belong to one of the two passes, in list order. Alpha below
        // 0.99 counts as translucent, so 0.995 is drawn opaque and writes depth.
        auto pass = [&](bool translucent) {
            for (const ScenePrimitive& p : s.primitives) {
                if ((p.look.color.a < 0.99f) != translucent) continue;
                const engine::Color& c = p.look.color;
                gl.Uniform4fv(colorLoc, 1, glm::value_ptr(glm::vec4(c.r, c.g, c.b, c.a)));
                gl.Uniform4fv(lookLoc, 1, glm::value_ptr(lookUniform(p.look)));
                primitive(p, modelLoc, normalLoc);
            }
        };
        // The opaque pass fills the depth buffer first. Translucent surfaces are then tested
        // against it but do not write to it, so they cannot hide each other; they blend in list
        // order, as nothing here sorts them by distance.
        gl.Disable(GL_BLEND);
        gl.DepthMask(GL_TRUE);
        pass(false);
        gl.Enable(GL_BLEND);
        gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        gl.DepthMask(GL_FALSE);
        pass(true);

        if (!s.sprites.empty()) {
            // Billboards facing the camera: its right and up are the view matrix's first rows.
            glm::mat4 view = toGlm(s.view);
            // glm indexes the column first, so running through the first index with the second
            // fixed reads a row of the view matrix.
            glm::vec3 right(view[0][0], view[1][0], view[2][0]);
            glm::vec3 up(view[0][1], view[1][1], view[2][1]);
            std::vector<float> v;
            // Two triangles per sprite, 6 vertices of 9 floats, or 54 floats each.
            v.reserve(s.sprites.size() * 6 * 9);
            for (const SceneSprite& sp : s.sprites) {
                glm::vec3 c = toGlm(sp.position);
                // size is the full edge length. u * 2 - 1 turns the corner values 0 and 1 into -1
                // and 1, so a sprite of size 2 reaches 1 unit to each side of its centre.
                float h = sp.size / 2;
                const std::pair<float, float> corners[6] = {{0, 0}, {1, 0}, {1, 1},
                                                            {0, 0}, {1, 1}, {0, 1}};
                for (auto [u, w] : corners) {
                    glm::vec3 p = c + right * ((u * 2 - 1) * h) + up * ((w * 2 - 1) * h);
                    v.insert(v.end(),
                             {p.x, p.y, p.z, u, w, sp.color.r, sp.color.g, sp.color.b, sp.color.a});
                }
            }
            // Blending on and depth writes off still hold from the translucent pass, so solid
            // objects hide sprites while sprites do not cut into each other. The whole batch goes
            // out in one draw call.
            gl.UseProgram(sprite);
            gl.UniformMatrix4fv(loc(sprite, "uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
            fogUniforms(sprite, s);
            gl.BindVertexArray(spriteVao);
            gl.BindBuffer(GL_ARRAY_BUFFER, spriteVbo);
            gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)),
                          v.data(), GL_STREAM_DRAW);
            gl.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(v.size() / 9));
            ++drawCalls;
        }
        // Depth writes come back on and the depth test goes off, so the UI that follows is not
        // hidden by the scene.
        gl.DepthMask(GL_TRUE);
        gl.Disable(GL_DEPTH_TEST);
    }

    // Returns the cached texture for an item, rendering and uploading it on first use. The pointer
    // stays valid when other texts are added, as unordered_map does not move its elements, but not
    // past the entry's eviction, which draw() leaves until its drawing is done.
    const TextTexture* text(const UiItem& item, TextRaster& raster) {
        // A rectangle narrower than the font size passes 0 instead of its width: at font size 24 a
        // width of 200.7 gives 200, a width of 10 gives 0.
        int wrap = item.rect.width >= static_cast<float>(item.fontPixels)
                       ? static_cast<int>(item.rect.width)
                       : 0;
        // Only the horizontal part of the anchor matters for the image, where it aligns the lines
        // with each other. ui() applies the vertical part when it places the quad.
        TextAlign align = TextAlign::Left;
        switch (item.alignment) {
            case engine::TextAnchor::UpperCenter:
            case engine::TextAnchor::MiddleCenter:
            case engine::TextAnchor::LowerCenter:
                align = TextAlign::Center;
                break;
            case engine::TextAnchor::UpperRight:
            case engine::TextAnchor::MiddleRight:
            case engine::TextAnchor::LowerRight:
                align = TextAlign::Right;
                break;
            default:
                break;
        }
        // The text comes last, so a | inside it cannot be taken for a separator and two different
        // items cannot share a key. The colour is left out because the texture holds coverage
        // alone: recolouring a text reuses it.
        std::string key = std::to_string(item.fontPixels) + "|" + std::to_string(wrap) + "|" +
                          std::to_string(static_cast<int>(align)) + "|" + item.text;
        auto it = texts.find(key);
        if (it == texts.end()) {
            TextImage image = raster.render(item.text, item.fontPixels, wrap, align);
            TextTexture t;
            t.width = image.width;
            t.height = image.height;
            if (image.width > 0 && image.height > 0) {
                gl.GenTextures(1, &t.texture);
                gl.BindTexture(GL_TEXTURE_2D, t.texture);
                // Rows are one byte per pixel without padding. With the default alignment of 4, a
                // row of 10 pixels would be read as 12 bytes and the text would come out slanted.
                gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
                gl.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, image.width, image.height, 0, GL_RED,
                              GL_UNSIGNED_BYTE, image.coverage.data());
                // The default minifying filter expects mipmaps, and without them the texture would
                // count as incomplete. Only level 0 is uploaded, so the filter has to be set.
                gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
                gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
                gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
                gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            }
            it = texts.emplace(std::move(key), t).first;
        }
        it->second.lastUsed = frame;
        return &it->second;
    }

    // Draws one rectangle with its lower left corner at x, y, using the program and vertex array
    // that ui() has bound. The corners go lower left, lower right, upper left, upper right, the
    // order a triangle strip needs.
    void quad(float x, float y, float w, float h, bool textRows) {
        // Texts upload their top row first: the quad's top edge samples v = 0.
        float v0 = textRows ? 1.0f : 0.0f, v1 = textRows ? 0.0f : 1.0f;
        const float v[16] = {x, y, 0, v0, x + w, y, 1, v0, x, y + h, 0, v1, x + w, y + h, 1, v1};
        gl.BindBuffer(GL_ARRAY_BUFFER, quadVbo);
        gl.BufferSubData(GL_ARRAY_BUFFER, 0, sizeof v, v);
        gl.DrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        ++drawCalls;
    }

    // Draws the items from begin up to but not including end in list order, so later items cover
    // earlier ones. Without a raster the texts are skipped and the quads are still drawn.
    void ui(const UiView& view, size_t begin, size_t end, int width, int height,
            TextRaster* raster) {
        if (begin >= end) return;
        gl.Disable(GL_DEPTH_TEST);
        gl.Enable(GL_BLEND);
        gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        gl.UseProgram(flat);
        gl.BindVertexArray(quadVao);
        gl.Uniform2f(loc(flat, "uScreen"), static_cast<float>(width), static_cast<float>(height));
        gl.Uniform1i(loc(flat, "uTex"), 0);
        // The sampler reads unit 0, so that unit has to be active before text() or the loop below
        // binds a texture.
        gl.ActiveTexture(GL_TEXTURE0);
        GLint colorLoc = loc(flat, "uColor"), lookLoc = loc(flat, "uLook"),
              rectLoc = loc(flat, "uRect"), modeLoc = loc(flat, "uMode"),
              fillOnLoc = loc(flat, "uFillOn"), fillLoc = loc(flat, "uFill"),
              fillCwLoc = loc(flat, "uFillCw");
        for (size_t i = begin; i < end; ++i) {
            const UiItem& item = view.items[i];
            const engine::Color& c = item.look.color;
            gl.Uniform4fv(colorLoc, 1, glm::value_ptr(glm::vec4(c.r, c.g, c.b, c.a)));
            gl.Uniform4fv(lookLoc, 1, glm::value_ptr(lookUniform(item.look)));
            // Uniforms keep their value between draws, so the switch is written for each item;
            // otherwise a radial item would cut the ones after it as well.
            gl.Uniform1i(fillOnLoc, item.radial ? 1 : 0);
            if (item.radial) {
                gl.Uniform4fv(fillLoc, 1,
                              glm::value_ptr(glm::vec4(item.fillCentre.x, item.fillCentre.y,
                                                       item.fillStart, item.fillSweep)));
                gl.Uniform1f(fillCwLoc, item.fillClockwise ? 1.0f : 0.0f);
            }
            if (item.kind == UiItem::Kind::Quad) {
                gl.Uniform1i(modeLoc, 0);
                // Absolute sizes let a rectangle with negative width or height still give a quad
                // of positive size, which the pattern origin and the radial fill use too.
                gl.Uniform4fv(rectLoc, 1,
                              glm::value_ptr(glm::vec4(item.rect.xMin(), item.rect.yMin(),
                                                       std::fabs(item.rect.width),
                                                       std::fabs(item.rect.height))));
                quad(item.rect.xMin(), item.rect.yMin(), std::fabs(item.rect.width),
                     std::fabs(item.rect.height), false);
                continue;
            }
            if (!raster) continue;
            const TextTexture* t = text(item, *raster);
            if (!t->texture) continue;
            const engine::Rect& r = item.rect;
            float w = static_cast<float>(t->width), h = static_cast<float>(t->height);
            // Starts as upper left: y is the quad's lower edge, set so that its top meets the
            // rectangle's top. For a rectangle at y = 100 with height 40 and a text 24 high, upper
            // gives 116, middle 108 and lower 100. A taller text is not clipped: upper anchors run
            // over at the bottom, lower ones at the top, middle ones at both.
            float x = r.xMin(), y = r.yMin() + r.height - h;
            switch (item.alignment) {
                case engine::TextAnchor::UpperCenter:
                case engine::TextAnchor::MiddleCenter:
                case engine::TextAnchor::LowerCenter:
                    x = r.xMin() + (r.width - w) / 2;
                    break;
                case engine::TextAnchor::UpperRight:
                case engine::TextAnchor::MiddleRight:
                case engine::TextAnchor::LowerRight:
                    x = r.xMin() + r.width - w;
                    break;
                default:
                    break;
            }
            switch (item.alignment) {
                case engine::TextAnchor::MiddleLeft:
                case engine::TextAnchor::MiddleCenter:
                case engine::TextAnchor::MiddleRight:
                    y = r.yMin() + (r.height - h) / 2;
                    break;
                case engine::TextAnchor::LowerLeft:
                case engine::TextAnchor::LowerCenter:
                case engine::TextAnchor::LowerRight:
                    y = r.yMin();
                    break;
                default:
                    break;
            }
            // Whole pixels make texels and screen pixels coincide. A text 25 wide centred in 100
            // would start at 37.5, and linear filtering would blur it.
            x = std::round(x);
            y = std::round(y);
            gl.Uniform1i(modeLoc, 1);
            gl.Uniform4fv(rectLoc, 1, glm::value_ptr(glm::vec4(x, y, w, h)));
            gl.BindTexture(GL_TEXTURE_2D, t->texture);
            quad(x, y, w, h, true);
        }
        gl.Disable(GL_BLEND);
        gl.BindVertexArray(0);
    }

    // Texts not drawn for a while give their textures back.
    void evictTexts() {
        for (auto it = texts.begin(); it != texts.end();) {
            // Checked on every 60th frame, so an entry goes 301 to 360 frames after its last use.
            // A text that comes back later is rendered anew. erase returns the next entry, which
            // is why the loop header has no increment.
            if (frame - it->second.lastUsed > 300) {
                if (it->second.texture) gl.DeleteTextures(1, &it->second.texture);
                it = texts.erase(it);
            } else {
                ++it;
            }
        }
    }
};

// Makes no OpenGL calls, so a renderer can be constructed before there is a context; init() is
// what needs one.
GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()) {}

// Defined here, where Impl is a complete type, as unique_ptr needs that to delete it.
GlRenderer::~GlRenderer() = default;

bool GlRenderer::init(std::string& error) { return impl_->init(error); }

void GlRenderer::draw(const SceneView& scene, const UiView& ui, int width, int height,
                      TextRaster* texts) {
    Impl& d = *impl_;
    if (!d.ready) return;
    ++d.frame;
    d.drawCalls = 0;
    d.gl.Viewport(0, 0, width, height);
    const engine::Color& c = scene.clearColor;
    d.gl.ClearColor(c.r, c.g, c.b, 1.0f);
    // Clearing obeys the depth mask: with writes off, the old depth values would stay and hide
    // parts of the new scene.
    d.gl.DepthMask(GL_TRUE);
    d.gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Backdrop items are drawn with the depth test off and so leave no depth behind; the scene
    // paints over them wherever they are. The count is limited to the number of items, and the
    // same limit starts the second call, so no item is drawn twice or left out of both.
    d.ui(ui, 0, std::min(ui.backdropCount, ui.items.size()), width, height, texts);
    d.scene(scene);
    d.ui(ui, std::min(ui.backdropCount, ui.items.size()), ui.items.size(), width, height, texts);
    if (d.frame % 60 == 0) d.evictTexts();
}

// Returns three bytes per pixel with the top row first. Before a successful init() the result has
// the full size but is filled with zeros.
std::vector<uint8_t> GlRenderer::readPixels(int width, int height) {
    std::vector<uint8_t> rows(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    Impl& d = *impl_;
    if (!d.ready || rows.empty()) return rows;
    // Reads the back buffer, so the frame has to be read before it is shown: after a swap its
    // contents are undefined.
    d.gl.ReadBuffer(GL_BACK);
    // Without this OpenGL pads rows to 4 bytes: a width of 5 would take 16 bytes a row instead of
    // 15, shifting the rows and writing past the end of the vector.
    d.gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    d.gl.ReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
    // OpenGL gives the bottom row first.
    std::vector<uint8_t> out(rows.size());
    // Row y moves to height - 1 - y: at height 720 the first row read becomes row 719.
    size_t stride = static_cast<size_t>(width) * 3;
    for (int y = 0; y < height; ++y)
        std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * stride),
                    stride,
                    out.begin() +
                        static_cast<std::ptrdiff_t>(static_cast<size_t>(height - 1 - y) * stride));
    return out;
}

// GetString can return null, for example without a current context, and constructing a string from
// null is undefined, hence the question mark.
std::string GlRenderer::describe() const {
    const Impl& d = *impl_;
    if (!d.ready) return "no OpenGL";
    auto str = [&](GLenum e) {
        const GLubyte* s = d.gl.GetString(e);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    return "OpenGL " + str(GL_VERSION) + "; " + str(GL_RENDERER);
}

// The count for the latest draw(), which resets it at its start; a radial or plain quad, a text
// and a whole sprite batch count as one each.
int GlRenderer::drawCalls() const { return impl_->drawCalls; }

}  // namespace window
