/*
 * Fills a mesh with cloud quads scattered over one region. GenerateClouds steps a grid over the
 * region's bounding box, skips some grid points by chance, moves the rest a little, and asks
 * TryGenerateSprite for a picture that fits there. Both draw from the platform's shared random
 * generator, so adding, removing or reordering draws changes the layout that follows.
 */
#include "editor/map/Clouds.h"

#include "base/Numbers.h"
#include "editor/map/PolygonTests.h"
#include "platform/Platform.h"

namespace ottra::editor::map {
namespace {

/// The share of grid points that get a cloud is at most this.
constexpr float CLOUD_CHANCE = 0.6f;
/// How far a cloud may stray from its grid point, in world units.
constexpr float JITTER = 20;
constexpr float DEPTH_SPREAD = 10;

// Snaps to a multiple of the grid step, rounding towards zero: 400 gives 350 and -400 gives -350.
// The grids of neighbouring regions therefore line up.
float GridStart(float low) {
    return static_cast<float>(TruncateToInt(low / Clouds::GRID_STEP)) * Clouds::GRID_STEP;
}

}  // namespace

// The bare positions are copied once, since the point test runs for many clouds on the same
// outline.
Clouds::Clouds(std::shared_ptr<const PolygonComplex> polygon) : _srcPolygon(std::move(polygon)) {
    for (const Vertex& vertex : _srcPolygon->MainPoly()) {
        _polygon.push_back(vertex.Pos());
    }
}

Vec2 Clouds::CalcCentre() const {
    return BoxCentre(_srcPolygon->MainPoly());
}

void Clouds::GenerateClouds(Mesh& mesh, std::span<const CloudSprite> sprites, Vec2 offset) const {
    float xMin = 0;
    float xMax = 0;
    float yMin = 0;
    float yMax = 0;
    _srcPolygon->GetMaxMinXFromPoly(xMin, xMax);
    _srcPolygon->GetMaxMinYFromPoly(yMin, yMax);

    platform::Random& random = platform::Current().random;
    mesh = {};
    for (float x = GridStart(xMin); x < xMax; x += GRID_STEP) {
        for (float y = GridStart(yMin); y < yMax; y += GRID_STEP) {
            if (random.Value() > CLOUD_CHANCE) {
                continue;
            }
            const float jx = random.Range(-JITTER, JITTER);
            const float jy = random.Range(-JITTER, JITTER);
            random.Range(0.0f, DEPTH_SPREAD);  // A depth, which a flat mesh has no use for; drawn to keep the sequence.
            const Vec2 centre(x + jx, y + jy);
            // The fit is tested in the region's own coordinates; the offset is added only to the
            // quad's corners below.
            const std::optional<CloudSprite> sprite = TryGenerateSprite(centre, sprites);
            if (!sprite) {
                continue;
            }

            const Vec2 half(sprite->Width() / 2, sprite->Height() / 2);
            const Vec2 low = centre - half + offset;
            const Vec2 high = centre + half + offset;
            const Vec2 uvLow = sprite->UvLd();
            const Vec2 uvHigh = sprite->UvRu();
            const float r = random.Value();
            const float g = random.Value();
            const float b = random.Value();
            const float a = random.Value();
            const Color tint{r, g, b, a};

            // Index of this cloud's first corner. The second cloud starts at 4 and adds 4, 5, 6
            // and 5, 6, 7.
            const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
            mesh.vertices.push_back({low, uvLow, tint});
            mesh.vertices.push_back({{low.x, high.y}, {uvLow.x, uvHigh.y}, tint});
            mesh.vertices.push_back({{high.x, low.y}, {uvHigh.x, uvLow.y}, tint});
            mesh.vertices.push_back({high, uvHigh, tint});
            // The two triangles wind opposite ways; the mesh shows both faces.
            mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first + 1, first + 2, first + 3});
        }
    }
}

std::optional<CloudSprite> Clouds::TryGenerateSprite(Vec2 point, std::span<const CloudSprite> sprites) const {
    if (sprites.empty()) {
        return std::nullopt;
    }
    const int count = Count(sprites);
    // The search starts at a random picture and goes round once, so each is tried a single time:
    // of four, starting at 2, the order is 2, 3, 0, 1.
    int k = platform::Current().random.Range(0, count);
    for (int tried = 0; tried < count; ++tried, k = (k + 1) % count) {
        const CloudSprite& sprite = sprites[static_cast<std::size_t>(k)];
        // Half the width of the cloud itself counts, not of its wider quad: for a cloud 342 wide,
        // the tested point lies 171 left of the centre.
        if (IsPointInPolygon::Test(_polygon, {point.x - sprite.ImageWidth() / 2, point.y})) {
            return sprite;
        }
    }
    return std::nullopt;
}

}  // namespace ottra::editor::map
