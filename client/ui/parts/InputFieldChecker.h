#pragma once

#include "engine/ui/controls/InputField.h"

namespace lumora {

/// Keeps what UTF-16 writes with surrogates, which is most emoji, from being typed into a field.
class InputFieldChecker : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<InputFieldChecker>& type);

    engine::Ref<engine::InputField> inputField;

protected:
    void OnStart() override;
};

}  // namespace lumora
