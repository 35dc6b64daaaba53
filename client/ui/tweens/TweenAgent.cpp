/*
 * Gives scripts static functions that start tweens on an object. Nearly all of them follow one
 * path: a Tweens factory makes the tween, WithCallbacks attaches the script's functions, and ease,
 * delay or repetition are set on the result. The plain variants of moveLocal, scale and the number
 * form of value forward to their EaseDelay versions with a linear ease and no delay. No function
 * returns the tween, so a script stops one through cancel and the object. Describe registers the
 * functions, several under one name with different parameter lists.
 */
#include "client/ui/tweens/TweenAgent.h"

#include "engine/base/Error.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"

namespace lumora {

using namespace engine;

namespace {

using Callback = TweenAgent::Callback;

// What an update callback is told.

float AsNumber(const TweenStep& step) {
    // A tween of one number carries it in x, whatever axis it drives. For moveLocalY the y
    // coordinate is therefore found here too.
    return step.value.x;
}

Vec3 AsVector(const TweenStep& step) {
    return Vec3(step.value);
}

Color AsColor(const TweenStep& step) {
    return Color::From(step.value);
}

float AsProgress(const TweenStep& step) {
    return step.progress;
}

// The `report` function turns a step into what the script's update is told, so that one helper
// serves numbers, vectors, colours and progress. The tween must not be empty, because it is
// dereferenced for the result; `color` tests for that beforehand.
template <class Report>
Tween& WithCallbacks(Ref<Tween> tween, Callback complete, Callback update, Report report) {
    // Callback is a reference type, but the capture copies the function it refers to. The handler
    // thus does not depend on the caller's argument, which may be gone when the tween ends.
    if (complete) tween->SetOnComplete([complete] { complete(); });
    if (update) tween->SetOnUpdate([update, report](const TweenStep& step) { update(report(step)); });
    return *tween;
}

void SetEaseAndDelay(Tween& tween, Ease ease, float delay) {
    tween.SetEase(ease);
    tween.SetDelay(delay);
}

// The overloads that take a member's second parameter as separate numbers.

template <auto Member, class... Rest>
auto SpreadLike(void (*)(SceneObject&, Vec3, Rest...)) {
    // The function pointer parameter serves to deduce Rest; the call goes through the template
    // argument Member. The lambda therefore captures nothing. For moveLocal it takes the object,
    // x, y, z, the duration and the two callbacks.
    return [](SceneObject& object, float x, float y, float z, Rest... rest) {
        Member(object, {x, y, z}, rest...);
    };
}

// Chosen over the one above when the second parameter is a Color. Target is left open because
// `color` takes a scene object and `colorText` a rect transform.
template <auto Member, class Target, class... Rest>
auto SpreadLike(void (*)(Target&, Color, Rest...)) {
    return [](Target& target, float r, float g, float b, float a, Rest... rest) {
        Member(target, {r, g, b, a}, rest...);
    };
}

template <auto Member>
void DescribeWholeAndSpread(TypeBuilder<TweenAgent>& type, std::string_view name,
                            std::initializer_list<Value> defaults = {}) {
    // Both forms share a name and differ in the number of arguments: `move` takes 3 when whole and
    // 5 when spread. The defaults are given to both, so they must suit the last parameters, which
    // the two forms have in common.
    type.StaticMethod(name, Member, defaults).StaticMethod(name, SpreadLike<Member>(Member), defaults);
}

template <class T>
void DescribeValueOf(TypeBuilder<TweenAgent>& type) {
    // The cast picks one of the overloads of `value`, whose address would be ambiguous otherwise.
    type.StaticMethod(
        "value", static_cast<void (*)(SceneObject&, T, T, float, Callback, Callback)>(&TweenAgent::value));
}

// Written out by hand, since SpreadLike spreads just the second parameter and this one has two
// vectors. It takes 10 arguments against the 6 of the whole form, and the colour version below
// takes 12.
void ValueOfSpreadVectors(SceneObject& object, float fromX, float fromY, float fromZ, float toX, float toY,
                          float toZ, float duration, Callback complete, Callback update) {
    TweenAgent::value(object, Vec3(fromX, fromY, fromZ), Vec3(toX, toY, toZ), duration, complete, update);
}

void ValueOfSpreadColors(SceneObject& object, float fromR, float fromG, float fromB, float fromA, float toR,
                         float toG, float toB, float toA, float duration, Callback complete,
                         Callback update) {
    TweenAgent::value(object, Color{fromR, fromG, fromB, fromA}, Color{toR, toG, toB, toA}, duration,
                      complete, update);
}

}  // namespace

void TweenAgent::Describe(TypeBuilder<TweenAgent>& type) {
    DescribeWholeAndSpread<&move>(type, "move");
    DescribeWholeAndSpread<&moveRect>(type, "moveRect");
    DescribeWholeAndSpread<&moveLocal>(type, "moveLocal");
    DescribeWholeAndSpread<&moveLocalEaseDelay>(type, "moveLocalEaseDelay");
    // The default is for `loop`, the last parameter. In scaleEaseDelay `loop` is followed by the
    // ease and the delay, so it gets no default.
    DescribeWholeAndSpread<&scale>(type, "scale", {false});
    DescribeWholeAndSpread<&scaleEaseDelay>(type, "scaleEaseDelay");
    DescribeWholeAndSpread<&color>(type, "color");
    DescribeWholeAndSpread<&colorText>(type, "colorText");
    DescribeValueOf<float>(type);
    DescribeValueOf<Vec3>(type);
    DescribeValueOf<Color>(type);
    type.StaticMethod("value", &ValueOfSpreadVectors)
        .StaticMethod("value", &ValueOfSpreadColors)
        .StaticMethod("valueEaseDelay", &valueEaseDelay)
        .StaticMethod("moveZ", &moveZ)
        .StaticMethod("moveLocalX", &moveLocalX)
        .StaticMethod("moveLocalY", &moveLocalY)
        .StaticMethod("moveLocalZ", &moveLocalZ)
        .StaticMethod("rotateZ", &rotateZ, {false})
        .StaticMethod("fade", &fade)
        .StaticMethod("cancel", &cancel)
        .StaticMethod("ChangeTweenAlphaPowerParam", &ChangeTweenAlphaPowerParam);
}

void TweenAgent::move(SceneObject& object, Vec3 to, float duration) {
    Tweens::Move(object.GetTransform(), to, duration);
}

void TweenAgent::moveRect(SceneObject& object, Vec3 to, float duration, Ease ease) {
    if (RectTransform* rect = RectTransform::Of(object)) Tweens::MoveRect(*rect, to, duration)->SetEase(ease);
}

void TweenAgent::moveZ(SceneObject& object, float to, float duration, Callback complete, Callback update) {
    const Ref<Transform> transform = object.GetTransform();
    // The step holds just the z value, so the whole position is read from the transform at each
    // update. The step itself is ignored.
    const auto asPosition = [transform](const TweenStep&) { return transform->Position(); };
    WithCallbacks(Tweens::MoveAlong(*transform, TweenAxis::Z, to, duration), complete, update, asPosition);
}

void TweenAgent::moveLocal(SceneObject& object, Vec3 to, float duration, Callback complete, Callback update) {
    moveLocalEaseDelay(object, to, duration, complete, update, Ease::Linear, 0);
}

void TweenAgent::moveLocalEaseDelay(SceneObject& object, Vec3 to, float duration, Callback complete,
                                    Callback update, Ease ease, float delay) {
    Tween& tween =
        WithCallbacks(Tweens::MoveLocal(object.GetTransform(), to, duration), complete, update, AsVector);
    SetEaseAndDelay(tween, ease, delay);
}

void TweenAgent::moveLocalX(SceneObject& object, float to, float duration, Callback complete,
                            Callback update) {
    WithCallbacks(Tweens::MoveLocalAlong(object.GetTransform(), TweenAxis::X, to, duration), complete, update,
                  AsNumber);
}

void TweenAgent::moveLocalY(SceneObject& object, float to, float duration, Callback complete,
                            Callback update) {
    WithCallbacks(Tweens::MoveLocalAlong(object.GetTransform(), TweenAxis::Y, to, duration), complete, update,
                  AsNumber);
}

void TweenAgent::moveLocalZ(SceneObject& object, float to, float duration, Callback complete,
                            Callback update) {
    WithCallbacks(Tweens::MoveLocalAlong(object.GetTransform(), TweenAxis::Z, to, duration), complete, update,
                  AsNumber);
}

void TweenAgent::scale(SceneObject& object, Vec3 to, float duration, Callback complete, Callback update,
                       bool loop) {
    scaleEaseDelay(object, to, duration, complete, update, loop, Ease::Linear, 0);
}

// Also does the work for `scale`. The repeat count is set last, and without `loop` it is left as
// the factory made it.
void TweenAgent::scaleEaseDelay(SceneObject& object, Vec3 to, float duration, Callback complete,
                                Callback update, bool loop, Ease ease, float delay) {
    Tween& tween =
        WithCallbacks(Tweens::Scale(object.GetTransform(), to, duration), complete, update, AsVector);
    SetEaseAndDelay(tween, ease, delay);
    if (loop) tween.SetRepeatCount(Tween::Endless);
}

void TweenAgent::rotateZ(SceneObject& object, float to, float duration, Callback complete, Callback update,
                         bool loop) {
    Tween& tween = WithCallbacks(Tweens::RotateAbout(object.GetTransform(), TweenAxis::Z, to, duration),
                                 complete, update, AsNumber);
    if (loop) tween.SetRepeatCount(Tween::Endless);
}

void TweenAgent::value(SceneObject& object, Vec3 from, Vec3 to, float duration, Callback complete,
                       Callback update) {
    // Tweens work on four components, so the vector is padded with a w of 0 that AsVector drops
    // again. From (0, 0, 0) to (10, 20, 30), the linear halfway step is (5, 10, 15, 0), and the
    // script gets (5, 10, 15).
    WithCallbacks(Tweens::Between(object, Vec4(from, 0), Vec4(to, 0), duration), complete, update, AsVector);
}

void TweenAgent::value(SceneObject& object, Color from, Color to, float duration, Callback complete,
                       Callback update) {
    // A colour fills all four components, so alpha is tweened along with red, green and blue.
    WithCallbacks(Tweens::Between(object, from.AsVector(), to.AsVector(), duration), complete, update,
                  AsColor);
}

void TweenAgent::value(SceneObject& object, float from, float to, float duration, Callback complete,
                       Callback update) {
    valueEaseDelay(object, from, to, duration, complete, update, Ease::Linear, 0);
}

void TweenAgent::valueEaseDelay(SceneObject& object, float from, float to, float duration, Callback complete,
                                Callback update, Ease ease, float delay) {
    Tween& tween = WithCallbacks(Tweens::Between(object, from, to, duration), complete, update, AsNumber);
    SetEaseAndDelay(tween, ease, delay);
}

void TweenAgent::color(SceneObject& object, Color to, float duration, Callback complete, Callback update) {
    const Ref<Tween> tween = Tweens::RecolorRenderers(object, to, duration);
    // Has to come before WithCallbacks, which dereferences the tween. The script gets an error
    // that names the object, and neither callback is attached.
    if (!tween) throw Error("\"{}\" has no renderer with a material", object.Name());
    WithCallbacks(tween, complete, update, AsProgress);
}

void TweenAgent::colorText(RectTransform& rect, Color to, float duration, Callback complete,
                           Callback update) {
    TextLabel* label = rect.Owner().FindComponent<TextLabel>();
    // Thrown before a tween is made, so a failed call leaves nothing running.
    if (!label) throw Error("\"{}\" has no TextLabel", rect.Owner().Name());
    WithCallbacks(Tweens::Recolor(*label, to, duration), complete, update, AsProgress);
}

void TweenAgent::fade(SceneObject& object, float from, float to, float duration, Callback complete,
                      Callback update) {
    CanvasGroup& group = *object.GetOrAddComponent<CanvasGroup>();
    // Shows the starting alpha at once instead of at the tween's first step.
    group.SetAlpha(from);
    // The start is given explicitly as well, so that it is `from` and does not depend on the alpha
    // read back from the group. With an alpha power of 2, a value of 0.5 shows as an alpha of
    // 0.25, while `update` is told 0.5.
    WithCallbacks(Tweens::FadeGroup(group, to, duration), complete, update, AsNumber).SetFrom(from);
}

void TweenAgent::cancel(SceneObject& object) {
    Tween::Cancel(object);
}

void TweenAgent::ChangeTweenAlphaPowerParam(float power) {
    // One setting shared by the whole program, not one for each object or call.
    Tweens::alphaPowerParam = power;
}

}  // namespace lumora
