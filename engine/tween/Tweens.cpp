/*
 * Builds the ready-made tweens. Each function makes a `TweenChannel`, whose functions read and
 * write one property as up to four numbers, and hands it to `Tween::Start`; callers set ease,
 * delay and actions on the tween that comes back. Transforms go through the vector, axis or angle
 * channels, colours through a `ColorPart` that picks the whole colour or its alpha. The channel's
 * subject decides whose end also ends the tween.
 */
#include "engine/tween/Tweens.h"

#include "engine/pipeline/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

/// Three numbers of a component.
template <class T>
struct VectorProperty {
    Vec3 (T::*get)() const;
    void (T::*set)(Vec3);
};

constexpr VectorProperty<Transform> Position{&Transform::Position, &Transform::SetPosition};
constexpr VectorProperty<Transform> LocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr VectorProperty<Transform> LocalScale{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr VectorProperty<Transform> Angles{&Transform::EulerAngles, &Transform::SetEulerAngles};
constexpr VectorProperty<Transform> LocalAngles{&Transform::LocalEulerAngles,
                                                &Transform::SetLocalEulerAngles};
constexpr VectorProperty<RectTransform> AnchoredPosition{&RectTransform::AnchoredPosition3D,
                                                         &RectTransform::SetAnchoredPosition3D};

Vec4 Single(float number) {
    return {number, 0, 0, 0};
}

// The lambdas keep a reference to `property` for as long as the tween runs, so it must be one of
// the constants above and not a temporary. The same holds for the other helpers that take a
// property or a colour part.
template <class T>
Ref<Tween> StartVector(Ref<T> subject, const VectorProperty<T>& property, Vec3 to, float duration) {
    const auto read = [subject, &property] { return Vec4((*subject.*property.get)(), 0); };
    const auto write = [subject, &property](Vec4 value) { (*subject.*property.set)(Vec3(value)); };
    return Tween::Start({subject, read, write}, Vec4(to, 0), duration);
}

TweenChannel AxisChannel(Ref<Transform> subject, const VectorProperty<Transform>& property, TweenAxis axis) {
    const int index = static_cast<int>(axis);
    const auto read = [subject, &property, index] { return Single((*subject.*property.get)()[index]); };
    const auto write = [subject, &property, index](Vec4 value) {
        // The other two numbers are read afresh at each write, so tweens along different axes of
        // one property can run together. With index 1 and a value of 9, (1, 2, 3) becomes (1, 9,
        // 3).
        Vec3 vector = (*subject.*property.get)();
        vector[index] = value.x;
        (*subject.*property.set)(vector);
    };
    return {subject, read, write};
}

/// Past a quarter turn about x a rotation reads back with its other two angles flipped. So the angles that
/// were written are kept, and are read anew only when something else has turned the object.
TweenChannel AngleChannel(Ref<Transform> subject, const VectorProperty<Transform>& property, TweenAxis axis) {
    TweenChannel channel = AxisChannel(subject, property, axis);
    // The angles and the rotation are kept inside the lambda, which is therefore mutable.
    // `written` starts empty and so differs from any rotation, which makes the first write read
    // the angles.
    channel.write = [subject, &property, axis, angles = Vec3(),
                     written = std::optional<Quat>()](Vec4 value) mutable {
        // After 100 degrees about x, with the others at 0, the angles may read back as (80, 180,
        // 180). Thanks to the kept ones the next write is (101, 0, 0) and not (101, 180, 180).
        if (written != subject->Rotation()) angles = (*subject.*property.get)();
        angles[static_cast<int>(axis)] = value.x;
        (*subject.*property.set)(angles);
        // Asked back from the transform, because the next write compares it with what the
        // transform reports then.
        written = subject->Rotation();
    };
    return channel;
}

/// The part of a colour that a tween changes.
struct ColorPart {
    Vec4 (*get)(const Color& color);
    Color (*with)(const Color& color, Vec4 value);
};

// Replaces the colour outright, alpha included, so the current one is ignored.
constexpr ColorPart WholeColor{[](const Color& color) { return color.AsVector(); },
                               [](const Color&, Vec4 value) { return Color::From(value); }};
// Keeps the current red, green and blue and replaces the alpha alone.
constexpr ColorPart AlphaOnly{[](const Color& color) { return Single(color.a); },
                              [](const Color& color, Vec4 value) { return color.WithAlpha(value.x); }};

Ref<Tween> StartOnGraphic(Ref<Graphic> graphic, const ColorPart& part, Vec4 to, float duration) {
    const auto read = [graphic, &part] { return part.get(graphic->GetColor()); };
    const auto write = [graphic, &part](Vec4 value) {
        // The colour is fetched anew at each write, so a fade keeps a change of red, green or blue
        // made while it runs.
        graphic->SetColor(part.with(graphic->GetColor(), value));
    };
    return Tween::Start({graphic, read, write}, to, duration);
}

// One value goes to all renderers at or below the object. It starts from the first one's material,
// so the others jump to that colour or alpha at the first write. The subject is the object's
// transform, so the tween outlasts the loss of a single renderer.
Ref<Tween> StartOnRenderers(SceneObject& object, const ColorPart& part, Vec4 to, float duration) {
    std::vector<Ref<Renderer>> renderers = object.GetComponentsInChildren<Renderer>(Inactive::Included);
    // The first renderer left must have a material, since `read` takes the starting colour from
    // it.
    std::erase_if(renderers, [](const Ref<Renderer>& renderer) { return !renderer->SharedMaterial(); });
    // No tween is started then, and the caller gets an empty `Ref`, which it must check before
    // setting anything on it.
    if (renderers.empty()) return {};

    // Copies the first renderer, and has to do so before the list is moved into `write`.
    const auto read = [first = renderers.front(), &part] {
        return part.get(first->SharedMaterial()->MainColor());
    };
    const auto write = [renderers = std::move(renderers), &part](Vec4 value) {
        for (const Ref<Renderer>& renderer : renderers) {
            // A renderer may be destroyed while the tween runs; the rest go on.
            if (!renderer) continue;
            for (const Ref<Material>& material : renderer->OwnMaterials()) {
                if (material) material->SetMainColor(part.with(material->MainColor(), value));
            }
        }
    };
    return Tween::Start({object.GetTransform(), read, write}, to, duration);
}

}  // namespace

