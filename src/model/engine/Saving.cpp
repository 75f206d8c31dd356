#include "model/engine/Saving.h"

#include <fmt/format.h>

namespace ottra::model {

void ThrowMissingKey(int key) {
    throw BadSave(fmt::format("ModelBase.Deserialize: a record lacks its key {}", key));
}

std::vector<Msg<>> RequireMessages(const Arr& array) {
    std::vector<Msg<>> records;
    for (int i = 0; i < array.GetCount(); ++i) {
        const auto record = array.GetNetMessage(i);
        if (!record) {
            throw BadSave(fmt::format("ModelBase.Deserialize: element {} of an array is no record", i));
        }
        records.push_back(*record);
    }
    return records;
}

}  // namespace ottra::model
