#pragma once

#include "engine/particles/TrailRenderer.h"

namespace lumora {

/// Wipes the trails of an effect when it is shown or given another parent, so that a reused effect draws no
/// streak from its old place.
class EffectRoot : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<EffectRoot>& type);

    std::vector<engine::Ref<engine::TrailRenderer>> trailRendererList;  ///< Collected at creation.
    bool isOldEffect = false;                                           ///< Only scripts read it.

    /// Clears the trails, if the object is active.
    void Reset();

protected:
    void OnCreate() override;
    void OnEnable() override { Reset(); }
    void OnParentChanged() override { Reset(); }
};

/// An effect root that is made for one quality tier.
class BindEffectRoot : public EffectRoot {
public:
    enum class Level { LOWER = 1, MIDDLE, HIGH };

    static void Describe(engine::TypeBuilder<BindEffectRoot>& type);

    Level EffectLevel = Level::LOWER;  ///< Only scripts read it.
};

/// Lists the tiered effect roots below its object.
class BindEffectCollector : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<BindEffectCollector>& type);

    std::vector<engine::Ref<BindEffectRoot>> effects;

    /// Collects anew.
    void OneKeyAdd();
    /// Appends the roots below `parent`, active or not, depth first.
    void FindRoot(const engine::Transform& parent);
    void Clear() { effects.clear(); }
    /// Resets every collected root, if the object is active.
    void Reset();
};

}  // namespace lumora
