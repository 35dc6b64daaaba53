#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Json.h"
#include "engine/reflect/Object.h"

namespace lumora {

/// A place in a JSON tree. It keeps the whole tree alive and sees what is written through other nodes.
class JsonNode {
public:
    static void Describe(engine::TypeBuilder<JsonNode>& type);

    explicit JsonNode(engine::Json root) : tree(std::make_shared<engine::Json>(std::move(root))) {}

    /// Throws when a value above this place has been replaced.
    engine::Json& Content() const;
    /// None when there is no such child. The members of an object have indexes too, from 0.
    std::optional<JsonNode> Child(const std::string& key) const;
    std::optional<JsonNode> Child(int index) const;

private:
    std::shared_ptr<engine::Json> tree;
    /// Keys and indexes from the root. A pointer would not survive a sibling being added.
    std::vector<std::variant<std::string, size_t>> path;
};

/// Reads and writes JSON for the scripts. A missing child is nil, and nil reads as a node without children,
/// so that lookups can be chained.
class JsonAgent {
public:
    static void Describe(engine::TypeBuilder<JsonAgent>& type);

    /// Throws for a text that is not JSON.
    static JsonNode Parse(const std::string& text);

    /// `Key` is a member's name or an index.
    template <class Key>
    static std::optional<JsonNode> Node(const JsonNode* node, Key key);
    /// A text as it is, anything else as its JSON. Empty for null and for a missing child.
    template <class Key>
    static std::string Value(const JsonNode* node, Key key);
    static int Count(const JsonNode* node);

    static JsonNode CreateJsonClass();
    /// Adds or replaces a member of an object node.
    template <class Scalar>
    static void WriteJsonClass(const JsonNode& object, const std::string& key, Scalar value);
    static std::string JsonClassToString(const JsonNode& object);
};

template <class Key>
std::optional<JsonNode> JsonAgent::Node(const JsonNode* node, Key key) {
    return node ? node->Child(key) : std::nullopt;
}

template <class Key>
std::string JsonAgent::Value(const JsonNode* node, Key key) {
    const std::optional<JsonNode> child = Node(node, key);
    return child ? child->Content().ToText() : std::string();
}

template <class Scalar>
void JsonAgent::WriteJsonClass(const JsonNode& object, const std::string& key, Scalar value) {
    object.Content().Set(key, std::move(value));
}

}  // namespace lumora