Ref<Tween> Tweens::Move(Transform& transform, Vec3 to, float duration) {
    // `StartVector` is a template, and deduction allows no implicit conversion, so the `Ref` is
    // spelled out. `AxisChannel` is none and takes the transform as it is.
    return StartVector(Ref(&transform), Position, to, duration);
}

Ref<Tween> Tweens::MoveAlong(Transform& transform, TweenAxis axis, float to, float duration) {
    return Tween::Start(AxisChannel(transform, Position, axis), Single(to), duration);
}

Ref<Tween> Tweens::MoveLocal(Transform& transform, Vec3 to, float duration) {
    return StartVector(Ref(&transform), LocalPosition, to, duration);
}

Ref<Tween> Tweens::MoveLocalAlong(Transform& transform, TweenAxis axis, float to, float duration) {
    return Tween::Start(AxisChannel(transform, LocalPosition, axis), Single(to), duration);
}

Ref<Tween> Tweens::MoveRect(RectTransform& rect, Vec3 to, float duration) {
    return StartVector(Ref(&rect), AnchoredPosition, to, duration);
}

Ref<Tween> Tweens::Scale(Transform& transform, Vec3 to, float duration) {
    return StartVector(Ref(&transform), LocalScale, to, duration);
}

Ref<Tween> Tweens::ScaleAlong(Transform& transform, TweenAxis axis, float to, float duration) {
    return Tween::Start(AxisChannel(transform, LocalScale, axis), Single(to), duration);
}

Ref<Tween> Tweens::Rotate(Transform& transform, Vec3 to, float duration) {
    // The three angles are blended as plain numbers, not along the shortest turn: from 350 to 10
    // the halfway point is 180, not 0. A target of 370 turns the short way.
    return StartVector(Ref(&transform), Angles, to, duration);
}

Ref<Tween> Tweens::RotateAbout(Transform& transform, TweenAxis axis, float to, float duration) {
    // `AngleChannel` rather than `AxisChannel`, since a turn about x can pass the quarter turn
    // where the angles read back flipped.
    return Tween::Start(AngleChannel(transform, Angles, axis), Single(to), duration);
}

Ref<Tween> Tweens::RotateLocal(Transform& transform, Vec3 to, float duration) {
    return StartVector(Ref(&transform), LocalAngles, to, duration);
}

Ref<Tween> Tweens::RotateRect(RectTransform& rect, float to, float duration) {
    return Tween::Start(AngleChannel(rect, LocalAngles, TweenAxis::Z), Single(to), duration);
}

Ref<Tween> Tweens::Fade(Graphic& graphic, float to, float duration) {
    return StartOnGraphic(graphic, AlphaOnly, Single(to), duration);
}

Ref<Tween> Tweens::Recolor(Graphic& graphic, const Color& to, float duration) {
    return StartOnGraphic(graphic, WholeColor, to.AsVector(), duration);
}

Ref<Tween> Tweens::FadeGroup(CanvasGroup& group, float to, float duration) {
    const Ref<CanvasGroup> subject = group;
    const auto read = [subject] { return Single(subject->Alpha()); };
    // An ease may overshoot below 0, where the power has no value.
    const auto write = [subject](Vec4 value) {
        subject->SetAlpha(std::pow(std::max(value.x, 0.0f), alphaPowerParam));
    };
    return Tween::Start({subject, read, write}, Single(to), duration);
}

Ref<Tween> Tweens::FadeRenderers(SceneObject& object, float to, float duration) {
    // Each material keeps its own red, green and blue. As with `RecolorRenderers`, the result is
    // empty when no renderer has a material.
    return StartOnRenderers(object, AlphaOnly, Single(to), duration);
}

Ref<Tween> Tweens::RecolorRenderers(SceneObject& object, const Color& to, float duration) {
    return StartOnRenderers(object, WholeColor, to.AsVector(), duration);
}

Ref<Tween> Tweens::Between(SceneObject& owner, Vec4 from, Vec4 to, float duration) {
    // Without a write function the values reach the caller only through the action given to
    // `SetOnUpdate`. The owner's transform is the subject merely so that the tween ends with the
    // owner and `Cancel` finds it.
    return Tween::Start({owner.GetTransform(), [from] { return from; }, nullptr}, to, duration);
}

Ref<Tween> Tweens::Between(SceneObject& owner, float from, float to, float duration) {
    // The number travels in x, so the update action finds it in `value.x` of its step.
    return Between(owner, Single(from), Single(to), duration);
}

}  // namespace engine
