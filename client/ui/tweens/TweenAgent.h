#pragma once

#include "engine/reflect/ScriptFunction.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

namespace lumora {

/// Starts tweens for the scripts, which give a vector or a colour either whole or as its separate numbers.
/// Times are seconds of game time.
///
/// `complete` is called once, when the tween ends by itself. `update` is called in each of its frames with
/// the current value, unless a member says otherwise. Either may be missing. With `loop` a tween starts over
/// without end.
class TweenAgent {
public:
    using Callback = const engine::ScriptFunction&;

    static void Describe(engine::TypeBuilder<TweenAgent>& type);

    static void move(engine::SceneObject& object, engine::Vec3 to, float duration);
    /// The anchored position. Does nothing without a rect transform.
    static void moveRect(engine::SceneObject& object, engine::Vec3 to, float duration, engine::Ease ease);
    /// In the world. `update` gets the whole position.
    static void moveZ(engine::SceneObject& object, float to, float duration, Callback complete,
                      Callback update);
    static void moveLocal(engine::SceneObject& object, engine::Vec3 to, float duration, Callback complete,
                          Callback update);
    static void moveLocalEaseDelay(engine::SceneObject& object, engine::Vec3 to, float duration,
                                   Callback complete, Callback update, engine::Ease ease, float delay);
    static void moveLocalX(engine::SceneObject& object, float to, float duration, Callback complete,
                           Callback update);
    static void moveLocalY(engine::SceneObject& object, float to, float duration, Callback complete,
                           Callback update);
    static void moveLocalZ(engine::SceneObject& object, float to, float duration, Callback complete,
                           Callback update);
    static void scale(engine::SceneObject& object, engine::Vec3 to, float duration, Callback complete,
                      Callback update, bool loop);
    static void scaleEaseDelay(engine::SceneObject& object, engine::Vec3 to, float duration,
                               Callback complete, Callback update, bool loop, engine::Ease ease, float delay);
    /// The world angle.
    static void rotateZ(engine::SceneObject& object, float to, float duration, Callback complete,
                        Callback update, bool loop);
    /// These four change nothing themselves; the object only ties them to `cancel`.
    static void value(engine::SceneObject& object, engine::Vec3 from, engine::Vec3 to, float duration,
                      Callback complete, Callback update);
    static void value(engine::SceneObject& object, engine::Color from, engine::Color to, float duration,
                      Callback complete, Callback update);
    static void value(engine::SceneObject& object, float from, float to, float duration, Callback complete,
                      Callback update);
    static void valueEaseDelay(engine::SceneObject& object, float from, float to, float duration,
                               Callback complete, Callback update, engine::Ease ease, float delay);
    /// Of the renderers on and below the object, and of a label. `update` gets the progress from 0 to 1.
    static void color(engine::SceneObject& object, engine::Color to, float duration, Callback complete,
                      Callback update);
    static void colorText(engine::RectTransform& rect, engine::Color to, float duration, Callback complete,
                          Callback update);
    /// Of the object's canvas group, which is added when missing. Its alpha is `from` at once, and from the
    /// first frame on the value raised to the alpha power. `update` gets the value before the power.
    static void fade(engine::SceneObject& object, float from, float to, float duration, Callback complete,
                     Callback update);
    /// Stops the object's tweens where they are, without `complete`.
    static void cancel(engine::SceneObject& object);
    static void ChangeTweenAlphaPowerParam(float power);
};

}  // namespace lumora
