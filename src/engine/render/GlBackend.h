#pragma once

#include <cstddef>
#include <future>
#include <map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"

namespace ottra {

/// Draws lists with OpenGL ES 3. A context must be current for as long as it lives.
class GlBackend {
public:
    /// Throws `platform::StartupError` when the driver refuses the shaders.
    explicit GlBackend(const TextureCache& cache);
    GlBackend(const GlBackend&) = delete;
    GlBackend& operator=(const GlBackend&) = delete;
    ~GlBackend();

    /// Frees the textures of pages that are gone, and starts painting new large pictures on other threads.
    void FollowCache();

    /// Into the window. Waits for the pictures that it needs.
    void Draw(const DrawList& list);
    Bitmap DrawToBitmap(const DrawList& list);

private:
    struct Texture {
        const TexturePage* page = nullptr;
        unsigned name = 0;
        std::size_t filledSlots = 0;
        std::future<std::vector<Bitmap>> painting;  ///< Of a page for one picture, until its slot is filled.
    };

    /// Also fills the slots that are new.
    void Bind(Texture& texture);

    const TextureCache& _cache;
    std::map<int, Texture> _textures;  ///< By page id.
    unsigned _program = 0;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
};

}  // namespace ottra
