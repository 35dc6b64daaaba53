#pragma once

#include "engine/scene/Component.h"

namespace engine {
class TextLabel;
}

namespace lumora {

/// Writes the frame rate, and on request the memory in use, into `label` twice a second.
class FpsCounter : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<FpsCounter>& type);

    engine::Ref<engine::TextLabel> label;

    void ShowMemory(bool show) { showsMemory = show; }

protected:
    void OnEnable() override;

private:
    engine::Routine Measure();

    bool showsMemory = false;
};

}  // namespace lumora
