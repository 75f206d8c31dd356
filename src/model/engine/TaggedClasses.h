#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "base/Assert.h"
#include "base/TypeName.h"
#include "model/engine/Saving.h"

namespace ottra::model {

/// The classes derived from Base that a save may name, each under a tag that must never change.
template <class Base>
class TaggedClasses {
public:
    /// T is made with its default constructor and then given its record. Registering T again replaces the entry.
    template <class T>
    void Register(std::string tag) {
        std::erase_if(_classes, [](const Class& entry) { return entry.type == typeid(T); });
        _classes.push_back(
            {typeid(T), std::move(tag), []() -> std::unique_ptr<Base> { return std::make_unique<T>(); }});
    }

    /// A class that is not registered is reported and has the empty tag.
    std::string TagOf(const std::type_info& type) const {
        const auto found = std::ranges::find(_classes, std::type_index(type), &Class::type);
        if (found == _classes.end()) {
            Assert::Check(false, "ModelBase.Serialize: {} is not registered", TypeName(type));
            return {};
        }
        return found->tag;
    }

protected:
    /// Throws BadSave for an unknown tag.
    std::unique_ptr<Base> Create(const std::string& tag) const {
        const auto found = std::ranges::find(_classes, tag, &Class::tag);
        if (found == _classes.end()) {
            throw BadSave("ModelBase.Deserialize: no class is registered as \"" + tag + '"');
        }
        return found->create();
    }

private:
    struct Class {
        std::type_index type;
        std::string tag;
        std::unique_ptr<Base> (*create)();
    };

    std::vector<Class> _classes;
};

}  // namespace ottra::model
