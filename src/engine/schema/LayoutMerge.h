#pragma once

#include <functional>

#include "engine/schema/DataNode.h"

namespace ottra {

/// Gives the expanded layout that a `from` attribute names.
using KitLookup = std::function<const DataNode&(const DataAttribute& from)>;

/// Works `from`, `before`, `<edit>` and `<remove>` into an `<object>`, leaving only objects and components.
/// Every attribute keeps the file and line at which it was written. Throws `DataError`.
DataNode ExpandObject(const DataNode& object, const KitLookup& findKit);

}  // namespace ottra
