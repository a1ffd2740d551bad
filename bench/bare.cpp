// glyphwood-bare: the least that a program could do to show something like the game. It draws a background, a panel
// and 250 small quads, textured, in two draw calls.

#include <GLES2/gl2.h>

#include <cstdint>
#include <vector>

#include "gl_window.h"
#include "meters.h"

using namespace bench;

namespace {

constexpr int kFrames = 100;
constexpr int kSmallQuads = 250, kColumns = 15;
constexpr float kSmallSide = 28, kPitch = 32;

constexpr const char* kVertexSource = R"(
    attribute vec4 corner;
    varying vec2 uv;
    void main() {
        uv = corner.zw;
        gl_Position = vec4(corner.xy, 0.0, 1.0);
    }
)";

constexpr const char* kFragmentSource = R"(
    precision highp float;
    uniform highp sampler2D picture;
    varying vec2 uv;
    void main() { gl_FragColor = texture2D(picture, uv); }
)";

// All four floats are read as one vec4, so they must stay in this order: x and y in clip space,
// then u and v.
struct Corner {
    float x, y, u, v;
};

void UseShaders() {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair(GL_VERTEX_SHADER, kVertexSource), std::pair(GL_FRAGMENT_SHADER, kFragmentSource)}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    // The slot takes effect only at linking, so it has to be bound before glLinkProgram. DrawQuads
    // feeds slot 0.
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    glUseProgram(program);
    glEnableVertexAttribArray(0);
}

// Fills the picture with a pattern whose colour channels stay at 127 or less. Both alphas in use,
// 255 and 192, are higher, so the pixels are valid premultiplied colours for the blending in
// DrawScene.
GLuint MakeTexture(int width, int height, uint32_t alpha) {
    std::vector<uint32_t> pixels(width * height);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = alpha << 24 | (i * 0x010305 & 0x7F7F7F);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter expects mipmaps, and with level 0 alone the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // OpenGL ES 2 samples a texture whose sides are not powers of two, such as 540 by 960, only
    // when it is clamped.
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return texture;
}

// In pixels.
void AddQuad(std::vector<Corner>& corners, float x, float y, float width, float height) {
    // Two triangles that share a diagonal. Each pair is both the texture coordinate and the place
    // within the quad. An x of 270 becomes 270 * 2 / 540 - 1 = 0, the middle of the window.
    constexpr std::pair<float, float> kShares[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    for (const auto& [u, v] : kShares)
        corners.push_back(
            {(x + u * width) * 2 / GlWindow::kWidth - 1, (y + v * height) * 2 / GlWindow::kHeight - 1, u, v});
}

void DrawQuads(const std::vector<Corner>& corners, GLuint texture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // No buffer is bound, so OpenGL reads the caller's vector itself, which must stay unchanged
    // until glDrawArrays has returned.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Corner), corners.data());
    glDrawArrays(GL_TRIANGLES, 0, corners.size());
}

void DrawScene(GLuint scenery, GLuint tile) {
    std::vector<Corner> back, front;
    AddQuad(back, 0, 0, GlWindow::kWidth, GlWindow::kHeight);
    AddQuad(front, 15, 150, 510, 580);
    for (int i = 0; i < kSmallQuads; ++i)
        AddQuad(front, 32 + i % kColumns * kPitch, 170 + i / kColumns * kPitch, kSmallSide, kSmallSide);

    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_BLEND);
    DrawQuads(back, scenery);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawQuads(front, tile);
}

}  // namespace

int main() {
    GlWindow window;
    UseShaders();
    const GLuint scenery = MakeTexture(GlWindow::kWidth, GlWindow::kHeight, 0xFF), tile = MakeTexture(64, 64, 0xC0);
    const auto frame = [&] {
        DrawScene(scenery, tile);
        window.Show();
    };

    // This frame is left out of the measured ones, so the one-time costs of a first draw count
    // towards the start instead. Now() gives a point in time here, from which the report subtracts
    // the launch.
    frame();
    Tell("started", Now());
    std::vector<Cost> frames;
    for (int i = 0; i < kFrames; ++i) frames.push_back(CostOf(frame));
    Tell("frame", Median(frames));
    Tell("peak", PeakMegabytes());
}
