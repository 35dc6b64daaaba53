/*
 * Enters the client's effect components, their helper types and the enumerations nested in them in
 * the engine's type registry. RegisterEffectTypes is the one function visible outside; it first
 * lets the animation and particle libraries register their types, then runs the four local
 * functions, one for each family of effects. None of them keeps state or returns a value, so the
 * registry alone holds the result. Names are string literals beside the C++ types, so renaming a
 * class leaves its registered name as it was until the literal is edited too.
 */
#include "client/world/effects/Types.h"

#include "client/world/effects/AnimationHelper.h"
#include "client/world/effects/BoneArray.h"
#include "client/world/effects/ChangeParticleScale.h"
#include "client/world/effects/DelayedVisibility.h"
#include "client/world/effects/DestroyObj.h"
#include "client/world/effects/EffectInfo.h"
#include "client/world/effects/EffectLevel.h"
#include "client/world/effects/EffectMoveThis.h"
#include "client/world/effects/EffectRoot.h"
#include "client/world/effects/EffectRotation.h"
#include "client/world/effects/EffectTRHandler.h"
#include "client/world/effects/EffectTemplateGenerator.h"
#include "client/world/effects/LookAtCamera.h"
#include "client/world/effects/MoveGhostEffect.h"
#include "client/world/effects/NcAnimation.h"
#include "client/world/effects/NcBillboard.h"
#include "client/world/effects/NcCurveAnimation.h"
#include "client/world/effects/NcSpriteAnimation.h"
#include "client/world/effects/NcUvAnimation.h"
#include "client/world/effects/ObjectEffectManager.h"
#include "client/world/effects/OverrideMotionMove.h"
#include "client/world/effects/ParticleDelay.h"
#include "client/world/effects/ParticlePreView.h"
#include "client/world/effects/ParticleUtil.h"
#include "client/world/effects/SM_UVScroller.h"
#include "client/world/effects/SlowMotion.h"
#include "client/world/effects/SpringBoneSetting.h"
#include "engine/animation/Types.h"
#include "engine/particles/Types.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

// Types go in under their C++ names, while the nested enumeration gets a name of its own. A class
// added to this family is not registered until it has a line here.
void RegisterRootsAndTimers() {
    using Level = BindEffectRoot::Level;
    // The registered name differs from the C++ one, BindEffectRoot::Level, so a search for one
    // does not find the other. The table pairs text and value by hand: "LOWER" stands for
    // Level::LOWER, and an enumerator added to the enum has no text until it is added here.
    RegisterEnum<Level>("BindEffectLevel",
                        {{"LOWER", Level::LOWER}, {"MIDDLE", Level::MIDDLE}, {"HIGH", Level::HIGH}});
    RegisterHiddenType<EffectBehaviourBase>("EffectBehaviourBase");
    RegisterType<EffectRoot>("EffectRoot");
    RegisterType<BindEffectRoot>("BindEffectRoot");
    RegisterType<BindEffectCollector>("BindEffectCollector");
    RegisterType<EffectLevel>("EffectLevel");
    RegisterType<ObjectEffectManager>("ObjectEffectManager");
    RegisterType<EffectInfo>("EffectInfo");
    RegisterHiddenType<DelayedVisibilityEntry>("DelayedVisibilityEntry");
    RegisterType<DelayChange>("DelayChange");
    RegisterHiddenType<DelayedSwitch>("DelayedSwitch");
    RegisterType<DelayedActivate>("DelayedActivate");
    RegisterType<DelayedDeactivate>("DelayedDeactivate");
    RegisterType<DestroyObj>("DestroyObj");
    RegisterType<ParticleDelay>("ParticleDelay");
    RegisterType<EffectTRHandler>("EffectTRHandler");
    RegisterType<ParticleUtil>("ParticleUtil");
    RegisterType<ParticlePreView>("ParticlePreView");
    RegisterType<UIParticle>("UIParticle");
}

// This family brings no enumeration along, so the function is a flat list. EffectSpin is its one
// type that takes the hidden call.
void RegisterMotion() {
    RegisterType<EffectMoveThis>("EffectMoveThis");
    RegisterHiddenType<EffectSpin>("EffectSpin");
    RegisterType<EffectRotateThis>("EffectRotateThis");
    RegisterType<EffectRotateByVector>("EffectRotateByVector");
    RegisterType<EffectKeepRotate>("EffectKeepRotate");
    RegisterType<EffectRandomRotation>("EffectRandomRotation");
    RegisterType<LookAtCamera>("LookAtCamera");
    RegisterType<EffectTemplateGenerator>("EffectTemplateGenerator");
    RegisterType<ChangeParticleScale>("ChangeParticleScale");
}

