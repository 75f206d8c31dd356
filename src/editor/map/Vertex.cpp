#include "editor/map/Vertex.h"

#include "base/Numbers.h"

namespace ottra::editor::map {

Vertex::Vertex(float x, float y, float alpha)
    : _x(TruncateToInt<std::int32_t>(x)), _y(TruncateToInt<std::int32_t>(y)), _alpha(alpha) {}

}  // namespace ottra::editor::map
