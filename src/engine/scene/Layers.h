#pragma once

#include <string>
#include <string_view>

/// A layer decides which cameras see an object. Layers have names in the data and numbers at run time.
namespace ottra::Layers {

inline constexpr int DEFAULT = 0;  ///< The layer named "Default".
inline constexpr int MAX_COUNT = 32;

/// The layer's number; a new name gets the next free one. Throws when all are taken.
int Id(std::string_view name);
const std::string& Name(int id);

}  // namespace ottra::Layers
