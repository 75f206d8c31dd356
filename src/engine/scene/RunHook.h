#pragma once

#include <exception>

namespace ottra {

class Component;

/// Logs a fault that names the component's class and its object.
void ReportFault(const Component& component, const std::exception& exception);

/// How the engine calls into a component: an exception abandons the call and is logged as that component's fault.
/// Tells whether the call ran to its end.
template <class Hook>
bool RunHook(const Component& component, const Hook& hook) {
    try {
        hook();
        return true;
    } catch (const std::exception& exception) {
        ReportFault(component, exception);
        return false;
    }
}

}  // namespace ottra