// Hidden and plain registration are mixed here, chosen type by type: AnimationHelperInfo,
// AnimationHelperMove and SlowMotion take the hidden call, the others the plain one.
void RegisterCharacterEffects() {
    RegisterType<MoveGhostEffect>("MoveGhostEffect");
    RegisterHiddenType<AnimationHelperInfo>("AnimationHelperInfo");
    RegisterHiddenType<AnimationHelperMove>("AnimationHelperMove");
    RegisterType<AnimationHelper>("AnimationHelper");
    RegisterHiddenType<SlowMotion>("SlowMotion");
    RegisterType<TimeScaleCtrl>("TimeScaleCtrl");
    RegisterType<AnimatorScaleCtrl>("AnimatorScaleCtrl");
    RegisterType<OverrideMotionMove>("OverrideMotionMove");
    RegisterType<BoneArray>("BoneArray");
    RegisterType<SpringBoneSetting>("SpringBoneSetting");
}

// The enumerations go in first, then the classes that contain them. The aliases only shorten the
// tables, and the qualifiers keep equal words apart: ROTATION alone is an enumeration of
// NcBillboard, while APPLY_TYPE::ROTATION is one value of an enumeration of NcInfoCurve.
void RegisterReplayFamily() {
    using PLAYMODE = NcSpriteAnimation::PLAYMODE;
    using APPLY_TYPE = NcInfoCurve::APPLY_TYPE;
    using AXIS_TYPE = NcBillboard::AXIS_TYPE;
    using ROTATION = NcBillboard::ROTATION;
    using AXIS = NcBillboard::AXIS;
    RegisterEnum<PLAYMODE>("NcPlayMode", {{"DEFAULT", PLAYMODE::DEFAULT}, {"INVERSE", PLAYMODE::INVERSE}});
    RegisterEnum<APPLY_TYPE>("NcApplyType", {{"NONE", APPLY_TYPE::NONE},
                                             {"POSITION", APPLY_TYPE::POSITION},
                                             {"ROTATION", APPLY_TYPE::ROTATION},
                                             {"SCALE", APPLY_TYPE::SCALE},
                                             {"MATERIAL_COLOR", APPLY_TYPE::MATERIAL_COLOR},
                                             {"TEXTUREUV", APPLY_TYPE::TEXTUREUV},
                                             {"MESH_COLOR", APPLY_TYPE::MESH_COLOR}});
    // NcBillboard has two axis enumerations. This one tells the two directions of an axis apart,
    // so it has six values where NcRotationAxis below has three; the two cannot share a table.
    RegisterEnum<AXIS_TYPE>("NcFrontAxis", {{"AXIS_FORWARD", AXIS_TYPE::AXIS_FORWARD},
                                            {"AXIS_BACK", AXIS_TYPE::AXIS_BACK},
                                            {"AXIS_RIGHT", AXIS_TYPE::AXIS_RIGHT},
                                            {"AXIS_LEFT", AXIS_TYPE::AXIS_LEFT},
                                            {"AXIS_UP", AXIS_TYPE::AXIS_UP},
                                            {"AXIS_DOWN", AXIS_TYPE::AXIS_DOWN}});
    RegisterEnum<ROTATION>("NcRotationMode",
                           {{"NONE", ROTATION::NONE}, {"RND", ROTATION::RND}, {"ROTATE", ROTATION::ROTATE}});
    RegisterEnum<AXIS>("NcRotationAxis", {{"X", AXIS::X}, {"Y", AXIS::Y}, {"Z", AXIS::Z}});
    RegisterHiddenType<NcEffectBehaviour>("NcEffectBehaviour");
    RegisterHiddenType<NcEffectAniBehaviour>("NcEffectAniBehaviour");
    RegisterType<NcSpriteAnimation>("NcSpriteAnimation");
    RegisterType<NcUvAnimation>("NcUvAnimation");
    RegisterType<SM_UVScroller>("SM_UVScroller");
    RegisterType<NcAnimation>("NcAnimation");
    RegisterType<NcAnimatorAnimation>("NcAnimatorAnimation");
    RegisterHiddenType<NcInfoCurve>("NcInfoCurve");
    RegisterType<NcCurveAnimation>("NcCurveAnimation");
    RegisterType<NcBillboard>("NcBillboard");
}

}  // namespace

// The engine's animation and particle types go in before the client's own, so they are already
// known when the effect types are described. No flag records that this has run: each call goes
// through the whole list again.
void RegisterEffectTypes() {
    RegisterAnimationTypes();
    RegisterParticleTypes();
    RegisterRootsAndTimers();
    RegisterMotion();
    RegisterCharacterEffects();
    RegisterReplayFamily();
}

}  // namespace lumora
