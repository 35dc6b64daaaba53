/*
 * Registers the tween modes and classes under the names that templates and scripts use.
 * `RegisterTweenPlayerTypes` is the entry point and goes from the engine's types through the modes
 * to the classes built on them. The strings are a contract with stored data, so renaming an
 * enumerator in the code must leave its string as it is.
 */
#include "client/ui/tweens/Types.h"

#include "client/ui/tweens/TweenAgent.h"
#include "client/ui/tweens/TweenPlayer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Types.h"

namespace lumora {

using namespace engine;

namespace {

/// An item with an unknown mode loads, and starts nothing.
template <class Mode>
void RegisterMode(std::string_view name, std::initializer_list<std::pair<std::string_view, Mode>> values) {
    // `Taken` lets a number without a name through. `TweenKind` covers 0 to 5, so a stored 6 still
    // loads, and code that switches on a mode must cope with a value that matches no case.
    RegisterEnum<Mode>(name, values, UnnamedValues::Taken);
}

void RegisterModes() {
    // The numbers follow the order of declaration in the enum, not the order of these lists. Move
    // is 0 and Clip is 5, so a new kind belongs at the end of the enum and needs an entry here to
    // have a name.
    RegisterMode<TweenKind>("TweenKind", {{"Move", TweenKind::Move},
                                          {"Alpha", TweenKind::Alpha},
                                          {"Scale", TweenKind::Scale},
                                          {"Rotate", TweenKind::Rotate},
                                          {"Color", TweenKind::Color},
                                          {"Clip", TweenKind::Clip}});
    // XYZ is 3, a choice of its own and not a mask: X, Y and Z are 0, 1 and 2.
    RegisterMode<TweenAxisMode>("TweenAxisMode", {{"X", TweenAxisMode::X},
                                                  {"Y", TweenAxisMode::Y},
                                                  {"Z", TweenAxisMode::Z},
                                                  {"XYZ", TweenAxisMode::XYZ}});
    // For Not, `RunItem` leaves the tween's looping untouched.
    RegisterMode<TweenLoopType>("TweenLoopType", {{"Not", TweenLoopType::Not},
                                                  {"Repeat", TweenLoopType::Repeat},
                                                  {"PingPong", TweenLoopType::PingPong}});
    // World comes before Local in the first two pairs, but LocalFromTo is 4 and WorldFromTo is 5.
    // Swapping them in the enum for tidiness would change what stored numbers mean.
    RegisterMode<TweenCoordMode>("TweenCoordMode", {{"World", TweenCoordMode::World},
                                                    {"Local", TweenCoordMode::Local},
                                                    {"WorldAppend", TweenCoordMode::WorldAppend},
                                                    {"LocalAppend", TweenCoordMode::LocalAppend},
                                                    {"LocalFromTo", TweenCoordMode::LocalFromTo},
                                                    {"WorldFromTo", TweenCoordMode::WorldFromTo}});
    // A new item starts with alphaCanvas_CanvasGroup, which is 3, so a stored 0 is a different
    // choice from the default.
    RegisterMode<TweenAlphaMode>("TweenAlphaMode",
                                 {{"alpha_RectTransform", TweenAlphaMode::alpha_RectTransform},
                                  {"alpha_Object", TweenAlphaMode::alpha_Object},
                                  {"alphaVertex_Object", TweenAlphaMode::alphaVertex_Object},
                                  {"alphaCanvas_CanvasGroup", TweenAlphaMode::alphaCanvas_CanvasGroup},
                                  {"alphaText_RectTransform", TweenAlphaMode::alphaText_RectTransform}});
    RegisterMode<TweenScaleMode>("TweenScaleMode",
                                 {{"scale_RectTransform", TweenScaleMode::scale_RectTransform},
                                  {"scale_Object", TweenScaleMode::scale_Object}});
    RegisterMode<TweenRotateMode>("TweenRotateMode",
                                  {{"rotate_RectTransform", TweenRotateMode::rotate_RectTransform},
                                   {"rotate_Object", TweenRotateMode::rotate_Object},
                                   {"rotateLocal_Object", TweenRotateMode::rotateLocal_Object}});
    RegisterMode<TweenColorMode>("TweenColorMode",
                                 {{"color_Object", TweenColorMode::color_Object},
                                  {"color_RectTransform", TweenColorMode::color_RectTransform},
                                  {"colorText_RectTransform", TweenColorMode::colorText_RectTransform}});
    // The last letter names the part of "_SquareV" that moves. With (0, 0, 1, 1) as the goal, X
    // and Y end at 0, Z and W at 1.
    RegisterMode<TweenClipMode>("TweenClipMode",
                                {{"horizontal_X", TweenClipMode::horizontal_X},
                                 {"vertical_Y", TweenClipMode::vertical_Y},
                                 {"horizontal_towSide_Z", TweenClipMode::horizontal_towSide_Z},
                                 {"vertical_towSide_W", TweenClipMode::vertical_towSide_W}});
}

}  // namespace

void RegisterTweenPlayerTypes() {
    // Each step follows those whose types it uses: `TweenItem` has fields of the modes and of the
    // engine's `Ease`, and the last two classes refer to items.
    RegisterTweenTypes();
    RegisterModes();
    RegisterType<TweenAgent>("TweenAgent");
    RegisterType<TweenItem>("TweenItem");
    RegisterType<TweenRunInfo>("TweenRunInfo");
    RegisterType<TweenPlayer>("TweenPlayer");
}

}  // namespace lumora
