#pragma once

#include <string>
#include <typeinfo>

namespace ottra {

/// A type's name for messages, without "ottra::". It depends on the compiler: never save or send it.
std::string TypeName(const std::type_info& type);

}  // namespace ottra
