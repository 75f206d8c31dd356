/*
 * Reports the end of start-up to the `OkLoading` page, if there is one, and through
 * `JSMegaBridge`, then completes.
 */
#include "app/loading/WaitingCmd.h"

#include "app/loading/LoadingScreen.h"
#include "social/host/JSMegaBridge.h"

namespace ottra::app {

void WaitingCmd_end::Exec_w() {
    if (const Ref<OkLoading> page = OkLoading::Inst()) {
        page->LoadingComplete();
    }
    social::JSMegaBridge::ExternalCall("LoadingComplete");
    CompleteCommand();
}

}  // namespace ottra::app
