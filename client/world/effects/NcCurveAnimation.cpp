/*
 * Evaluates curves over an effect's time and adds the steps they give to its position, rotation,
 * scale, material colour or scroll speed; mesh colours are set whole instead. Set-up comes before
 * the first step and records the starting values. Each late update then turns the timer into curve
 * time, applies the curves that are not yet over, and ends the animation when none is left. A
 * reset puts the transform back at once and leaves colour and scroll speed to the next set-up.
 */
#include "client/world/effects/NcCurveAnimation.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace lumora {

using namespace engine;

namespace {

using enum NcInfoCurve::APPLY_TYPE;

constexpr float LeastVisibleAlpha = 0.00001f;

}  // namespace

void NcCurveAnimation::Describe(TypeBuilder<NcCurveAnimation>& type) {
    type.Base<NcEffectAniBehaviour>()
        .Field("m_CurveInfoList", &NcCurveAnimation::m_CurveInfoList, Stored)
        .Field("m_fDelayTime", &NcCurveAnimation::m_fDelayTime, Stored)
        .Field("m_fDurationTime", &NcCurveAnimation::m_fDurationTime, Stored)
        .Field("m_isDelay", &NcCurveAnimation::m_isDelay, Stored)
        .Method("GetElapsedRate", &NcCurveAnimation::GetElapsedRate)
        .Method("GetRepeatedRate", &NcCurveAnimation::GetRepeatedRate);
}

ShaderName NcCurveAnimation::Ng_GetMaterialColorName(Ref<Material> material) {
    // The order decides when a material has several of these. A null material ends in the empty
    // name, which `SetUpMaterialColor` and `Tint` take as nothing to colour.
    for (const ShaderName name : {"_Color", "_TintColor", "_EmisColor"}) {
        if (material && material->HasProperty(name)) return name;
    }
    return {};
}

void NcCurveAnimation::ChangeMeshColor(Ref<MeshRenderer> renderer, const Color& color) {
    if (!renderer || !renderer->sharedMesh) return;
    MeshData& mesh = renderer->OwnMesh()->Edit();
    // Sized by the positions, so a mesh that came without colours gets one for each vertex.
    mesh.colors.assign(mesh.positions.size(), ToColor32(color));
}

void NcCurveAnimation::InitAnimation() {
    // Both enabling and updating call this; the flag lets only the first call after a reset do the
    // work.
    if (std::exchange(isSetUp, true)) return;
    m_fElapsedRate = 0;
    for (NcInfoCurve& curve : m_CurveInfoList) {
        if (curve.m_bEnabled) SetUp(curve);
    }
    // Set after the loop, so that in the first set-up each curve saves its original value, and
    // later set-ups restore those instead of saving values that the animation has changed.
    m_bSavedOriginalValue = true;
}

void NcCurveAnimation::UpdateAnimation(float elapsed) {
    if (elapsed < m_fDelayTime || m_isDelay) return;
    InitAnimation();
    // Shows the renderer once, before the curves run. Doing it at every update would undo the
    // hiding in `Tint`.
    if (std::exchange(isHiddenForDelay, false) && m_render) m_render->SetEnabled(true);
    // With a delay of 1 and a duration of 2, an elapsed time of 2 gives 0.5.
    m_fElapsedRate = (elapsed - m_fDelayTime) / (m_fDurationTime == 0 ? 1 : m_fDurationTime);

    // Stays true when no curve is left to apply, so an empty list ends at the first update after
    // the delay.
    bool allAreOver = true;
    for (NcInfoCurve& curve : m_CurveInfoList) {
        if (!curve.m_bEnabled || curve.m_playOver || curve.m_ApplyType == NONE) continue;
        Apply(curve, curve.m_AniCurve.Evaluate(m_fElapsedRate));
        // Marked only after the value was applied, so the step that finishes a curve still takes
        // effect.
        curve.m_playOver = curve.IsOverAt(m_fElapsedRate);
        allAreOver = allAreOver && curve.m_playOver;
    }
    if (allAreOver) OnEndAnimation();
}

void NcCurveAnimation::ResetAnimation() {
    NcEffectAniBehaviour::ResetAnimation();
    // The next set-up reads the scale as its starting value, so the scale is restored here, ahead
    // of it.
    isSetUp = false;
    if (!m_NcTansform) return;
    GetTransform().SetLocalPosition(m_NcTansform->position);
    GetTransform().SetLocalRotation(m_NcTansform->rotation);
    GetTransform().SetLocalScale(m_NcTansform->scale);
}

void NcCurveAnimation::OnUpdateEffectSpeed(float factor) {
    // Refuses 0, infinity and NaN, which would spoil both times for good. Accepted factors build
    // up: two calls with 2 leave a quarter of the delay and duration.
    if (!std::isnormal(factor)) return;
    m_fDelayTime /= factor;
    m_fDurationTime /= factor;
}

int NcCurveAnimation::GetAnimationState() const {
    if (!IsActiveAndEnabled()) return NoAnimation;
    return m_fDurationTime > 0 && !IsEndAnimation() ? Running : Ended;
}

