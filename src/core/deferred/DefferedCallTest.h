#pragma once

#include "core/deferred/DefferedCall.h"

namespace ottra {

/// A diagnostic: constructing it makes three calls freely and three more behind a locker, and logs what runs when.
class DefferedCallTest {
public:
    DefferedCallTest();

private:
    void CallMethods();

    DefferedCall _calls;
};

}  // namespace ottra
