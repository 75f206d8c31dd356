#pragma once

#include <functional>
#include <tuple>
#include <utility>

namespace ottra {

/// A call that is kept for later. Any lambda will do.
using IDefferedMethod = std::function<void()>;

/// A function together with copies of its arguments. It can be called any number of times.
template <class... Args>
class DefferedMethod {
public:
    using DifferedAction = std::function<void(Args...)>;

    explicit DefferedMethod(DifferedAction method, Args... args)
        : _method(std::move(method)), _args(std::move(args)...) {}

    void Call() const { std::apply(_method, _args); }
    void operator()() const { Call(); }

private:
    DifferedAction _method;
    std::tuple<Args...> _args;
};

template <class Method, class... Args>
DefferedMethod(Method, Args...) -> DefferedMethod<Args...>;

}  // namespace ottra
