/*
 * Draws a DrawList with OpenGL ES 3, keeping one GL texture for each page of the cache that has
 * been drawn. Draw matches its textures to the cache, fills the buffers, uploads the pictures that
 * are still missing and then makes one call per batch. The program, blending, vertex array and
 * buffers are bound once in the constructor, and Draw counts on their staying bound. DrawToBitmap
 * sends the same drawing to a framebuffer of its own. All of it needs the GL context to be
 * current.
 */
#include "engine/render/GlBackend.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/Log.h"
#include "platform/StartupError.h"

namespace ottra {
namespace {

// Turns window pixels into clip space: in a window 800 wide, x = 200 becomes -0.5. As y is not
// flipped, 0 is the bottom edge. The locations must match those that the constructor describes.
constexpr const char* VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float grey;
uniform vec2 windowSize;
out vec2 fragmentUv;
out vec4 fragmentColor;
flat out float fragmentGrey;

void main() {
    gl_Position = vec4(position / windowSize * 2.0 - 1.0, 0.0, 1.0);
    fragmentUv = uv;
    fragmentColor = color;
    fragmentGrey = grey;
})";

// Grey is mixed into colours already multiplied by alpha, which works because luma is a plain
// weighted sum; alpha stays untouched. The bias makes the sampler choose a more detailed mip
// level.
constexpr const char* FRAGMENT_SHADER = R"(#version 300 es
precision highp float;
const vec3 LUMA = vec3(0.299, 0.587, 0.114);
const float SHARPER_MIP = -0.6;
uniform sampler2D page;
in vec2 fragmentUv;
in vec4 fragmentColor;
flat in float fragmentGrey;
out vec4 result;

void main() {
    vec4 color = texture(page, fragmentUv, SHARPER_MIP) * fragmentColor;
    result = vec4(mix(color.rgb, vec3(dot(color.rgb, LUMA)), fragmentGrey), color.a);
})";

void AttachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
}

GLuint BuildProgram() {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, VERTEX_SHADER);
    AttachShader(program, GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    // One check is enough for both shaders, since a program with a shader that failed to compile
    // does not link.
    if (!isLinked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        throw platform::StartupError(
            fmt::format("Cannot draw: the GL driver refuses the shaders ({}).", reason.data()));
    }
    return program;
}

/// GL takes a place in a buffer as a pointer.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1. The
    // call records the buffer bound at the time, so the vertex buffer must be bound first.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(DrawList::Vertex), BufferOffset(offset));
}

