#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace ottra {
namespace {

constexpr int SMALL_PAGE_SIDE = 2048;
constexpr int LARGE_PAGE_SIDE = 4096;
/// A window with a longer side than this, in pixels, gets the large pages.
constexpr float SMALL_WINDOW_SIDE = 1600;
/// Safely below the 4096 texels that any desktop's GL takes.
constexpr float MAX_STORED_SIDE = 4080;
constexpr float LEAST_DETAIL = 1.0f / 16;

constexpr std::int64_t FRAMES_KEPT_UNUSED = 45;
/// Shared pages beyond those of a fresh start, before the next one is due.
constexpr int SPARE_PAGES = 1;

/// Rounds up to a power of two, which shrinks cleanly. A large picture has a step between, as it costs more memory.
float StoredDetail(const Picture& picture, float wished) {
    const float stepsPerOctave = picture.IsLarge() ? 2 : 1;
    const float octaves = std::log2(wished > LEAST_DETAIL ? wished : LEAST_DETAIL);
    const float stepped = std::exp2(std::ceil(octaves * stepsPerOctave) / stepsPerOctave);
    return std::min(stepped, 1.0f);
}

}  // namespace

void TextureCache::BeginFrame(Vec2 windowSize, bool isNewScene) {
    ++_frame;
    const int side = std::max(windowSize.x, windowSize.y) > SMALL_WINDOW_SIDE ? LARGE_PAGE_SIDE : SMALL_PAGE_SIDE;
    _isFreshFrame = isNewScene || side != _sharedSide || SharedPageCount() > _freshPageCount + SPARE_PAGES;
    _sharedSide = side;
    if (_isFreshFrame) {
        std::erase_if(_pages, [](const auto& page) { return page->IsShared(); });
    }
}

void TextureCache::EndFrame() {
    const std::int64_t oldestKept = _frame - (_isFreshFrame ? 0 : FRAMES_KEPT_UNUSED);
    std::erase_if(_pages, [oldestKept](const auto& page) { return page->lastFrameUsed < oldestKept; });
    if (_isFreshFrame) {
        _freshPageCount = std::max(SharedPageCount(), 1);
    }
}

void TextureCache::Admit(const Picture& picture, float neededDetail, float usualDetail) {
    const float detail = StoredDetail(picture, std::max(usualDetail, neededDetail) / TOLERATED_STRETCH);
    if (picture.IsLarge()) {
        const float mostDetail = MAX_STORED_SIDE / static_cast<float>(std::max(picture.Width(), picture.Height()));
        _pages.push_back(std::make_unique<TexturePage>(_nextPageId++, picture, std::min(detail, mostDetail)));
        // Counts as the detail asked for: asking again could not get more.
        picture._placement.detail = detail;
        return;
    }
    if (std::ranges::none_of(_pages, [&](const auto& page) { return page->Add(picture, detail); })) {
        _pages.push_back(std::make_unique<TexturePage>(_nextPageId++, _sharedSide));
        _pages.back()->Add(picture, detail);
    }
}

int TextureCache::SharedPageCount() const {
    return static_cast<int>(std::ranges::count_if(_pages, [](const auto& page) { return page->IsShared(); }));
}

}  // namespace ottra
