/*
 * Turns the description in a TweenItem into a running tween. StartTween picks a starter by the
 * item's kind, and the starter picks the tween by the mode that belongs to that kind. Where a
 * tween begins is settled in one of three ways: by placing the object before the tween is made, by
 * From on the finished tween, or by the tween's own read function. An empty result passes through
 * From unharmed, so a missing component or an unknown mode ends as an empty Ref and not as an
 * error.
 */
#include "client/ui/tweens/ItemTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"

namespace lumora {

using namespace engine;

namespace {

// Overrides the start of a tween that already exists. Callers may wrap a call that found no
// component, because an empty tween is handed back as it is.
template <class Start>
Ref<Tween> From(const Start& start, Ref<Tween> tween) {
    if (tween) tween->SetFrom(start);
    return tween;
}

// The mode is a stored and scripted field, so it can hold a number that is no enumerator. This has
// to be checked before AxisOf or Along, which cast the mode without a test of their own.
bool IsAxisMode(TweenAxisMode mode) {
    return mode >= TweenAxisMode::X && mode <= TweenAxisMode::XYZ;
}

/// These two are for a mode that names one axis.
TweenAxis AxisOf(TweenAxisMode mode) {
    return static_cast<TweenAxis>(mode);
}

float Along(TweenAxisMode mode, Vec3 vector) {
    return vector[static_cast<int>(mode)];
}

/// `current`, with the chosen axes taken from `wanted`.
Vec3 OnAxes(TweenAxisMode mode, Vec3 current, Vec3 wanted) {
    // With mode Y, a current (1, 2, 3) and a wanted (10, 20, 30), the result is (1, 20, 3).
    if (mode == TweenAxisMode::XYZ) return wanted;
    current[static_cast<int>(mode)] = Along(mode, wanted);
    return current;
}

Ref<Tween> MoveInWorld(const TweenItem& item, Transform& transform, Vec3 to) {
    if (item._vtMode == TweenAxisMode::XYZ) return Tweens::Move(transform, to, item._fTime);
    return Tweens::MoveAlong(transform, AxisOf(item._vtMode), Along(item._vtMode, to), item._fTime);
}

Ref<Tween> MoveLocally(const TweenItem& item, Transform& transform, Vec3 to) {
    if (item._vtMode == TweenAxisMode::XYZ) return Tweens::MoveLocal(transform, to, item._fTime);
    return Tweens::MoveLocalAlong(transform, AxisOf(item._vtMode), Along(item._vtMode, to), item._fTime);
}

Ref<Tween> StartMove(const TweenItem& item, Transform& transform) {
    if (!IsAxisMode(item._vtMode)) return {};
    // Both positions are read before the switch, because the two FromTo cases displace the
    // transform and then need its old place as the end of the move.
    const Vec3 world = transform.Position();
    const Vec3 local = transform.LocalPosition();
    switch (item._mode_move) {
        case TweenCoordMode::World: return MoveInWorld(item, transform, item._vtValue);
        case TweenCoordMode::Local: return MoveLocally(item, transform, item._vtValue);
        // With mode X, a world position of (1, 2, 3) and a _vtValue of (10, 20, 30), x moves to
        // 11, and y and z are not tweened.
        case TweenCoordMode::WorldAppend: return MoveInWorld(item, transform, world + item._vtValue);
        case TweenCoordMode::LocalAppend: return MoveLocally(item, transform, local + item._vtValue);
        case TweenCoordMode::LocalFromTo:
            // Here the start is an offset from the present place. With mode X, a local x of 5 and
            // a _vtFromValue.x of -100, the object jumps to -95 and moves back to 5.
            transform.SetLocalPosition(OnAxes(item._vtMode, local, local + item._vtFromValue));
            return MoveLocally(item, transform, local);
        case TweenCoordMode::WorldFromTo:
            // Unlike the local case, the start is an absolute position and not an offset. With
            // mode X, a world x of 5 and a _vtFromValue.x of -100, the object jumps to -100 and
            // moves to 5.
            transform.SetPosition(OnAxes(item._vtMode, world, item._vtFromValue));
            return MoveInWorld(item, transform, world);
    }
    // Reached when the stored number matches no enumerator.
    return {};
}

Ref<Tween> StartFade(const TweenItem& item, SceneObject& target) {
    switch (item._mode_alpha) {
        case TweenAlphaMode::alpha_RectTransform:
        case TweenAlphaMode::alphaText_RectTransform: {
            Graphic* graphic = target.FindComponent<Graphic>();
            return graphic ? Tweens::Fade(*graphic, item._fValue, item._fTime) : nullptr;
        }
        case TweenAlphaMode::alpha_Object:
        case TweenAlphaMode::alphaVertex_Object:
            return Tweens::FadeRenderers(target, item._fValue, item._fTime);
        case TweenAlphaMode::alphaCanvas_CanvasGroup: {
            CanvasGroup& group = *target.GetOrAddComponent<CanvasGroup>();
            // Applied now, so that the group already has its starting alpha before the tween's
            // first step. The From in StartTween sets the tween's own start to the same number.
            group.SetAlpha(item._fFromValue);
            return Tweens::FadeGroup(group, item._fValue, item._fTime);
        }
    }
    return {};
}

Ref<Tween> ScaleObject(const TweenItem& item, Transform& transform) {
    if (!IsAxisMode(item._vtMode)) return {};
    if (item._vtMode != TweenAxisMode::XYZ) {
        // A single axis takes its start from _fFromValue and its end from the x of _vtValue,
        // whichever axis it is. With mode Y, a _fFromValue of 0 and a _vtValue.x of 2, the y scale
        // goes from 0 to 2.
        return From(item._fFromValue,
                    Tweens::ScaleAlong(transform, AxisOf(item._vtMode), item._vtValue.x, item._fTime));
    }
    transform.SetLocalScale(item._vtFromValue);
    return From(item._vtFromValue, Tweens::Scale(transform, item._vtValue, item._fTime));
}

Ref<Tween> StartScale(const TweenItem& item, SceneObject& target) {
    switch (item._mode_scale) {
        case TweenScaleMode::scale_Object: return ScaleObject(item, target.GetTransform());
        case TweenScaleMode::scale_RectTransform: {
            RectTransform* rect = RectTransform::Of(target);
            return rect ? From(item._vtFromValue, Tweens::Scale(*rect, item._vtValue, item._fTime)) : nullptr;
        }
    }
    return {};
}

// The angles that the transform has at the call are the end of the rotation. The start comes from
// the item, through the From in StartRotation.
Ref<Tween> RotateInWorld(const TweenItem& item, Transform& transform) {
    if (!IsAxisMode(item._vtMode)) return {};
    const Vec3 angles = transform.EulerAngles();
    if (item._vtMode == TweenAxisMode::XYZ) return Tweens::Rotate(transform, angles, item._fTime);
    return Tweens::RotateAbout(transform, AxisOf(item._vtMode), Along(item._vtMode, angles), item._fTime);
}

template <class Kind>
Ref<Tween> RecolorGraphic(const TweenItem& item, const SceneObject& target) {
    Kind* graphic = target.FindComponent<Kind>();
    return graphic ? Tweens::Recolor(*graphic, item._clrValue, item._fTime) : nullptr;
}

Ref<Tween> StartRecolor(const TweenItem& item, SceneObject& target) {
    switch (item._mode_color) {
        case TweenColorMode::color_Object:
            return Tweens::RecolorRenderers(target, item._clrValue, item._fTime);
        case TweenColorMode::color_RectTransform: return RecolorGraphic<Graphic>(item, target);
        case TweenColorMode::colorText_RectTransform: return RecolorGraphic<TextLabel>(item, target);
    }
    return {};
}

// Animates one component of the clip square while the other three stay at their revealed values.
// With part 2 and a _fFromValue of 0, the square goes from (0, 0, 0, 1) to (0, 0, 1, 1).
Ref<Tween> StartClipReveal(const TweenItem& item, const SceneObject& target) {
    const Ref<Graphic> graphic = target.GetComponent<Graphic>();
    const int part = static_cast<int>(item._mode_Clip);
    if (!graphic || part < 0 || part >= Vec4::length()) return {};

    static const Vec4 Revealed(0, 0, 1, 1);
    // Supplies the start of the tween from the item instead of reading the material. The number is
    // copied, so the item may change or go away meanwhile.
    const auto read = [from = item._fFromValue] { return Vec4(from); };
    const auto write = [graphic, part](Vec4 value) {
        static const ShaderName ClipProperty("_SquareV");
        Vec4 square = Revealed;
        square[part] = value.x;
        graphic->GetMaterial()->SetVector(ClipProperty, square);
    };
    const Ref<Tween> tween = Tween::Start({graphic, read, write}, Vec4(Revealed[part]), item._fTime);
    tween->SetOnComplete([graphic] {
        if (graphic) graphic->SetMaterial(nullptr);
    });
    return tween;
}

}  // namespace

// Fades and recolours get their start here because it is the same field for all their modes.
// Scales and rotations choose theirs further down, where it depends on the mode.
Ref<Tween> StartTween(const TweenItem& item) {
    if (!item._target) return {};
    SceneObject& target = *item._target;
    switch (item._tweenKind) {
        case TweenKind::Move: return StartMove(item, target.GetTransform());
        case TweenKind::Alpha: return From(item._fFromValue, StartFade(item, target));
        case TweenKind::Scale: return StartScale(item, target);
        case TweenKind::Rotate: return StartRotation(item);
        case TweenKind::Color: return From(item._clrFromValue, StartRecolor(item, target));
        case TweenKind::Clip: return StartClipReveal(item, target);
    }
    return {};
}

// Tests the target itself, since it can be called without going through StartTween. The present
// local angles are the end for the two local modes, so the object turns from the item's angles
// back to its own pose.
Ref<Tween> StartRotation(const TweenItem& item) {
    if (!item._target) return {};
    Transform& transform = item._target->GetTransform();
    const Vec3 localAngles = transform.LocalEulerAngles();
    switch (item._mode_rotate) {
        case TweenRotateMode::rotate_Object: return From(item._vtValue, RotateInWorld(item, transform));
        case TweenRotateMode::rotateLocal_Object:
            return From(item._vtFromValue, Tweens::RotateLocal(transform, localAngles, item._fTime));
        case TweenRotateMode::rotate_RectTransform: {
            RectTransform* rect = RectTransform::Of(*item._target);
            return rect ? From(item._vtFromValue, Tweens::RotateRect(*rect, localAngles.z, item._fTime))
                        : nullptr;
        }
    }
    return {};
}

}  // namespace lumora