template <class T>
void FillBuffer(GLenum target, const std::vector<T>& items) {
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

/// Leaves it bound.
GLuint CreateTexture(glm::ivec2 size) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Reserves all mip levels at a fixed size and leaves their contents to Upload.
    glTexStorage2D(GL_TEXTURE_2D, TexturePage::MIP_LEVELS, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

void Upload(const std::vector<Bitmap>& levels, glm::ivec2 corner) {
    for (int level = 0; const Bitmap& bitmap : levels) {
        // The corner halves with each level, as the picture does: 64 becomes 32 on level 1 and 16
        // on level 2.
        glTexSubImage2D(GL_TEXTURE_2D, level, corner.x >> level, corner.y >> level, bitmap.width, bitmap.height,
                        GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
        ++level;
    }
}

}  // namespace

GlBackend::GlBackend(const TextureCache& cache) : _cache(cache) {
    FollowCache();  // The first backdrop is decoded while the shaders compile.
    _program = BuildProgram();
    glUseProgram(_program);
    glEnable(GL_BLEND);
    // The picture's own alpha stays 1, or a compositor would let the desktop shine through.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);

    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    // The vertex array remembers this binding, so it has to be bound before the index buffer is.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(DrawList::Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(DrawList::Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, color));
    DescribeAttribute(3, 1, GL_FLOAT, offsetof(DrawList::Vertex, grey));
}

GlBackend::~GlBackend() {
    for (const auto& [id, texture] : _textures) {
        glDeleteTextures(1, &texture.name);
    }
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteProgram(_program);
}

void GlBackend::FollowCache() {
    const auto& pages = _cache.Pages();
    std::erase_if(_textures, [&pages](const auto& entry) {
        const bool isGone = std::ranges::none_of(pages, [&](const auto& page) { return page->Id() == entry.first; });
        if (isGone) {
            // A page that was never drawn still has the name 0, which GL ignores. Erasing the
            // entry also waits for a painting that is still running, as a future from std::async
            // does when destroyed.
            glDeleteTextures(1, &entry.second.name);
        }
        return isGone;
    });
    for (const auto& page : pages) {
        const auto [entry, isNew] = _textures.try_emplace(page->Id());
        Texture& texture = entry->second;
        texture.page = page.get();
        if (isNew && !page->IsShared()) {
            // Begins painting on another thread as soon as the page is known, from a copy of its
            // first slot. Bind collects the result.
            texture.painting = std::async(std::launch::async, &TexturePage::Slot::Paint, page->Slots().front());
        }
    }
}

void GlBackend::Draw(const DrawList& list) {
    FollowCache();
    const glm::ivec2 size = list.size;
    glViewport(0, 0, size.x, size.y);
    glUniform2f(glGetUniformLocation(_program, "windowSize"), list.size.x, list.size.y);
    // The last Draw left the scissor on, and glClear would clear no more than its rectangle.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(list.background.r, list.background.g, list.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    FillBuffer(GL_ARRAY_BUFFER, list.vertices);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, list.indices);
    // All uploads come first: changing a texture that is being drawn from would stall the driver.
    // The shared pages lead, since the large pictures are being painted meanwhile.
    for (const bool isShared : {true, false}) {
        for (const DrawList::Batch& batch : list.batches) {
            if (Texture& texture = _textures.at(batch.page); texture.page->IsShared() == isShared) {
                Bind(texture);
            }
        }
    }
    glEnable(GL_SCISSOR_TEST);
    std::size_t firstIndex = 0;
    for (const DrawList::Batch& batch : list.batches) {
        // All slots have been filled by now, so this only binds.
        Bind(_textures.at(batch.page));
        const glm::ivec2 corner = batch.clip.min;
        const glm::ivec2 extent = batch.clip.Size();
        glScissor(corner.x, corner.y, extent.x, extent.y);
        // Batches follow one another in the index buffer: after a batch of 6 indices, the next
        // starts at byte 24.
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(GLuint)));
        firstIndex += static_cast<std::size_t>(batch.indexCount);
    }
}

Bitmap GlBackend::DrawToBitmap(const DrawList& list) {
    const glm::ivec2 size = list.size;
    GLuint storage = 0;
    glGenRenderbuffers(1, &storage);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    GLuint target = 0;
    glGenFramebuffers(1, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);

    // Draws into the framebuffer bound above. Deleting that one afterwards brings the default
    // framebuffer back.
    Draw(list);
    Bitmap bitmap = Bitmap::Filled(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    glDeleteFramebuffers(1, &target);
    glDeleteRenderbuffers(1, &storage);

    // GL counts rows from the bottom.
    for (int y = 0; y < size.y / 2; ++y) {
        // Swaps rows from the outside in; of five rows, the middle one stays in place.
        std::swap_ranges(bitmap.At(0, y), bitmap.At(size.x, y), bitmap.At(0, size.y - 1 - y));
    }
    return bitmap;
}

void GlBackend::Bind(Texture& texture) {
    // The GL texture is made when its page is first drawn.
    if (texture.name == 0) {
        texture.name = CreateTexture(texture.page->Size());
    }
    glBindTexture(GL_TEXTURE_2D, texture.name);
    const auto& slots = texture.page->Slots();
    // Slots added to a page since its last use are uploaded here, and earlier ones are not painted
    // again.
    for (; texture.filledSlots < slots.size(); ++texture.filledSlots) {
        const TexturePage::Slot& slot = slots[texture.filledSlots];
        // Taking the result waits for the painting to finish and empties the future, so a later
        // slot is painted on the spot.
        RunGuarded("Loading a picture",
                   [&] { Upload(texture.painting.valid() ? texture.painting.get() : slot.Paint(), slot.corner); });
    }
}

}  // namespace ottra
