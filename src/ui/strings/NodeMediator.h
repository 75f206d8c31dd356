#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/EnumNames.h"

namespace pugi {
class xml_node;
}

namespace ottra {

/// A document tree of named nodes with typed attributes, which keeps its readers away from the XML library.
class NodeMediator {
public:
    class NodeAttr;
    using Node = std::shared_ptr<NodeMediator>;

    explicit NodeMediator(std::string name = {});

    /// Replaces the node's content. False, with the node unchanged, unless `data` is XML with one top element.
    bool LoadFromXml(std::string_view data);
    void LoadFromXml(const pugi::xml_node& element);

    const std::string& GetName() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    /// Replaces an attribute of the same name. A text stays a text here, even one that looks like a number.
    template <class T>
    void PushAttribute(std::string id, T value);

    /// The attribute read as the type of `fallback`, or `fallback` when there is none.
    std::string GetAttribute(std::string_view id, const char* fallback) const;
    int GetAttribute(std::string_view id, int fallback) const;
    float GetAttribute(std::string_view id, float fallback) const;
    bool GetAttribute(std::string_view id, bool fallback) const;
    /// Null when there is none; good until the attributes change.
    const NodeAttr* GetAttribute(std::string_view id) const;
    bool IsAttributeExist(std::string_view id) const { return GetAttribute(id) != nullptr; }
    const std::vector<NodeAttr>& GetAllAttributes() const { return m_Attributes; }
    void RemoveAttribute(std::string_view id);
    void RemoveAllAttributes();

    /// Does nothing for a node that is a child already.
    void PushChildNode(Node node);
    void RemoveChildNode(const Node& node);
    void RemoveAllChildNodes() { m_Childs.clear(); }
    int GetChildNodesCount() const;
    /// Null when there is no such child.
    Node GetChildNode(int index) const;
    Node GetChildNode(std::string_view childId) const;
    std::vector<Node> GetChildNodes(std::string_view childId) const;
    const std::vector<Node>& GetChildNodes() const { return m_Childs; }

    Node CloneMe() const;
    /// Ignores the order of children. Each child here needs a twin there, but several may share one.
    bool IsTreeIdentical(const NodeMediator* node2) const;

private:
    void Push(NodeAttr attribute);
    bool IsContainsSameAttribute(const NodeAttr& attribute) const;
    bool IsNodeIdenticalWithOneOfMyChildNodes(const NodeMediator& node) const;

    std::string m_Name;
    std::vector<NodeAttr> m_Attributes;
    std::vector<Node> m_Childs;
};

/// Reading one as the wrong type warns and gives that type's zero.
class NodeMediator::NodeAttr {
public:
    enum class eAttrType { INT, FLOAT, STRING };
    friend constexpr auto EnumNames(eAttrType) { return NamesInOrder<eAttrType>("INT", "FLOAT", "STRING"); }

    NodeAttr(std::string id, int value) : m_Id(std::move(id)), _value(value) {}
    NodeAttr(std::string id, float value) : m_Id(std::move(id)), _value(value) {}
    NodeAttr(std::string id, std::string text) : m_Id(std::move(id)), _value(std::move(text)) {}
    /// A number if the text looks like one.
    static NodeAttr Typed(std::string id, std::string text);

    const std::string& GetID() const { return m_Id; }
    eAttrType GetValueType() const { return static_cast<eAttrType>(_value.index()); }
    int GetValI() const;
    float GetValF() const;
    bool GetValB() const;
    std::string GetValStr() const;
    std::string GetValFromAnyType() const;

private:
    template <class T>
    T Read(eAttrType asked) const;

    std::string m_Id;
    std::variant<int, float, std::string> _value;  ///< In the order of `eAttrType`.
};

template <class T>
void NodeMediator::PushAttribute(std::string id, T value) {
    Push(NodeAttr(std::move(id), std::move(value)));
}

using INodeMediator = NodeMediator;
using INodeAttr = NodeMediator::NodeAttr;

}  // namespace ottra
