#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/schema/FieldContext.h"

namespace ottra {

/// What can be done to a value of some field type without knowing that type.
struct ValueOps {
    const std::type_info& type;
    void (*parse)(void* value, std::string_view text, const FieldContext& context);
    void (*read)(void* value, const DataNode& node, const FieldContext& context);
    void (*copy)(const void* from, void* to, const CloneMap& map);
    std::shared_ptr<void> (*create)();
};

struct FieldInfo {
    std::string name;
    const ValueOps* ops = nullptr;
    std::function<void*(void* owner)> address;
    bool isRequired = false;
};

struct HandlerInfo {
    std::string name;
    const ValueOps* argument = nullptr;  ///< Null when it takes none.
    std::function<void(void* owner, const void* argument)> call;
};

/// The fields and handlers of one class, as the engine keeps them once a `Schema` has listed them.
/// Every `owner` is the address of a whole object of that class.
struct TypeSchema {
    std::vector<FieldInfo> fields;
    std::vector<HandlerInfo> handlers;
    std::vector<std::function<void(void* owner, const FieldContext& context)>> checks;

    /// Null when there is none of that name.
    const FieldInfo* FindField(std::string_view name) const;
    const HandlerInfo* FindHandler(std::string_view name) const;
    /// Throws a `DataError` that lists the fields there are.
    const FieldInfo& RequireField(std::string_view name, std::string_view typeName, const DataPlace& asker) const;

    /// Sets the fields that the node's attributes and children name, passing over the attribute `ignored`.
    void Read(void* owner, const DataNode& node, const FieldContext& context, std::string_view ignored = {}) const;
    void Copy(const void* from, void* to, const CloneMap& map) const;

    /// Takes over the lists of a base class, or of a struct held as a member; `toPart` gives its address within an
    /// owner.
    void Inherit(const TypeSchema& part, std::function<void*(void* owner)> toPart);
};

}  // namespace ottra
