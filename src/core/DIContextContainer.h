#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "base/Lifetime.h"
#include "base/Ref.h"

namespace ottra {

/// One table of services, each under an interface and an optional id. See `DI`.
class DIContextContainer final : public Lifetime {
public:
    /// Tells apart several bindings of one interface; only the address counts.
    using Id = const void*;

    DIContextContainer() = default;
    DIContextContainer(const DIContextContainer&) = delete;
    DIContextContainer& operator=(const DIContextContainer&) = delete;
    ~DIContextContainer() override { UnBindAll(); }

    /// Binding a key a second time warns and replaces. `Ref`s to a service without a `Lifetime` of its own last as
    /// long as the binding.
    template <class T>
    void Bind(std::shared_ptr<T> instance, Id id = nullptr) {
        const Lifetime* lifetime = nullptr;
        if constexpr (std::is_polymorphic_v<T>) {
            lifetime = dynamic_cast<const Lifetime*>(instance.get());
        }
        auto keeper = std::make_unique<Keeper>(instance);
        const LifeToken token = instance ? (lifetime ? *lifetime : *keeper).Token() : LifeToken();
        Add({KeyOf<T>(id), {instance.get(), token}, std::move(keeper)});
    }

    template <class T>
    void Bind(Ref<T> instance, Id id = nullptr) {
        Add({KeyOf<T>(id), {instance.Get(), instance.Token()}, nullptr});
    }

    template <class T>
    void UnBind(Id id = nullptr) {
        Remove(KeyOf<T>(id));
    }
    /// Newest first, so that a service's destructor still finds what was bound before it.
    void UnBindAll();

    template <class T>
    Ref<T> TryGet(Id id = nullptr) const {
        return Find(KeyOf<T>(id)).template As<T>();
    }

private:
    friend class DI;

    struct ContainerType {
        std::type_index obj;
        Id id;

        bool operator==(const ContainerType&) const = default;
    };

    struct Instance {
        const void* address = nullptr;  ///< Of the key's interface.
        LifeToken token;

        template <class T>
        Ref<T> As() const {
            return Ref<T>(static_cast<T*>(const_cast<void*>(address)), token);
        }
    };

    struct Keeper : Lifetime {
        explicit Keeper(std::shared_ptr<const void> owned) : service(std::move(owned)) {}
        ~Keeper() override { EndLifetime(); }

        std::shared_ptr<const void> service;
    };

    struct Binding {
        ContainerType key;
        Instance instance;
        std::unique_ptr<Keeper> keeper;  ///< Null for what belongs to someone else.
    };

    /// Names the pointer type, so that `T` may be incomplete.
    template <class T>
    static ContainerType KeyOf(Id id) {
        return {typeid(const T*), id};
    }

    void Add(Binding binding);
    bool Remove(const ContainerType& key);
    Instance Find(const ContainerType& key) const;

    std::vector<Binding> _bindings;
};

using IDIContextContainer = DIContextContainer;

}  // namespace ottra
