#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ottra {

/// Something is wrong with a data file. The message begins with the file and, where there is one, the line.
class DataError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A line of a data file.
struct DataPlace {
    std::shared_ptr<const std::string> file;
    int line = 0;

    /// Throws a `DataError` that points here.
    [[noreturn]] void Fail(std::string_view message) const;
};

struct DataAttribute {
    std::string name;
    std::string value;
    DataPlace place;
};

/// An XML element that remembers where each of its parts was written.
struct DataNode {
    std::string tag;
    std::vector<DataAttribute> attributes;
    std::vector<DataNode> children;
    std::string text;  ///< Without the white space around it.
    DataPlace place;

    /// Reads a document and gives its root. `file` is for messages. Throws `DataError`.
    static DataNode FromXml(std::string_view xml, std::string file);

    /// Null when there is none.
    const DataAttribute* Find(std::string_view name) const;
    /// Empty when there is none.
    std::string_view Value(std::string_view name) const;
    /// Throws `DataError` when there is none.
    const DataAttribute& Require(std::string_view name) const;
    /// Throws `DataError` for an attribute of any other name.
    void RejectAttributesBut(std::initializer_list<std::string_view> known) const;
};

}  // namespace ottra
