/*
 * Reports both kinds when a value's own kind is not the wanted one.
 */
#include "netmessage/ValueGetters.h"

#include "base/Assert.h"

namespace ottra {

void CheckNetValueType(const Val& value, eNetValueType wanted) {
    Assert::Check(value.IsType(wanted), "Incorrect type. TryGet {} from {}", wanted, value.GetValueType());
}

}  // namespace ottra
