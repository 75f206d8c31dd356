#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace ottra::model {

/// Finds a model's event groups by type. Listeners and commands may know one group under two different types.
class EventManager {
public:
    /// Files the group under its listeners' type and its commands' type. A type that is taken is reported and
    /// replaced; a group that is no Raising is reported and not filed.
    template <class Listening, class Raising>
    void Register(std::shared_ptr<std::remove_const_t<Listening>> group) {
        ReportIfTaken(typeid(Listening));
        ReportIfTaken(typeid(Raising));
        const std::shared_ptr<Raising> raising = Convert<Raising>(group);
        if (!raising) {
            ReportFailedConversion();
            return;
        }
        Store(typeid(Listening), group);
        Store(typeid(Raising), raising);
    }

    /// The group, which lives as long as the model. An unknown type is reported and gives null.
    template <class T>
    T* Get() const {
        return static_cast<T*>(Find(typeid(T)));
    }

private:
    struct Group {
        std::type_index type;
        std::shared_ptr<void> object;
    };

    template <class To, class From>
    static std::shared_ptr<To> Convert(const std::shared_ptr<From>& group) {
        if constexpr (std::is_convertible_v<From*, To*>) {
            return group;
        } else if constexpr (std::is_polymorphic_v<From>) {
            return std::dynamic_pointer_cast<To>(group);
        } else {
            return nullptr;
        }
    }

    static void ReportFailedConversion();
    void ReportIfTaken(const std::type_info& type) const;
    void Store(std::type_index type, std::shared_ptr<void> object);
    void* Find(const std::type_info& type) const;

    std::vector<Group> _evManagers;
};

using IEventManager = const EventManager;
using IEventManager_internal = EventManager;

}  // namespace ottra::model
