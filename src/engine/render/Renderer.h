#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Ref.h"
#include "engine/draw/DrawOrder.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"

namespace ottra {

class Camera;
class GlBackend;
class Painter;

/// Turns the scenes into a picture, in two steps: building the list, which needs no GL, and drawing it.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Lets every camera paint what it sees, then tells the drawables that have come into view or left it.
    void BuildList(const SceneManager& scenes);
    const DrawList& List() const { return _list; }
    /// The draw calls that the list takes.
    int Batches() const { return static_cast<int>(_list.batches.size()); }
    const TextureCache& Textures() const { return _textures; }

    /// Draws the list into the window and shows it. Does neither, and answers false, if it is what the window shows.
    bool Present();
    /// Makes the next `Present` draw in any case: the window has lost its picture.
    void Invalidate() { _shown.size = {}; }

    /// Draws the list into memory. Throws `platform::StartupError` when the machine has no GL.
    Bitmap Screenshot();

private:
    void PaintBackground(Painter& painter);
    void Paint(Painter& painter, const DrawOrder::Entry& entry);
    void AnnounceViewChanges();
    GlBackend& Backend();

    DrawOrder _order;
    TextureCache _textures;
    DrawList _list;
    DrawList _shown;
    std::int64_t _listNumber = 0;
    int _sceneHandle = 0;                 ///< Of the oldest loaded scene: when that goes, most pictures go with it.
    std::vector<Ref<Drawable>> _watched;  ///< In view now or a frame ago, and someone wants to know.
    std::unique_ptr<GlBackend> _backend;
};

}  // namespace ottra
