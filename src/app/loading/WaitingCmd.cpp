#include "app/loading/WaitingCmd.h"

#include "app/loading/LoadingScreen.h"

namespace ottra::app {

void WaitingCmd_end::Exec_w() {
    if (const Ref<OkLoading> page = OkLoading::Inst()) {
        page->LoadingComplete();
    }
    CompleteCommand();
}

}  // namespace ottra::app
