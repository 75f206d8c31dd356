#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ottra::conf {

/// Where in the configuration something lies, as far as that is known.
struct ConfPlace {
    std::string table{};
    std::optional<int> row{};  ///< From 0.
};

/// A malformed configuration document, or a table, row, column or key that it lacks.
class ConfError : public std::runtime_error {
public:
    explicit ConfError(std::string_view problem) : ConfError({}, problem) {}
    ConfError(ConfPlace place, std::string_view problem);

    const ConfPlace& Place() const { return _place; }
    /// What is wrong, without the place with which `what()` begins.
    const std::string& Problem() const { return _problem; }

private:
    ConfPlace _place;
    std::string _problem;
};

}  // namespace ottra::conf
