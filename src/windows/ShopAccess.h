#pragma once

namespace ottra::windows {

/// Opens the store's coin shop above whatever is open. Does nothing in a game without a store.
void OpenCoinShop();

}  // namespace ottra::windows
