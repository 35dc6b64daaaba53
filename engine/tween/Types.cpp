/*
 * Registers the easing choices and the tween type with the reflection system, after the UI types
 * they are registered alongside. It is a single function whose main content is the table that
 * pairs script names with enumerators.
 */
#include "engine/tween/Types.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Types.h"

namespace engine {

void RegisterTweenTypes() {
    // Runs before the two registrations below, so one call to this function brings in the UI types
    // as well.
    RegisterUiTypes();
    // The names follow no single rule, so a new ease needs its own entry spelled out by hand.
    // Ease::InQuad is "easeInQuad" and Ease::Spring is "easeSpring", but Ease::Punch is plain
    // "punch" and Ease::PingPong is "pingPong". An enumerator can be renamed freely; changing a
    // string breaks the scripts that use it.
    RegisterEnum<Ease>("Engine.Ease",
                       {{"notUsed", Ease::NotUsed},
                        {"linear", Ease::Linear},
                        {"easeInQuad", Ease::InQuad},
                        {"easeOutQuad", Ease::OutQuad},
                        {"easeInOutQuad", Ease::InOutQuad},
                        {"easeInCubic", Ease::InCubic},
                        {"easeOutCubic", Ease::OutCubic},
                        {"easeInOutCubic", Ease::InOutCubic},
                        {"easeInQuart", Ease::InQuart},
                        {"easeOutQuart", Ease::OutQuart},
                        {"easeInOutQuart", Ease::InOutQuart},
                        {"easeInQuint", Ease::InQuint},
                        {"easeOutQuint", Ease::OutQuint},
                        {"easeInOutQuint", Ease::InOutQuint},
                        {"easeInSine", Ease::InSine},
                        {"easeOutSine", Ease::OutSine},
                        {"easeInOutSine", Ease::InOutSine},
                        {"easeInExpo", Ease::InExpo},
                        {"easeOutExpo", Ease::OutExpo},
                        {"easeInOutExpo", Ease::InOutExpo},
                        {"easeInCirc", Ease::InCirc},
                        {"easeOutCirc", Ease::OutCirc},
                        {"easeInOutCirc", Ease::InOutCirc},
                        {"easeInBounce", Ease::InBounce},
                        {"easeOutBounce", Ease::OutBounce},
                        {"easeInOutBounce", Ease::InOutBounce},
                        {"easeInBack", Ease::InBack},
                        {"easeOutBack", Ease::OutBack},
                        {"easeInOutBack", Ease::InOutBack},
                        {"easeInElastic", Ease::InElastic},
                        {"easeOutElastic", Ease::OutElastic},
                        {"easeInOutElastic", Ease::InOutElastic},
                        {"easeSpring", Ease::Spring},
                        {"easeShake", Ease::Shake},
                        {"punch", Ease::Punch},
                        {"once", Ease::Once},
                        {"clamp", Ease::Clamp},
                        {"pingPong", Ease::PingPong},
                        {"animationCurve", Ease::AnimationCurve}},
                       UnnamedValues::Taken);
    // Gives just the name; what the type offers to scripts is not listed here, unlike the eases
    // above.
    RegisterType<Tween>("Engine.Tween");
}

}  // namespace engine
