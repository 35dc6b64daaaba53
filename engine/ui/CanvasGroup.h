#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {

/// Fades or switches off its object and everything below it as one. Groups within groups multiply.
class CanvasGroup : public UiComponent {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    float Alpha() const { return alpha; }
    /// Held between 0 and 1. Something invisible still takes hits.
    void SetAlpha(float value) { ChangeCanvas(alpha, Clamp01(value)); }
    /// Without it, pointers pass through to what lies behind.
    bool TakesHits() const { return takesHits; }
    void SetTakesHits(bool value) { ChangeCanvas(takesHits, value); }
    /// Without it, the controls in the group are shown as disabled and do nothing.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshControls();

    float alpha = 1;
    bool takesHits = true;
    bool interactable = true;
};

}  // namespace engine
