#pragma once

#include <memory>
#include <utility>

#include "base/Ref.h"
#include "core/DIContextContainer.h"

namespace ottra {

/// Where services are found by their interface. The start-up binds the global ones here; each scene's `DIContext`
/// adds its own for as long as the scene lives. Classes normally ask through a `DIVar` field.
///
///     DI::Bind<IWheelManager>(std::make_shared<WheelManager>());  // Owned until it is unbound.
///     DI::Bind<IRealTimeSystem>(RealTimeSystemSimple::Inst());    // A component stays its scene's.
class DI {
public:
    using Id = DIContextContainer::Id;

    template <class T>
    static void Bind(std::shared_ptr<T> instance, Id id = nullptr) {
        DefaultContainer().Bind<T>(std::move(instance), id);
    }
    template <class T>
    static void Bind(Ref<T> instance, Id id = nullptr) {
        DefaultContainer().Bind<T>(std::move(instance), id);
    }
    template <class T>
    static void UnBind(Id id = nullptr) {
        DefaultContainer().UnBind<T>(id);
    }
    /// Drops every global binding and forgets every pushed container.
    static void UnBindAll();

    static void Push(const DIContextContainer& container);
    /// Takes out the container's first appearance, wherever it stands.
    static void Pop(const DIContextContainer& container);

    /// The global binding, else that of the earliest pushed container that has one; else empty, without a warning.
    template <class T>
    static Ref<T> Get(Id id = nullptr) {
        return Find(DIContextContainer::KeyOf<T>(id)).template As<T>();
    }

private:
    static DIContextContainer& DefaultContainer();
    static DIContextContainer::Instance Find(const DIContextContainer::ContainerType& key);
};

/// A field that finds its service on first use. It keeps that instance for as long as the instance lives and then
/// looks again, so it is safe across a restart. Using it while nothing is bound throws, like an empty `Ref`.
template <class T>
class DIVar {
public:
    DIVar() = default;
    explicit DIVar(DI::Id id) : _id(id) {}

    const Ref<T>& Value() const {
        if (!_value) {
            _value = DI::Get<T>(_id);
        }
        return _value;
    }

    T* operator->() const { return &*Value(); }
    T& operator*() const { return *Value(); }
    explicit operator bool() const { return static_cast<bool>(Value()); }

private:
    mutable Ref<T> _value;
    DI::Id _id = nullptr;
};

}  // namespace ottra
