#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/TexturePage.h"

namespace ottra {

/// Decides which pictures are in which textures. It needs no GL: the backend fills the pages that are planned here.
///
/// Atlases are packed while the game runs. What is on screen together thus shares a page, glyphs included, and only
/// what is shown takes memory, at no more detail than the window can show.
class TextureCache {
public:
    /// Empties the shared pages when the scene has changed or they have silted up, so that the frame packs only
    /// what it shows.
    void BeginFrame(Vec2 windowSize, bool isNewScene);
    /// Frees the pages that have gone unused for a while; after a fresh start, all that the frame did not use.
    void EndFrame();

    /// Finds the picture a place with at least about `neededDetail`, in window pixels for each of its own. One that
    /// is new gets `usualDetail` if that is more, so that it need not be loaded again while it grows into view.
    const Picture::Placement& Place(const Picture& picture, float neededDetail, float usualDetail) {
        const Picture::Placement& placement = picture._placement;
        if (!placement.page || (placement.detail < 1 && placement.detail * TOLERATED_STRETCH < neededDetail)) {
            Admit(picture, neededDetail, usualDetail);
        }
        placement.page->lastFrameUsed = _frame;
        return placement;
    }

    const std::vector<std::unique_ptr<TexturePage>>& Pages() const { return _pages; }

private:
    static constexpr float TOLERATED_STRETCH = 1.1f;

    void Admit(const Picture& picture, float neededDetail, float usualDetail);
    int SharedPageCount() const;

    std::vector<std::unique_ptr<TexturePage>> _pages;
    int _nextPageId = 1;
    int _sharedSide = 0;
    std::int64_t _frame = 0;
    bool _isFreshFrame = false;
    int _freshPageCount = 0;  ///< The shared pages that the last fresh start needed.
};

}  // namespace ottra
