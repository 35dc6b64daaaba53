/*
 * Lets scripts walk and edit JSON through nodes that share one tree and hold a path instead of a
 * pointer. Each access follows the path again from the root, so a node sees what others have
 * written, and throws once a step leads nowhere. The script functions are thin wrappers around
 * that walk.
 */
#include "client/core/script/facades/JsonAgent.h"

#include "engine/base/Error.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

Json* StepInto(Json& parent, const std::string& key) {
    return parent.Find(key);
}

Json* StepInto(Json& parent, size_t index) {
    // Null for an index past the end, which `Content` turns into its error.
    return index < parent.Items().size() ? &parent.Items()[index] : nullptr;
}

}  // namespace

void JsonNode::Describe(TypeBuilder<JsonNode>& type) {
    type.Method("ToString", &JsonAgent::JsonClassToString);
}

Json& JsonNode::Content() const {
    Json* content = tree.get();
    for (const auto& step : path) {
        // The type held by the step picks the overload: a string looks up a member, a `size_t` an
        // array item. An empty path skips the loop and gives the root.
        content = std::visit([&](const auto& place) { return StepInto(*content, place); }, step);
        if (!content) throw Error("the JSON node is no longer in its tree");
    }
    return *content;
}

std::optional<JsonNode> JsonNode::Child(const std::string& key) const {
    if (!Content().Find(key)) return std::nullopt;
    JsonNode child = *this;
    child.path.emplace_back(key);
    return child;
}

std::optional<JsonNode> JsonNode::Child(int index) const {
    const Json& content = Content();
    // `std::cmp_greater_equal` compares signed with unsigned correctly; with 3 children, 0 to 2
    // pass.
    if (index < 0 || std::cmp_greater_equal(index, content.Size())) return std::nullopt;
    // An index into an object is stored as the member's key: if it lands on "b", the path gets
    // "b", and the node follows that member even if its position changes.
    if (content.IsObject()) return Child(content.Members()[index].first);
    JsonNode child = *this;
    child.path.emplace_back(static_cast<size_t>(index));
    return child;
}

void JsonAgent::Describe(TypeBuilder<JsonAgent>& type) {
    type.StaticMethod("Parse", &Parse)
        .StaticMethod("Node", &Node<std::string>)
        .StaticMethod("Node", &Node<int>)
        .StaticMethod("Value", &Value<std::string>)
        .StaticMethod("Value", &Value<int>)
        .StaticMethod("Count", &Count)
        .StaticMethod("CreateJsonClass", &CreateJsonClass)
        .StaticMethod("WriteJsonClass", &WriteJsonClass<std::string>)
        .StaticMethod("WriteJsonClass", &WriteJsonClass<std::int64_t>)
        .StaticMethod("WriteJsonClass", &WriteJsonClass<bool>)
        .StaticMethod("JsonClassToString", &JsonClassToString);
}

JsonNode JsonAgent::Parse(const std::string& text) {
    return JsonNode(Json::Parse(text));
}

int JsonAgent::Count(const JsonNode* node) {
    // A nil node counts as empty, in keeping with chained lookups.
    return node ? static_cast<int>(node->Content().Size()) : 0;
}

JsonNode JsonAgent::CreateJsonClass() {
    return JsonNode(Json::Object());
}

std::string JsonAgent::JsonClassToString(const JsonNode& object) {
    return object.Content().Dump();
}

}  // namespace lumora
