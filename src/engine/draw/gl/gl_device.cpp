/*
 * Draws a frame's masks into textures of their own and then the scene, which may sample them, into
 * the target or the window. MaskTexture has to be called for every mask index before Draw, which
 * looks the targets up and throws when one is absent. DrawPass clears its surface and sends each
 * batch through Use, for the program, texture and blending, and DrawTriangles, for the corners.
 * Programs, texture filters and mask targets are remembered from frame to frame.
 */
#include "engine/draw/gl/gl_device.h"

#include <GLES2/gl2.h>

#include <stdexcept>

namespace engine {
namespace {

// The values serve both as attribute locations and as indices into kAttributeNames, so the two
// must keep the same order.
enum Attribute : GLuint { kAt, kUv, kDetail, kColor };
constexpr const char* kAttributeNames[] = {"inAt", "inUv", "inDetail", "inColor"};

// Half precision is too coarse for an atlas, and slower on a CPU.
constexpr const char* kSharedSource = R"(
    precision highp float;
    varying vec2 uv;
    varying vec2 detail;
    varying vec4 color;
)";

// pixelScale is 2 divided by the frame's size, which maps pixels to the range -1 to 1: at a width
// of 800, x = 0 gives -1, 400 gives 0 and 800 gives 1.
constexpr const char* kVertexSource = R"(
    uniform vec2 pixelScale;
    attribute vec2 inAt;
    attribute vec2 inUv;
    attribute vec2 inDetail;
    attribute vec4 inColor;
    void main() {
        uv = inUv;
        detail = inDetail;
        color = inColor;
        gl_Position = vec4(inAt * pixelScale - 1.0, 0.0, 1.0);
    }
)";

const char* ColorExpression(Shader shader) {
    switch (shader) {
        case Shader::Solid: return "color";
        case Shader::Picture: return "color * texture2D(picture, uv)";
        // Averages four samples at the corners of a box around uv, with `detail` as half its
        // diagonal.
        case Shader::ShrunkPicture:
            return "color * 0.25 * (texture2D(picture, uv + detail) + texture2D(picture, uv - detail) +"
                   "texture2D(picture, uv + vec2(detail.x, -detail.y)) +"
                   "texture2D(picture, uv - vec2(detail.x, -detail.y)))";
        // With a slope of 8 and an offset of -3.5, a distance value of 0.5 gives a coverage of
        // 0.5, and values from 0.5625 up give 1.
        case Shader::Glyph: return "color * clamp(texture2D(picture, uv).a * detail.x + detail.y, 0.0, 1.0)";
        case Shader::AroundMask: return "color * (1.0 - texture2D(picture, uv).a)";
    }
    throw std::logic_error("Unknown shader");
}

// Both stages begin with the shared source, so their varyings agree. A compile error is not looked
// at here: it makes the link fail, and Link reports that.
void Attach(GLuint program, GLenum stage, const std::string& source) {
    const char* parts[] = {kSharedSource, source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, std::size(parts), parts, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while it is attached to the program.
    glDeleteShader(shader);
}

GLuint Link(Shader shader) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, kVertexSource);
    Attach(program, GL_FRAGMENT_SHADER,
           std::string("uniform highp sampler2D picture; void main() { gl_FragColor = ") + ColorExpression(shader) +
               "; }");
    // Locations take effect at the next link, so they are bound before it. As every program gets
    // the same ones, Draw can enable the arrays once for all.
    for (GLuint attribute : {kAt, kUv, kDetail, kColor})
        glBindAttribLocation(program, attribute, kAttributeNames[attribute]);
    glLinkProgram(program);

    GLint isLinked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked) return program;
    char log[512] = "";
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    glDeleteProgram(program);
    throw std::runtime_error(std::string("The graphics driver refused a shader: ") + log);
}

void Switch(GLenum feature, bool isOn) { isOn ? glEnable(feature) : glDisable(feature); }

