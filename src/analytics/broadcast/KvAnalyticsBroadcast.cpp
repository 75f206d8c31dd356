/*
 * Translates an event into a JSON object and logs it with the KVAnalytics client under the event's
 * name. Send calls ToJson, which asks ValueOf for each parameter's value and stores it under the
 * parameter's key. No state is kept between events.
 */
#include "analytics/broadcast/KvAnalyticsBroadcast.h"

#include <nlohmann/json.hpp>

#include "analytics/client/KVAnalytics.h"
#include "base/Assert.h"

namespace ottra::analytics {
namespace {

using events::Param;
using eType = Param::EParamType;

// An empty result means the kind is unknown, which differs from a JSON value that happens to be
// empty, zero or false.
std::optional<Json> ValueOf(const Param& param) {
    switch (param.ValueType()) {
        case eType::STRING: return param.ValueString();
        // As a double the number is exact up to 2^53 and rounded beyond that; the tick count below
        // is treated the same way.
        case eType::LONG: return static_cast<double>(param.ValueLong());
        case eType::DOUBLE: return param.ValueDouble();
        case eType::INT: return param.ValueInt();
        case eType::BOOL: return param.ValueBool();
        case eType::FLOAT: return param.ValueFloat();
        case eType::DATETIME: return static_cast<double>(param.ValueDateTime().Ticks());
        case eType::DECIMAL: return param.ValueDecimal().ToDouble();
    }
    Assert::Check(false, "KVAnalytics: unknown param type {}", static_cast<int>(param.ValueType()));
    return std::nullopt;
}

}  // namespace

Json KvAnalyticsBroadcast::ToJson(const events::IEvent& ev) {
    Json object = Json::object();
    for (const Param& param : ev.Params()) {
        // A parameter of unknown kind is left out, and the rest of the event still goes through.
        if (std::optional<Json> value = ValueOf(param)) {
            object[param.Key()] = std::move(*value);
        }
    }
    return object;
}

void KvAnalyticsBroadcast::Send(const std::shared_ptr<const events::IEvent>& ev) {
    const Json object = ToJson(*ev);
    // The client gets a pointer to a local object, which is valid only until this call returns.
    kvanalytics::KVAnalytics::Inst()->LogEvent(ev->EventName(), &object);
}

}  // namespace ottra::analytics
