/*
 * Describes an item's fields for storage and scripts, and keeps a pose of its target: position,
 * rotation and scale, all relative to the parent. RecordPose overwrites the kept pose, FillInPose
 * completes one that is missing, and RestorePose puts it back on the target. The last two do
 * nothing without a target.
 */
#include "client/ui/tweens/TweenItem.h"

#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

void TweenItem::Describe(TypeBuilder<TweenItem>& type) {
    // The handle at the end is open to scripts but not stored, unlike the other fields, since it
    // belongs to a running tween and not to the description.
    type.Constructor<>()
        .Field("initPos", &TweenItem::initPos, Stored | Scripted)
        .Field("initRotation", &TweenItem::initRotation, Stored | Scripted)
        .Field("initScale", &TweenItem::initScale, Stored | Scripted)
        .Field("_nGroup", &TweenItem::_nGroup, Stored | Scripted)
        .Field("_target", &TweenItem::_target, Stored | Scripted)
        .Field("_animType", &TweenItem::_animType, Stored | Scripted)
        .Field("_fTime", &TweenItem::_fTime, Stored | Scripted)
        .Field("_fDelay", &TweenItem::_fDelay, Stored | Scripted)
        .Field("_fInterval", &TweenItem::_fInterval, Stored | Scripted)
        .Field("_bMoveOnTweening", &TweenItem::_bMoveOnTweening, Stored | Scripted)
        .Field("_tweenKind", &TweenItem::_tweenKind, Stored | Scripted)
        .Field("_vtMode", &TweenItem::_vtMode, Stored | Scripted)
        .Field("_vtFromValue", &TweenItem::_vtFromValue, Stored | Scripted)
        .Field("_vtValue", &TweenItem::_vtValue, Stored | Scripted)
        .Field("_clrFromValue", &TweenItem::_clrFromValue, Stored | Scripted)
        .Field("_clrValue", &TweenItem::_clrValue, Stored | Scripted)
        .Field("_fFromValue", &TweenItem::_fFromValue, Stored | Scripted)
        .Field("_fValue", &TweenItem::_fValue, Stored | Scripted)
        .Field("_mode_move", &TweenItem::_mode_move, Stored | Scripted)
        .Field("_mode_alpha", &TweenItem::_mode_alpha, Stored | Scripted)
        .Field("_mode_scale", &TweenItem::_mode_scale, Stored | Scripted)
        .Field("_mode_rotate", &TweenItem::_mode_rotate, Stored | Scripted)
        .Field("_mode_color", &TweenItem::_mode_color, Stored | Scripted)
        .Field("_mode_Clip", &TweenItem::_mode_Clip, Stored | Scripted)
        .Field("_loopKind", &TweenItem::_loopKind, Stored | Scripted)
        .Field("_tweenHandle", &TweenItem::_tweenHandle, Scripted);
}

// The target must be set, as it is dereferenced without a test. Whatever pose was kept before is
// lost.
void TweenItem::RecordPose() {
    const Transform& transform = _target->GetTransform();
    initPos = transform.LocalPosition();
    initRotation = transform.LocalRotation();
    initScale = transform.LocalScale();
}

// A zero vector counts as not filled in. If HasPose is false with an initPos of (0, 0, 0) and an
// initScale of (2, 2, 2), the position is taken from the target and the scale stays. The rotation
// has no such test and is always taken.
void TweenItem::FillInPose() {
    if (!_target || HasPose()) return;
    const Transform& transform = _target->GetTransform();
    if (initPos == Vec3()) initPos = transform.LocalPosition();
    initRotation = transform.LocalRotation();
    if (initScale == Vec3()) initScale = transform.LocalScale();
}

void TweenItem::RestorePose() const {
    // Without a kept pose the fields may still be zero, and writing a zero scale would make the
    // object vanish.
    if (!_target || !HasPose()) return;
    Transform& transform = _target->GetTransform();
    transform.SetLocalPosition(initPos);
    transform.SetLocalRotation(initRotation);
    transform.SetLocalScale(initScale);
}

}  // namespace lumora
