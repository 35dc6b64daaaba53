#pragma once

#include "engine/ui/controls/Control.h"

namespace engine {

/// Announces `onClick` for each click or tap while it can be interacted with.
class Button : public Control, public ClickHandler {
public:
    static void Describe(TypeBuilder<Button>& type);

    Signal<> onClick;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace engine
