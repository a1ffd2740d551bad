/*
 * Owns textures and framebuffers for as long as their objects live. A RenderTarget draws into a
 * texture of its own, and Read brings the pixels back to memory.
 */
#include "engine/draw/gl/gl_texture.h"

#include <GLES2/gl2.h>
#include <SDL_video.h>
#include <fmt/format.h>

namespace engine {
namespace {

GLenum GlFormat(GlTexture::Format format) { return format == GlTexture::Format::Rgba ? GL_RGBA : GL_ALPHA; }

// What outlives the context went with it.
bool HasContext() { return SDL_GL_GetCurrentContext() != nullptr; }

}  // namespace

GlTexture::GlTexture(int width, int height, Format format, const uint8_t* pixels, bool repeats)
    : width(width), height(height), format(format) {
    static unsigned made = 0;
    // Serials start at 1, which sets them apart from the 0 of a default TextureId.
    id.serial = ++made;
    glGenTextures(1, &id.name);
    glBindTexture(GL_TEXTURE_2D, id.name);
    // OpenGL's initial shrinking filter expects mipmaps, and without them the texture would not be
    // complete.
    for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // Rows are packed tightly. At the initial alignment of 4, an Alpha row of 5 pixels would be
    // read as 8 bytes. The setting stays with the context, and Write relies on it.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GlFormat(format), width, height, 0, GlFormat(format), GL_UNSIGNED_BYTE, pixels);
}

GlTexture::~GlTexture() {
    if (HasContext()) glDeleteTextures(1, &id.name);
}

void GlTexture::Write(PixelBox box, const uint8_t* pixels) {
    glBindTexture(GL_TEXTURE_2D, id.name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, box.x, box.y, box.width, box.height, GlFormat(format), GL_UNSIGNED_BYTE, pixels);
}

RenderTarget::RenderTarget(int width, int height) : texture(width, height, GlTexture::Format::Rgba, nullptr) {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id().name, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return;
    // The destructor does not run when the constructor throws, so the framebuffer is deleted here;
    // the texture, already built, cleans up after itself.
    glDeleteFramebuffers(1, &framebuffer);
    throw std::runtime_error(fmt::format("Cannot draw into a picture of {}x{} pixels", width, height));
}

RenderTarget::~RenderTarget() {
    if (HasContext()) glDeleteFramebuffers(1, &framebuffer);
}

Image RenderTarget::Read() const {
    Image image(texture.width, texture.height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Four bytes a pixel suit the initial pack alignment. OpenGL gives the bottom row first, hence
    // the turn afterwards.
    glReadPixels(0, 0, texture.width, texture.height, GL_RGBA, GL_UNSIGNED_BYTE, image.Bytes().data());
    return UpsideDown(image);
}

}  // namespace engine
