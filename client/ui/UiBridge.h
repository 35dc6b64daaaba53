#pragma once

#include "engine/ui/TextLabel.h"

namespace lumora {

/// Ties a label that lives elsewhere in the hierarchy to this object: it is shown, hidden and destroyed with
/// it.
class UiBridge : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UiBridge>& type);

    engine::Ref<engine::TextLabel> TextComponent;
    bool IsUpdate = false;  ///< The label also follows this object's place in the world.

    /// These two throw without a label.
    std::string Text() const { return TextComponent->Text(); }
    void SetText(const std::string& text) const { TextComponent->SetText(text); }

protected:
    void OnEnable() override { ShowLabel(true); }
    void OnDisable() override { ShowLabel(false); }
    void OnDestroy() override;

private:
    void OnLateUpdate() override;
    void ShowLabel(bool shown) const;
};

}  // namespace lumora
