/*
 * Passes each network error raised by the JSON loader to the error manager as `ErrorNoConnection`.
 */
#include "backend/DisconnectCatcher.h"

#include "core/Error.h"
#include "net/JsonLoader.h"

namespace ottra::backend {

void DisconnectCatcher::OnStart() {
    WebRequestJsonLoader::Inst()->OnNetworkError().Subscribe(this, [] { ErrorManager::Error(ErrorNoConnection{}); });
}

}  // namespace ottra::backend
