/*
 * Cuts outlines against each other with Clipper and splits outlines into triangles with GEOS. The
 * two jobs share no data: Intersect works on whole-number corners, Triangulate on a flat list of
 * doubles. Triangulate builds a GEOS polygon, has it triangulated, and maps the resulting corners
 * back to indices by their coordinates. The GEOS calls go through one context per thread, and
 * owning pointers free the geometries through it.
 */
#include "editor/map/Clipping.h"

#include <geos_c.h>

#include <array>
#include <clipper.hpp>
#include <map>
#include <memory>
#include <utility>

#include "base/Assert.h"
#include "base/Log.h"
#include "base/Numbers.h"

namespace ottra::editor::map {
namespace {

ClipperLib::Path ToPath(std::span<const IntPoint> points) {
    ClipperLib::Path path;
    path.reserve(points.size());
    for (const IntPoint& point : points) {
        path.emplace_back(point.x, point.y);
    }
    return path;
}

void ReportGeosError(const char* message, void* /*userdata*/) {
    Log::Warning("Triangulating a map patch: {}", message);
}

/// The geometry library's state for this thread.
class Geos {
public:
    Geos() : _handle(GEOS_init_r()) { GEOSContext_setErrorMessageHandler_r(_handle, ReportGeosError, nullptr); }
    ~Geos() { GEOS_finish_r(_handle); }
    Geos(const Geos&) = delete;
    Geos& operator=(const Geos&) = delete;

    GEOSContextHandle_t Handle() const { return _handle; }

    // Made on a thread's first call and finished when that thread ends. A GEOS context must not be
    // used by two threads at once, hence one for each.
    static Geos& Get() {
        thread_local Geos geos;
        return geos;
    }

private:
    GEOSContextHandle_t _handle;
};

/// Frees a geometry when it goes out of scope.
struct GeometryDeleter {
    void operator()(GEOSGeometry* geometry) const { GEOSGeom_destroy_r(Geos::Get().Handle(), geometry); }
};
using Geometry = std::unique_ptr<GEOSGeometry, GeometryDeleter>;

// A GEOS ring must end on its first corner, so it takes count + 1 positions and the index wraps:
// for four corners, 0, 1, 2, 3, 0. The ring takes over the coordinates and the polygon takes over
// the ring, which leaves only the polygon to be freed here. The list must not be empty, or the
// wrap would divide by zero.
Geometry MakePolygon(std::span<const double> flatXy) {
    GEOSContextHandle_t handle = Geos::Get().Handle();
    const unsigned count = static_cast<unsigned>(flatXy.size() / 2);
    GEOSCoordSequence* ring = GEOSCoordSeq_create_r(handle, count + 1, 2);
    for (unsigned i = 0; i <= count; ++i) {
        const unsigned corner = i % count;
        GEOSCoordSeq_setXY_r(handle, ring, i, flatXy[2 * corner], flatXy[2 * corner + 1]);
    }
    GEOSGeometry* shell = GEOSGeom_createLinearRing_r(handle, ring);
    if (!shell) {
        return nullptr;
    }
    return Geometry(GEOSGeom_createPolygon_r(handle, shell, nullptr, 0));
}

}  // namespace

std::vector<std::vector<IntPoint>> Intersect(std::span<const IntPoint> subject, std::span<const IntPoint> clip) {
    ClipperLib::Clipper clipper;
    // An outline that touches itself at a corner cannot be triangulated; split there, it becomes two that can.
    clipper.StrictlySimple(true);
    clipper.AddPath(ToPath(subject), ClipperLib::ptSubject, true);
    clipper.AddPath(ToPath(clip), ClipperLib::ptClip, true);
    ClipperLib::Paths solution;
    // Under the non-zero rule the direction in which either outline runs makes no difference to
    // what it fills.
    clipper.Execute(ClipperLib::ctIntersection, solution, ClipperLib::pftNonZero, ClipperLib::pftNonZero);

    std::vector<std::vector<IntPoint>> areas;
    for (const ClipperLib::Path& path : solution) {
        std::vector<IntPoint>& area = areas.emplace_back();
        for (const ClipperLib::IntPoint& point : path) {
            area.push_back({point.X, point.Y});
        }
    }
    return areas;
}

std::vector<int> Triangulate(std::span<const double> flatXy) {
    if (flatXy.size() < 6) {
        return {};
    }
    std::map<std::pair<double, double>, int> indexOf;
    // Going backwards lets the lowest index win where a corner occurs twice: if corners 1 and 4
    // coincide, both are looked up as 1.
    for (int i = Count(flatXy) / 2 - 1; i >= 0; --i) {
        indexOf[{flatXy[2 * i], flatXy[2 * i + 1]}] = i;
    }

    GEOSContextHandle_t handle = Geos::Get().Handle();
    const Geometry outline = MakePolygon(flatXy);
    if (!outline) {
        return {};
    }
    const Geometry triangles(GEOSConstrainedDelaunayTriangulation_r(handle, outline.get()));
    if (!triangles) {
        return {};
    }

    std::vector<int> indices;
    const int count = GEOSGetNumGeometries_r(handle, triangles.get());
    for (int t = 0; t < count; ++t) {
        // The ring and its coordinates belong to the triangle collection, so they are not freed
        // here and must not outlive it.
        const GEOSGeometry* ring = GEOSGetExteriorRing_r(handle, GEOSGetGeometryN_r(handle, triangles.get(), t));
        const GEOSCoordSequence* corners = GEOSGeom_getCoordSeq_r(handle, ring);
        std::array<int, 3> triangle{};
        bool isKnown = true;
        // A triangle's ring holds four positions, the last repeating the first, so three are read.
        for (unsigned c = 0; c < 3; ++c) {
            double x = 0;
            double y = 0;
            GEOSCoordSeq_getXY_r(handle, corners, c, &x, &y);
            // Exact comparison of doubles works because the triangulation reuses the outline's own
            // coordinates and adds no corners.
            const auto found = indexOf.find({x, y});
            isKnown = isKnown && found != indexOf.end();
            triangle[c] = isKnown ? found->second : 0;
        }
        if (!Assert::Check(isKnown, "A triangle of a map patch has a corner that its outline lacks")) {
            // The triangle is dropped whole, which keeps the indices in groups of three.
            continue;
        }
        indices.insert(indices.end(), triangle.begin(), triangle.end());
    }
    return indices;
}

}  // namespace ottra::editor::map
