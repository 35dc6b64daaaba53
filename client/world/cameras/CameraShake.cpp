/*
 * Shakes an object by easing its local position to a random point and back to its place of rest
 * until the time is up. StartShake records that place and picks the first point, then a routine
 * calls Step once a frame. Step flips isStart at the far point and asks UpdateShake for a new one
 * on return. Both read positionShot unchecked, so it must be set first.
 */
#include "client/world/cameras/CameraShake.h"

#include "engine/base/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace lumora {
namespace {

constexpr float TurningDistance = 0.1f;

}  // namespace

void CameraShake::Describe(TypeBuilder<CameraShake>& type) {
    type.Field("time", &CameraShake::time, Stored | Scripted)
        .Field("deltaX", &CameraShake::deltaX, Stored | Scripted)
        .Field("deltaY", &CameraShake::deltaY, Stored | Scripted)
        .Field("deltaZ", &CameraShake::deltaZ, Stored | Scripted)
        .Field("frameSpeed", &CameraShake::frameSpeed, Stored | Scripted)
        .Field("isShake", &CameraShake::isShake, Stored | Scripted)
        .Field("isStart", &CameraShake::isStart, Stored | Scripted)
        .Method("StartShake", &CameraShake::StartShake)
        .Method("StopShake", &CameraShake::StopShake)
        .Method("OnDestroy", &CameraShake::OnDestroy);
}

void CameraShake::StartShake(float seconds, float widthX, float widthY, float widthZ, float sharePerFrame) {
    deltaX = widthX;
    deltaY = widthY;
    deltaZ = widthZ;
    frameSpeed = sharePerFrame;
    // During a shake the object is off its place, so the old rest is kept; reading it anew would
    // let overlapping shakes shift the object for good.
    if (time <= 0 || !positionShot) positionShot = GetTransform().LocalPosition();
    time = seconds;
    UpdateShake();
    shakeRoutine = StartRoutine(Shake());
}

void CameraShake::StopShake() {
    isShake = false;
    if (positionShot) GetTransform().SetLocalPosition(*positionShot);
}

void CameraShake::OnDestroy() {
    StopShake();
    shakeRoutine.Stop();
}

Routine CameraShake::Shake() {
    while (time > 0) {
        time -= Time::Delta();
        Step();
        co_await NextFrame();
    }
    StopShake();
}

void CameraShake::Step() {
    const Vec3 before = GetTransform().LocalPosition();
    // With a frameSpeed of 0.5, a point 1 unit away is next 0.5, 0.25, 0.125 and 0.0625 away. The
    // pace follows the frame rate, and TurningDistance ends a leg that would only creep closer.
    const Vec3 after = Lerp(before, isStart ? *positionShot : rangePos, frameSpeed);
    GetTransform().SetLocalPosition(after);
    if (!isStart) {
        isStart = glm::distance(before, rangePos) <= TurningDistance;
    } else if (glm::distance(after, *positionShot) <= TurningDistance) {
        UpdateShake();
    }
}

void CameraShake::UpdateShake() {
    isStart = false;
    Random& random = Random::Shared();
    const Vec3 offset{random.Range(-deltaX, deltaX), random.Range(-deltaY, deltaY),
                      random.Range(-deltaZ, deltaZ)};
    // Range spans twice the width, hence the half: a deltaX of 2 draws from -2 to 2 and gives -1
    // to 1.
    rangePos = *positionShot + offset / 2.0f;
}

}  // namespace lumora
