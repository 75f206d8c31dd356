#include "museum/scene/MuseumMediator.h"

namespace ottra::museum {

// The item window has not come yet; until it does, the buy button opens nothing.
void MuseumMediator::OpenBuyWindow(std::shared_ptr<IMuseumItem>) {}

}  // namespace ottra::museum
