/*
 * Shows through the order of the log lines that held calls run only on release.
 */
#include "core/deferred/DefferedCallTest.h"

#include "base/Log.h"

namespace ottra {
namespace {

void OnVoid() {
    Log::Info("Call VOID");
}

void OnOne(int value) {
    Log::Info("Call ONE ({})", value);
}

void OnTwo(float first, float second) {
    Log::Info("Call TWO ({}, {})", first, second);
}

}  // namespace

DefferedCallTest::DefferedCallTest() {
    Log::Info("Call without lock");
    CallMethods();

    Log::Info("Lock");
    _calls.PushLocker("test");
    Log::Info("Call with lock");
    // Logs nothing yet: the locker stores each call with its arguments.
    CallMethods();

    Log::Info("Unlock");
    // VOID, ONE and TWO are logged here, in that order.
    _calls.PopLocker("test");
}

void DefferedCallTest::CallMethods() {
    _calls.CallOrPush(DefferedMethod(OnVoid));
    _calls.CallOrPush(DefferedMethod(OnOne, 17));
    _calls.CallOrPush(DefferedMethod(OnTwo, 3.14f, 0.18f));
}

}  // namespace ottra
