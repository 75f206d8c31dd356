/*
 * Paints the scenes into a draw list, then has the GL backend put that list into the window or a
 * bitmap. While the list is built, the cameras take turns painting over one shared set of entries,
 * and the painters work with the texture cache, which is told where the frame begins and ends.
 * Presenting and screenshots paint nothing anew: they show whatever the last build left. The
 * list's number ties it together, as a drawable stamped with the current number was seen in this
 * build.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Drawable.h"
#include "engine/draw/Painter.h"
#include "engine/render/GlBackend.h"
#include "engine/scene/SceneManager.h"
#include "platform/Platform.h"

namespace ottra {

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::BuildList(const SceneManager& scenes) {
    ++_listNumber;
    _list.Restart(platform::Current().window.Size());
    const int sceneHandle = scenes.All().size() > 1 ? scenes.All()[1].Handle() : 0;
    // `exchange` stores the new handle and yields the old one, so the flag is true just in the
    // frame where the handle changes, the drop to 0 included.
    _textures.BeginFrame(_list.size, std::exchange(_sceneHandle, sceneHandle) != sceneHandle);
    const auto& entries = _order.Gather(scenes);
    for (const Camera* camera : Camera::All()) {
        Painter painter(_list, _textures, *camera);
        PaintBackground(painter);
        for (const DrawOrder::Entry& entry : entries) {
            if (entry.alpha > 0 && camera->Sees(entry.layer)) {
                Paint(painter, entry);
            }
        }
    }
    _textures.EndFrame();
    AnnounceViewChanges();
}

bool Renderer::Present() {
    if (_list == _shown) {
        // An equal list can still come with changed pages, as the cache also drops pages that have
        // gone unused, so the backend must catch up here too.
        Backend().FollowCache();
        return false;
    }
    Backend().Draw(_list);
    platform::Current().window.Present();
    _shown = _list;
    return true;
}

Bitmap Renderer::Screenshot() {
    return Backend().DrawToBitmap(_list);
}

void Renderer::PaintBackground(Painter& painter) {
    const Camera& camera = painter.GetCamera();
    const Color color = camera.Background();
    // An opaque background over the whole window, with nothing painted yet, can be the list's own
    // colour. After an earlier camera's batches it has to be a rectangle, or it would not cover
    // them.
    if (color.a >= 1 && _list.batches.empty() && camera.PixelRect() == Rect{Vec2(), _list.size}) {
        _list.background = color;
    } else if (color.a > 0) {
        painter.Begin(camera.WorldToScreenMatrix().Inverse(), DrawOrder::UNCLIPPED, {});
        painter.FillRect(camera.PixelRect(), color);
    }
}

void Renderer::Paint(Painter& painter, const DrawOrder::Entry& entry) {
    Drawable& drawable = *entry.drawable;
    Painter::Look look{drawable.Tint(), drawable.Grey(), drawable.IsAdditive()};
    look.tint.a *= entry.alpha;
    if (const MaterialPtr& material = drawable.SharedMaterial()) {
        look.tint = look.tint * material->color;
        look.grey = std::max(look.grey, material->effectAmount);
    }
    painter.Begin(drawable.GetTransform().WorldMatrix(), entry.clip, look);
    RunGuarded("Drawing", [&] { drawable.Draw(painter); });
    // The stamp lets a drawable that two cameras see through this check once per list, so it is
    // not queued twice.
    if (painter._sawAnything && drawable._lastListInView != _listNumber) {
        drawable._lastListInView = _listNumber;
        if (!drawable._isKnownInView && drawable._onViewChanged.HasSubscribers()) {
            _watched.emplace_back(&drawable);
        }
    }
}

void Renderer::AnnounceViewChanges() {
    for (const Ref<Drawable>& drawable : _watched) {
        // Compares what subscribers were last told with this list, so they hear of changes alone.
        // The reference is tested because a drawable may have gone since it was queued.
        if (drawable && drawable->_isKnownInView != (drawable->_lastListInView == _listNumber)) {
            drawable->_isKnownInView = !drawable->_isKnownInView;
            RunGuarded("A view notice", [&] { drawable->_onViewChanged.Raise(drawable->_isKnownInView); });
        }
    }
    // Has to follow the loop: a drawable that left the view is dropped only after its notice.
    std::erase_if(_watched, [](const Ref<Drawable>& drawable) { return !drawable || !drawable->_isKnownInView; });
}

GlBackend& Renderer::Backend() {
    if (!_backend) {
        // The backend's constructor needs a current context, so binding comes first.
        platform::Current().window.BindGl();
        _backend = std::make_unique<GlBackend>(_textures);
    }
    return *_backend;
}

}  // namespace ottra
