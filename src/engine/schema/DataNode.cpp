/*
 * Parses XML into a tree of DataNode that owns its strings, and gives each element and attribute
 * the line on which it stands. XmlReader notes the line ends, lets pugixml parse its buffer in
 * place, and then copies the result out recursively. Later lookups on the nodes use those places
 * to say in a DataError where the data is wrong.
 */
#include "engine/schema/DataNode.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

#include "base/Text.h"

namespace ottra {
namespace {

// Bounds the recursion of Convert; the root counts as 0.
constexpr int MAX_DEPTH = 100;

/// Parses in place, so that the address of a name tells its line.
class XmlReader {
public:
    XmlReader(std::string_view xml, std::string file)
        : _buffer(xml), _file(std::make_shared<const std::string>(std::move(file))) {
        // Must be noted from the text as given, since parsing overwrites parts of the buffer. For
        // the same reason Read works only once per reader.
        for (std::size_t end = xml.find('\n'); end != xml.npos; end = xml.find('\n', end + 1)) {
            _lineEnds.push_back(static_cast<std::ptrdiff_t>(end));
        }
    }

    DataNode Read() {
        pugi::xml_document document;
        const auto result =
            document.load_buffer_inplace(_buffer.data(), _buffer.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) {
            PlaceAt(result.offset).Fail(result.description());
        }
        // Comments, declarations and doctypes are not kept under parse_default, so they do not
        // count as a second root.
        if (const pugi::xml_node second = document.document_element().next_sibling()) {
            PlaceAt(second.offset_debug()).Fail("a file has only one root element");
        }
        return Convert(document.document_element(), 0);
    }

private:
    DataPlace PlaceAt(std::ptrdiff_t offset) const {
        return {_file, static_cast<int>(std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin()) + 1};
    }
    // Holds only for names that point into the buffer, so not for copies of them.
    DataPlace PlaceOf(const char* name) const { return PlaceAt(name - _buffer.data()); }

    DataNode Convert(pugi::xml_node element, int depth) const {
        DataNode node{
            .tag = element.name(), .text = std::string(Trim(element.text().get())), .place = PlaceOf(element.name())};
        if (depth > MAX_DEPTH) {
            node.place.Fail("elements are nested too deeply");
        }
        for (const pugi::xml_attribute attribute : element.attributes()) {
            // Looks among the attributes added so far, so the error points at the second of the
            // two.
            if (node.Find(attribute.name())) {
                PlaceOf(attribute.name()).Fail(fmt::format("'{}' is given twice", attribute.name()));
            }
            node.attributes.push_back({attribute.name(), attribute.value(), PlaceOf(attribute.name())});
        }
        for (const pugi::xml_node child : element.children()) {
            if (child.type() == pugi::node_element) {
                node.children.push_back(Convert(child, depth + 1));
            }
        }
        return node;
    }

    std::string _buffer;
    // Shared by all places, which may outlive the reader.
    std::shared_ptr<const std::string> _file;
    std::vector<std::ptrdiff_t> _lineEnds;
};

}  // namespace

void DataPlace::Fail(std::string_view message) const {
    // Without a file the line is left out as well, and the message stands alone.
    throw DataError(file ? fmt::format("{}:{}: {}", *file, line, message) : std::string(message));
}

DataNode DataNode::FromXml(std::string_view xml, std::string file) {
    return XmlReader(xml, std::move(file)).Read();
}

const DataAttribute* DataNode::Find(std::string_view name) const {
    // The result points into this node's own list, so it is good only while that list is
    // unchanged.
    const auto found = std::ranges::find(attributes, name, &DataAttribute::name);
    return found != attributes.end() ? &*found : nullptr;
}

// A missing attribute and an empty one look alike here; Find tells them apart.
std::string_view DataNode::Value(std::string_view name) const {
    const DataAttribute* attribute = Find(name);
    return attribute ? attribute->value : std::string_view();
}

const DataAttribute& DataNode::Require(std::string_view name) const {
    const DataAttribute* attribute = Find(name);
    if (!attribute) {
        // A missing attribute has no line, so the element's is given.
        place.Fail(fmt::format("<{}> needs '{}'", tag, name));
    }
    return *attribute;
}

void DataNode::RejectAttributesBut(std::initializer_list<std::string_view> known) const {
    for (const DataAttribute& attribute : attributes) {
        if (std::ranges::count(known, attribute.name) == 0) {
            attribute.place.Fail(
                fmt::format("<{}> has no attribute '{}'; it has: {}", tag, attribute.name, fmt::join(known, " ")));
        }
    }
}

}  // namespace ottra
