#pragma once

#include <utility>

#include "model/engine/ModelBase.h"

namespace ottra::model {

/// Takes the top card, the last of the list, off a pile. Null if the pile is empty.
inline ModelBase::CardPtr PopTop(ModelBase::CardList& pile) {
    if (pile.empty()) {
        return nullptr;
    }
    ModelBase::CardPtr top = std::move(pile.back());
    pile.pop_back();
    return top;
}

}  // namespace ottra::model