// The batch must not be empty, as the pointers start from its first vertex. They point into the
// batch's own memory, which OpenGL reads during glDrawArrays, so no array buffer may be bound.
void DrawTriangles(const Batch& batch) {
    Switch(GL_SCISSOR_TEST, batch.scissor.has_value());
    // Scissor boxes count from the lower left, as vertices do, and lie on whole pixels, so turning
    // them into integers loses nothing.
    if (const auto& box = batch.scissor) glScissor(box->min.x, box->min.y, box->Width(), box->Height());

    const Vertex& first = batch.triangles.front();
    glVertexAttribPointer(kAt, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.at);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
    glVertexAttribPointer(kDetail, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.detail);
    // Normalised: a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glDrawArrays(GL_TRIANGLES, 0, batch.triangles.size());
}

}  // namespace

GlDevice::~GlDevice() {
    for (const auto& [shader, program] : programs) glDeleteProgram(program.name);
}

TextureId GlDevice::MaskTexture(const Frame& frame, size_t index) {
    auto& target = maskTargets[index];
    // A target of another size is replaced, and its new serial makes frames that show it differ
    // from earlier ones.
    if (!target || target->texture.width != frame.width || target->texture.height != frame.height)
        target = std::make_unique<RenderTarget>(frame.width, frame.height);
    return target->texture.Id();
}

void GlDevice::Draw(const Frame& frame, Color ground, const RenderTarget* target) {
    glViewport(0, 0, frame.width, frame.height);
    glDisable(GL_DITHER);
    // The source factor is one because the colours are already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (GLuint attribute : {kAt, kUv, kDetail, kColor}) glEnableVertexAttribArray(attribute);

    for (size_t index = 0; index < frame.masks.size(); ++index)
        DrawPass(frame.masks[index], frame, Color::Clear(), maskTargets.at(index).get());
    DrawPass(frame.scene, frame, ground, target);
}

void GlDevice::DrawPass(const DrawList& list, const Frame& frame, Color ground, const RenderTarget* target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->Framebuffer() : 0);
    // glClear obeys the scissor, which the last batch of an earlier pass may have left on.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(ground.r, ground.g, ground.b, ground.a);
    glClear(GL_COLOR_BUFFER_BIT);
    for (const Batch& batch : list.Batches()) {
        if (batch.triangles.empty()) continue;
        Use(batch.material, frame);
        DrawTriangles(batch);
    }
}

void GlDevice::Use(const Material& material, const Frame& frame) {
    const Program& program = ProgramOf(material.shader);
    glUseProgram(program.name);
    // Uniforms belong to a program, so the scale is set after glUseProgram and again for each
    // program. The sampler keeps its initial value, texture unit 0.
    glUniform2f(program.pixelScale, 2.f / frame.width, 2.f / frame.height);
    glBindTexture(GL_TEXTURE_2D, material.texture.name);
    if (material.texture.name != 0) Sample(material.texture, material.takesNearestTexel);
    Switch(GL_BLEND, material.blends);
}

void GlDevice::Sample(const TextureId& texture, bool takesNearestTexel) {
    // A filter stays with its texture, so it is set only on a change. The serial is compared as
    // well: when the driver reuses the name of a deleted nearest-texel texture, the new one counts
    // as blending, which is how it begins.
    const auto found = takingNearestTexel.find(texture.name);
    const bool doesNow = found != takingNearestTexel.end() && found->second == texture;
    if (doesNow == takesNearestTexel) return;
    for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, takesNearestTexel ? GL_NEAREST : GL_LINEAR);
    if (takesNearestTexel)
        takingNearestTexel[texture.name] = texture;
    else
        takingNearestTexel.erase(texture.name);
}

const GlDevice::Program& GlDevice::ProgramOf(Shader shader) {
    if (!programs.contains(shader)) {
        // Linked before the map is touched, so a refused shader leaves no entry behind.
        const GLuint name = Link(shader);
        programs[shader] = {name, glGetUniformLocation(name, "pixelScale")};
    }
    return programs[shader];
}

}  // namespace engine
