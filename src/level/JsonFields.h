#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "base/Json.h"

namespace ottra::level {

/// Thrown for a level whose structure is wrong. A wrong or missing value is only reported.
class BadLevel : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads one object of a level file. It must not outlive the object.
class JsonFields {
public:
    /// Throws BadLevel unless `json` is an object.
    explicit JsonFields(const Json& json);

    bool Has(std::string_view key) const;

    // A value that is missing (which is reported) or of another type reads as 0, false or "".
    float Float(std::string_view key) const;
    int Int(std::string_view key) const;
    bool Bool(std::string_view key) const;
    std::string Text(std::string_view key) const;

    // These throw BadLevel unless the member is there and of that type.
    const Json& Object(std::string_view key) const;
    const Json& Array(std::string_view key) const;

private:
    const Json& Value(std::string_view key) const;
    double Number(std::string_view key) const;

    const Json& _json;
};

}  // namespace ottra::level
