/*
 * Reads XML into a tree of shared nodes and answers lookups, edits, copies and comparisons on it.
 * Loading gives each attribute a type by the look of its text, and the typed getters later convert
 * between int and float but not to or from text. All additions of attributes go through Push,
 * which keeps ids unique within a node; lookup, removal and comparison rely on that. Children are
 * held by shared pointer, so a node handed out is the one in the tree, and only CloneMe separates
 * the two.
 */
#include "ui/strings/NodeMediator.h"

#include <algorithm>
#include <pugixml.hpp>

#include "base/Assert.h"
#include "base/Numbers.h"
#include "base/Parse.h"

namespace ottra {

using NodeAttr = NodeMediator::NodeAttr;

namespace {

// Skips comments and loose text between tags, which pugixml also lists as children.
std::vector<pugi::xml_node> ChildElements(const pugi::xml_node& parent) {
    std::vector<pugi::xml_node> elements;
    for (const pugi::xml_node& child : parent.children()) {
        if (child.type() == pugi::node_element) {
            elements.push_back(child);
        }
    }
    return elements;
}

}  // namespace

NodeAttr NodeAttr::Typed(std::string id, std::string text) {
    const auto points = std::ranges::count(text, '.');
    // Only digits, minus signs and at most one point make a candidate for a number, so "1.2.3" and
    // a lone "-" stay text without a warning.
    if (text != "-" && points <= 1 && text.find_first_not_of("0123456789-.") == std::string::npos) {
        if (const auto whole = Parse<int>(text)) {
            return {std::move(id), *whole};
        }
        // Requiring a point keeps a whole number that Parse<int> refuses from turning into a
        // rounded float; it stays text, with a warning.
        if (const auto fraction = Parse<float>(text); fraction && points == 1) {
            return {std::move(id), *fraction};
        }
        Assert::Check(false, text);
    }
    return {std::move(id), std::move(text)};
}

template <class T>
T NodeAttr::Read(eAttrType asked) const {
    // get_if gives null on a type mismatch instead of throwing, so a wrong read ends in the
    // warning and T(): 0, 0.0 or an empty text.
    const T* value = std::get_if<T>(&_value);
    Assert::Check(value != nullptr, "{}: {}, but try to read as {}", m_Id, GetValueType(), asked);
    return value != nullptr ? *value : T();
}

int NodeAttr::GetValI() const {
    // GetValI and GetValF call each other to convert, but only for the opposite type, so the calls
    // end after one step. A float of 2.7 reads as 2.
    return GetValueType() == eAttrType::FLOAT ? TruncateToInt(GetValF()) : Read<int>(eAttrType::INT);
}

float NodeAttr::GetValF() const {
    return GetValueType() == eAttrType::INT ? static_cast<float>(GetValI()) : Read<float>(eAttrType::FLOAT);
}

bool NodeAttr::GetValB() const {
    // Only an int counts here: 1 is true, while a float or the text "true" warns and reads as
    // false.
    return Read<int>(eAttrType::INT) != 0;
}

std::string NodeAttr::GetValStr() const {
    return Read<std::string>(eAttrType::STRING);
}

std::string NodeAttr::GetValFromAnyType() const {
    return std::visit([](const auto& value) { return fmt::to_string(value); }, _value);
}

NodeMediator::NodeMediator(std::string name) : m_Name(std::move(name)) {}

bool NodeMediator::LoadFromXml(std::string_view data) {
    pugi::xml_document document;
    if (!document.load_buffer(data.data(), data.size())) {
        return false;
    }
    const std::vector<pugi::xml_node> roots = ChildElements(document);
    // The parser accepts several top elements, so their number is checked here, before anything in
    // this node is replaced.
    if (!Assert::Check(roots.size() == 1, "{}", roots.size())) {
        return false;
    }
    LoadFromXml(roots.front());
    return true;
}

void NodeMediator::LoadFromXml(const pugi::xml_node& element) {
    *this = NodeMediator(element.name());
    for (const pugi::xml_attribute& attribute : element.attributes()) {
        // Goes through Push, so if an element repeats an attribute, the last value wins.
        Push(NodeAttr::Typed(attribute.name(), attribute.value()));
    }
    for (const pugi::xml_node& child : ChildElements(element)) {
        m_Childs.emplace_back(std::make_shared<NodeMediator>())->LoadFromXml(child);
    }
}

// A replaced attribute moves to the end of the list, and pointers from GetAttribute(id) stop being
// good.
void NodeMediator::Push(NodeAttr attribute) {
    RemoveAttribute(attribute.GetID());
    m_Attributes.push_back(std::move(attribute));
}

// Takes const char* because a string literal would otherwise prefer the bool overload. The
// fallback covers only a missing attribute: one of another type warns and gives an empty text.
std::string NodeMediator::GetAttribute(std::string_view id, const char* fallback) const {
    const NodeAttr* attribute = GetAttribute(id);
    return attribute != nullptr ? attribute->GetValStr() : fallback;
}

int NodeMediator::GetAttribute(std::string_view id, int fallback) const {
    const NodeAttr* attribute = GetAttribute(id);
    return attribute != nullptr ? attribute->GetValI() : fallback;
}

float NodeMediator::GetAttribute(std::string_view id, float fallback) const {
    const NodeAttr* attribute = GetAttribute(id);
    return attribute != nullptr ? attribute->GetValF() : fallback;
}

bool NodeMediator::GetAttribute(std::string_view id, bool fallback) const {
    const NodeAttr* attribute = GetAttribute(id);
    return attribute != nullptr ? attribute->GetValB() : fallback;
}

const NodeAttr* NodeMediator::GetAttribute(std::string_view id) const {
    const auto found = std::ranges::find(m_Attributes, id, &NodeAttr::GetID);
    return found != m_Attributes.end() ? &*found : nullptr;
}

void NodeMediator::RemoveAttribute(std::string_view id) {
    if (const auto found = std::ranges::find(m_Attributes, id, &NodeAttr::GetID); found != m_Attributes.end()) {
        m_Attributes.erase(found);
    }
}

void NodeMediator::RemoveAllAttributes() {
    m_Attributes.clear();
}

void NodeMediator::PushChildNode(Node node) {
    // Compares pointers, not content, so two separate but equal nodes can both be children.
    if (std::ranges::count(m_Childs, node) == 0) {
        m_Childs.push_back(std::move(node));
    }
}

void NodeMediator::RemoveChildNode(const Node& node) {
    if (const auto found = std::ranges::find(m_Childs, node); found != m_Childs.end()) {
        m_Childs.erase(found);
    }
}

int NodeMediator::GetChildNodesCount() const {
    return Count(m_Childs);
}

NodeMediator::Node NodeMediator::GetChildNode(int index) const {
    return Assert::Check(index >= 0 && index < Count(m_Childs), "{}", index) ? m_Childs[index] : nullptr;
}

NodeMediator::Node NodeMediator::GetChildNode(std::string_view childId) const {
    // The search reads m_Name through each shared pointer. When several children share the name,
    // the first one is returned.
    const auto found = std::ranges::find(m_Childs, childId, &NodeMediator::m_Name);
    return found != m_Childs.end() ? *found : nullptr;
}

std::vector<NodeMediator::Node> NodeMediator::GetChildNodes(std::string_view childId) const {
    // Copies the pointers, not the nodes: the result keeps the children's order, and a change to a
    // node in it shows in the tree.
    std::vector<Node> named = m_Childs;
    std::erase_if(named, [childId](const Node& child) { return child->m_Name != childId; });
    return named;
}

NodeMediator::Node NodeMediator::CloneMe() const {
    // The copy constructor copies only the child pointers, so at this point both nodes share their
    // children. The loop then swaps each for a deep copy; without it, an edit to the clone's
    // children would reach the original.
    const auto clone = std::make_shared<NodeMediator>(*this);
    for (Node& child : clone->m_Childs) {
        child = child->CloneMe();
    }
    return clone;
}

// Equal attribute counts and unique ids make a one-way search enough for attributes. For children
// the answer can depend on the side asked: a, a, b against a, b, c is true, but the reverse is
// false, as c has no twin.
bool NodeMediator::IsTreeIdentical(const NodeMediator* node2) const {
    if (node2 == nullptr || m_Name != node2->m_Name || m_Childs.size() != node2->m_Childs.size() ||
        m_Attributes.size() != node2->m_Attributes.size()) {
        return false;
    }
    const auto hasAttribute = [node2](const NodeAttr& attribute) { return node2->IsContainsSameAttribute(attribute); };
    const auto hasChild = [node2](const Node& child) { return node2->IsNodeIdenticalWithOneOfMyChildNodes(*child); };
    return std::ranges::all_of(m_Attributes, hasAttribute) && std::ranges::all_of(m_Childs, hasChild);
}

bool NodeMediator::IsContainsSameAttribute(const NodeAttr& attribute) const {
    // Compared as written, so that 0 and -0 differ as their texts do.
    return std::ranges::any_of(m_Attributes, [&attribute](const NodeAttr& own) {
        return own.GetID() == attribute.GetID() && own.GetValueType() == attribute.GetValueType() &&
               own.GetValFromAnyType() == attribute.GetValFromAnyType();
    });
}

bool NodeMediator::IsNodeIdenticalWithOneOfMyChildNodes(const NodeMediator& node) const {
    return std::ranges::any_of(m_Childs, [&node](const Node& child) { return child->IsTreeIdentical(&node); });
}

}  // namespace ottra
