/*
 * Appends the wrapped event's fresh values to a copy of the common ones, which stay unchanged for
 * later calls.
 */
#include "analytics/events/Event.h"

namespace ottra::analytics::events {

std::vector<Param> SuperProperties::Params() const {
    std::vector<Param> params = _superProperties;
    for (Param& param : _evenet->Params()) {
        params.push_back(std::move(param));
    }
    return params;
}

}  // namespace ottra::analytics::events