void NcCurveAnimation::OnCreate() {
    const Transform& transform = GetTransform();
    m_NcTansform = {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
    m_render = Owner().GetComponent<Renderer>();
}

void NcCurveAnimation::OnEnable() {
    // Set-up already gives mesh colours their first value, before any delay has passed.
    InitAnimation();
    InitAnimationTimer();
    // Remembers that the renderer was hidden here, so that `UpdateAnimation` switches it on only
    // in that case.
    isHiddenForDelay = m_fDelayTime > 0 && m_render;
    if (isHiddenForDelay) m_render->SetEnabled(false);
}

void NcCurveAnimation::OnLateUpdate() {
    if (!IsEndAnimation()) UpdateAnimation(m_Timer.GetTime());
}

void NcCurveAnimation::SetUp(NcInfoCurve& curve) {
    curve.m_playOver = false;
    // Position, rotation and material colour count their change from zero. Scale and scroll speed
    // count from the value found, which their own set-up fills in.
    curve.m_BeforeValue = {};
    switch (curve.m_ApplyType) {
        case SCALE:
            curve.m_BeforeValue = curve.m_OriginalValue = Vec4(GetTransform().LocalScale(), 0);
            return;
        case MATERIAL_COLOR: return SetUpMaterialColor(curve);
        case TEXTUREUV: return SetUpScrolling(curve);
        case MESH_COLOR:
            m_MainMeshFilter = Owner().GetComponent<MeshRenderer>();
            return Apply(curve, curve.m_AniCurve.Evaluate(0));
        default: return;
    }
}

void NcCurveAnimation::SetUpMaterialColor(NcInfoCurve& curve) {
    if (!m_render) return;
    const Ref<Material> material = m_render->SharedMaterial();
    m_ColorName = Ng_GetMaterialColorName(material);
    if (!m_ColorName) return;
    // An earlier run may have left its tint in the property block, so the saved colour is written
    // over it. The shared material is only read, and other renderers that use it keep their look.
    if (m_bSavedOriginalValue) {
        m_render->properties.SetVector(m_ColorName, curve.m_OriginalValue);
    } else {
        curve.m_OriginalValue = material->GetVector(m_ColorName);
    }
}

void NcCurveAnimation::SetUpScrolling(NcInfoCurve& curve) {
    if (!m_NcUvAnimation) m_NcUvAnimation = Owner().GetComponent<NcUvAnimation>();
    if (!m_NcUvAnimation) return;
    NcUvAnimation& scroller = *m_NcUvAnimation;
    // Saved once, since after a run the scroller holds speeds that the curves have changed. In the
    // first set-up the two lines below write back what was just read.
    if (!m_bSavedOriginalValue)
        curve.m_OriginalValue = {scroller.m_fScrollSpeedX, scroller.m_fScrollSpeedY, 0, 0};
    scroller.m_fScrollSpeedX = curve.m_OriginalValue.x;
    scroller.m_fScrollSpeedY = curve.m_OriginalValue.y;
    curve.m_BeforeValue = curve.m_OriginalValue;
}

void NcCurveAnimation::Apply(NcInfoCurve& curve, float value) {
    // Only movement, turning, scale and scrolling use the scaled value. Both kinds of colour take
    // the curve's own.
    const float scaled = value * curve.m_fValueScale;
    switch (curve.m_ApplyType) {
        case POSITION: return Move(curve, scaled);
        case ROTATION: return Turn(curve, scaled);
        case SCALE:
            return GetTransform().SetLocalScale(GetTransform().LocalScale() + curve.GetNextScale(scaled));
        case MATERIAL_COLOR: return Tint(curve, value);
        case TEXTUREUV: return Scroll(curve, scaled);
        case MESH_COLOR: return ChangeMeshColor(m_MainMeshFilter, curve.MeshColorFor(value));
        case NONE: return;
    }
}

void NcCurveAnimation::Move(NcInfoCurve& curve, float distance) {
    Transform& transform = GetTransform();
    // `Vec3::length()` is the number of components, 3, not the length of a vector.
    const Vec3 step = curve.GetNextValue(Vec4(distance), Vec3::length());
    if (curve.IsInWorldSpace()) {
        transform.SetPosition(transform.Position() + step);
    } else {
        transform.SetLocalPosition(transform.LocalPosition() + step);
    }
}

void NcCurveAnimation::Turn(NcInfoCurve& curve, float degrees) {
    // Multiplied on the right, a turn of the world rotation and one of the local rotation are the same.
    GetTransform().TurnLocally(curve.GetNextValue(Vec4(degrees), Vec3::length()));
}

void NcCurveAnimation::Tint(NcInfoCurve& curve, float value) {
    if (!m_render || !m_ColorName) return;
    PropertyBlock& block = m_render->properties;
    // Building on the block's colour lets several curves tint one renderer. The original serves
    // until a first tint has been written.
    Vec4 color = block.Has(m_ColorName) ? block.GetVector(m_ColorName) : curve.m_OriginalValue;
    // The curve's value is the share of the way from the original to the target: a channel going
    // from 0.2 to 1 is 0.4 above its original at 0.5.
    color += curve.GetNextValue((curve.m_ToColor - curve.m_OriginalValue) * value, Vec4::length());
    block.SetVector(m_ColorName, color);
    // Decided anew at each tint, so the renderer comes back when the alpha rises again.
    m_render->SetEnabled(color.a >= LeastVisibleAlpha);
}

void NcCurveAnimation::Scroll(NcInfoCurve& curve, float speed) {
    if (!m_NcUvAnimation) return;
    const Vec4 change = curve.GetNextValue(Vec4(speed), Vec2::length());
    m_NcUvAnimation->m_fScrollSpeedX += change.x;
    m_NcUvAnimation->m_fScrollSpeedY += change.y;
}

}  // namespace lumora
