#pragma once

#include "client/world/effects/NcInfoCurve.h"
#include "client/world/effects/NcUvAnimation.h"
#include "engine/pipeline/MeshRenderer.h"

namespace lumora {

/// Drives an effect's place, colours and texture scrolling from curves, in the late update. Each disable puts
/// the object back where it was at creation. The renderer is hidden during the delay, and while a material
/// colour curve leaves it no alpha.
class NcCurveAnimation : public NcEffectAniBehaviour {
public:
    static void Describe(engine::TypeBuilder<NcCurveAnimation>& type);

    std::vector<NcInfoCurve> m_CurveInfoList;
    float m_fDelayTime = 0;
    float m_fDurationTime = 0;  ///< The seconds that curve time 1 stands for; 0 reads the curves in seconds.
    bool m_isDelay = false;     ///< Holds the animation back while it is set.

    /// The first of "_Color", "_TintColor" and "_EmisColor" that the material has, or else the empty name.
    static engine::ShaderName Ng_GetMaterialColorName(engine::Ref<engine::Material> material);
    /// Colours every vertex of the renderer's own copy of its mesh.
    static void ChangeMeshColor(engine::Ref<engine::MeshRenderer> renderer, const engine::Color& color);

    /// Sets the curves up, unless that was done since the last reset.
    void InitAnimation();
    void UpdateAnimation(float elapsed) override;
    void ResetAnimation() override;
    void OnUpdateEffectSpeed(float factor) override;
    int GetAnimationState() const override;
    /// The curve time.
    float GetElapsedRate() const { return m_fElapsedRate; }
    float GetRepeatedRate() const { return m_fElapsedRate; }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    struct Place {
        engine::Vec3 position;
        engine::Quat rotation;
        engine::Vec3 scale;
    };

    void OnLateUpdate() override;
    void SetUp(NcInfoCurve& curve);
    void SetUpMaterialColor(NcInfoCurve& curve);
    void SetUpScrolling(NcInfoCurve& curve);
    void Apply(NcInfoCurve& curve, float value);
    void Move(NcInfoCurve& curve, float distance);
    void Turn(NcInfoCurve& curve, float degrees);
    void Tint(NcInfoCurve& curve, float value);
    void Scroll(NcInfoCurve& curve, float speed);

    std::optional<Place> m_NcTansform;  ///< Spelled so; local, as of creation.
    engine::Ref<engine::MeshRenderer> m_MainMeshFilter;
    engine::Ref<NcUvAnimation> m_NcUvAnimation;
    engine::ShaderName m_ColorName;
    float m_fElapsedRate = 0;
    bool m_bSavedOriginalValue = false;  ///< Those of the colour and scroll curves.
    bool isSetUp = false;
    bool isHiddenForDelay = false;
};

}  // namespace lumora
