/*
 * Demangles a type's name, falling back on the raw one; the demangler allocates with `malloc`,
 * hence the `free`.
 */
#include "base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "base/Text.h"

namespace ottra {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return ReplaceAll(readable ? readable.get() : type.name(), "ottra::", "");
}

}  // namespace ottra
