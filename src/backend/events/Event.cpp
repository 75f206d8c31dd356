/*
 * Turns a purchase into a message and back; both directions use the same two keys, so they have to
 * change together.
 */
#include "backend/events/Event.h"

namespace ottra::backend::events {

Msg<> Payment::Serialize() const {
    Msg<eMsg> data;
    data.Set(eMsg::PRODUCT_CODE, productCode);
    data.Set(eMsg::IS_SUBSCRIBE, isSubscribe);
    return data;
}

void Payment::Deserialize(const Msg<>& data) {
    productCode = data.To<eMsg>().GetString(eMsg::PRODUCT_CODE);
    isSubscribe = data.To<eMsg>().GetBool(eMsg::IS_SUBSCRIBE);
}

}  // namespace ottra::backend::events
