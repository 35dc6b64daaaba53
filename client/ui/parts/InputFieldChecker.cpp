/*
 * At its start, adds a validator to an input field that turns characters above the basic plane
 * into 0.
 */
#include "client/ui/parts/InputFieldChecker.h"

#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

constexpr char32_t LastOfBasicPlane = 0xFFFF;

char32_t DropSurrogates(const std::string& /*text*/, int /*caret*/, char32_t typed) {
    // U+1F600 is greater than 0xFFFF and gives 0, while U+4E2D passes unchanged.
    return typed > LastOfBasicPlane ? 0 : typed;
}

}  // namespace

void InputFieldChecker::Describe(TypeBuilder<InputFieldChecker>& type) {
    type.Field("inputField", &InputFieldChecker::inputField, Stored);
}

void InputFieldChecker::OnStart() {
    if (inputField) inputField->validators.emplace_back(DropSurrogates);
}

}  // namespace lumora
