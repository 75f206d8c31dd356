/*
 * Maps each value of an event to a JSON member by its stored kind, using the getter of that same
 * kind. When the event is a `SuperProperties`, its own values come after the common ones, so on an
 * equal key the event's own value wins.
 */
#include "analytics/events/ParamJson.h"

#include <nlohmann/json.hpp>

#include "base/Assert.h"

namespace ottra::analytics::events {

Json ParamJson::ToJsonValue(const Param& param) {
    using eType = Param::EParamType;
    switch (param.ValueType()) {
        // Written as a floating-point number, so whole numbers are sure to be exact only up to
        // 2^53.
        case eType::LONG: return static_cast<double>(param.ValueLong());
        case eType::DOUBLE: return param.ValueDouble();
        case eType::INT: return param.ValueInt();
        case eType::FLOAT: return param.ValueFloat();
        case eType::BOOL: return param.ValueBool();
        case eType::STRING:
        case eType::DATETIME: return param.ValueString();
        case eType::DECIMAL:
            // A price: as a number, for the revenue keys of a purchase.
            return param.ValueDecimal().ToDouble();
    }
    Assert::Check(false, "not found case label: {}", param.ValueType());
    return nullptr;
}

Json EvenetJson::SerializeToJson(const IEvent& evenet) {
    Json object = Json::object();
    for (const Param& param : evenet.Params()) {
        object[param.Key()] = ParamJson::ToJsonValue(param);
    }
    return object;
}

}  // namespace ottra::analytics::events
