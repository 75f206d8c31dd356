#pragma once

#include "model/engine/ModelBase.h"

namespace ottra::model {

/// Numbers cards and attachments in one sequence from 1. An id is never handed out twice, undo or not.
class ModelBase::IdGenerator {
public:
    int Generate() { return ++_lastId; }

    Msg<> Serialize() const;
    void Deserialize(const Msg<>& saved);

private:
    int _lastId = 0;
};

}  // namespace ottra::model
