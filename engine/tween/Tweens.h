#pragma once

#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;

enum class TweenAxis { X, Y, Z };

/// Starts a tween of one property, from its value to `to` in `duration` seconds. Those along or about one
/// axis leave the other two free. Angles are plain numbers: from 0 to 360 is a full turn.
class Tweens {
public:
    /// The power of `FadeGroup`. A change also holds for the fades that are running.
    static inline float alphaPowerParam = 2.2f;

    static Ref<Tween> Move(Transform& transform, Vec3 to, float duration);
    static Ref<Tween> MoveAlong(Transform& transform, TweenAxis axis, float to, float duration);
    static Ref<Tween> MoveLocal(Transform& transform, Vec3 to, float duration);
    static Ref<Tween> MoveLocalAlong(Transform& transform, TweenAxis axis, float to, float duration);
    /// The anchored position with its z.
    static Ref<Tween> MoveRect(RectTransform& rect, Vec3 to, float duration);

    static Ref<Tween> Scale(Transform& transform, Vec3 to, float duration);
    static Ref<Tween> ScaleAlong(Transform& transform, TweenAxis axis, float to, float duration);

    static Ref<Tween> Rotate(Transform& transform, Vec3 to, float duration);
    static Ref<Tween> RotateAbout(Transform& transform, TweenAxis axis, float to, float duration);
    static Ref<Tween> RotateLocal(Transform& transform, Vec3 to, float duration);
    /// About its own z.
    static Ref<Tween> RotateRect(RectTransform& rect, float to, float duration);

    static Ref<Tween> Fade(Graphic& graphic, float to, float duration);
    static Ref<Tween> Recolor(Graphic& graphic, const Color& to, float duration);
    /// The group's alpha is the tween's value raised to `alphaPowerParam`, which looks even to the eye.
    static Ref<Tween> FadeGroup(CanvasGroup& group, float to, float duration);

    /// The main colour of every renderer on and below the object, starting from that of the first. Each gets
    /// materials of its own, so other objects keep their look. None when there is no renderer with a
    /// material.
    static Ref<Tween> FadeRenderers(SceneObject& object, float to, float duration);
    static Ref<Tween> RecolorRenderers(SceneObject& object, const Color& to, float duration);

    /// A value for the update action alone. `owner` only ties the tween to an object for cancelling.
    static Ref<Tween> Between(SceneObject& owner, Vec4 from, Vec4 to, float duration);
    static Ref<Tween> Between(SceneObject& owner, float from, float to, float duration);
};

}  // namespace engine
