/*
 * Answers questions about touches, the pointer and what lies under it, and converts points between
 * screen, canvas and world. Hit tests go through EventSystem: some fill a local list, while
 * CheckClickObjChild2 and CheckRaycastAndChild reuse event data and lists held by ScriptUtils.
 * CheckClickObjChild2 needs ScriptUtils.Init first, and FollowTargetByUI waits until both cameras
 * are set. Coordinates go back to scripts as small tuples, vectors or strings.
 */
#include "client/core/script/facades/ScriptUtils.h"

#include "client/core/script/facades/RequireComponent.h"
#include "engine/base/Error.h"
#include "engine/base/Text.h"
#include "engine/device/Input.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/InstanceId.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/EventSystem.h"

namespace lumora {

using namespace engine;

namespace {

constexpr float FollowerDepth = 1;
// Upper limit for GetRaycastHitArray, so a wrong length from a script cannot ask for a huge
// allocation.
constexpr int MaxRayHits = 65536;

size_t HitsUnderPointer() {
    std::vector<Ref<SceneObject>> hits;
    EventSystem::HitTest(Input::PointerPosition(), hits);
    return hits.size();
}

Vec2 ScreenToCanvas(const Canvas& canvas, Vec2 screenPoint) {
    return RectTransform::Require(canvas.Owner())
        .ScreenToLocal(screenPoint, canvas.EventCamera())
        .value_or(Vec2());
}

}  // namespace

void ScriptUtils::DescribePointer(Builder& type) {
    type.StaticMethod("FollowTargetByUI", &FollowTargetByUI)
        .StaticMethod("ObjFollowMouse", &ObjFollowMouse)
        .StaticMethod("GetInputMousePosition", &GetInputMousePosition)
        .StaticMethod("GetScreenLocalPointToXYZ", &GetScreenLocalPointToXYZ)
        .StaticMethod("GetScreenLocalPoint", &GetScreenLocalPoint)
        .StaticMethod("CheckGUIRaycastObjectsCount", &CheckGUIRaycastObjectsCount)
        .StaticMethod("CheckGuiRaycastObjects", &CheckGuiRaycastObjects)
        .StaticMethod("CheckClickObjChild", &CheckClickObjChild)
        .StaticMethod("CheckClickObjChild2", &CheckClickObjChild2)
        .StaticMethod("CheckRaycastAndChild", &CheckRaycastAndChild)
        .StaticMethod("RectangleContainsScreenPoint", &RectangleContainsScreenPoint)
        .StaticMethod("RectangleContainsScreenPoint2", &RectangleContainsScreenPoint2)
        .StaticMethod("GetRaycastHitArray", &GetRaycastHitArray);
}

void ScriptUtils::FollowTargetByUI(Transform* follower, const Transform* target, float offsetX, float offsetY,
                                   float offsetZ) {
    // Tested before the arguments, so calls made while a camera is missing are ignored, even with
    // a null follower or target.
    if (!MainCamera || !UICamera) return;
    if (!follower || !target) throw Error("both the UI element and its target are needed");
    // The offset is added in world space before projection: a target at (2, 0, 5) with offset (0,
    // 1.5, 0) is projected from (2, 1.5, 5). The screen point is then turned into a world point of
    // the UI camera.
    const Vec3 onScreen =
        MainCamera->WorldToScreenPoint(target->Position() + Vec3(offsetX, offsetY, offsetZ));
    const Vec3 inUi = UICamera->ScreenToWorldPoint(onScreen);
    // The depth from the conversion is dropped for a fixed one, so the follower's depth does not
    // vary with the target's distance.
    follower->SetPosition({inUi.x, inUi.y, FollowerDepth});
}

void ScriptUtils::ObjFollowMouse(RectTransform& rect, const RectTransform& area, const PointerEvent& event) {
    // When the pointer has no point on the area's plane, the rectangle stays where it was.
    if (const auto point = area.ScreenToWorld(event.position, event.pressCamera)) rect.SetPosition(*point);
}

ScriptUtils::Xyz ScriptUtils::GetInputMousePosition() {
    // Reads touches alone, so a mouse without a touch ends here too. Callers should make sure a
    // finger is down.
    if (Input::Touches().empty()) throw Error("no finger touches the screen");
    const Vec2 position = Input::Touches().front().position;
    return {position.x, position.y, 0};
}

ScriptUtils::Xy ScriptUtils::GetScreenLocalPointToXYZ(const SceneObject* object, float x, float y,
                                                      float /*z*/) {
    // A null object or one without a canvas yields (0, 0). The z parameter is accepted but plays
    // no part.
    const Canvas* canvas = object ? object->FindComponent<Canvas>() : nullptr;
    const Vec2 local = canvas ? ScreenToCanvas(*canvas, {x, y}) : Vec2();
    return {local.x, local.y};
}

Vec2 ScriptUtils::GetScreenLocalPoint(const SceneObject& object, Vec2 screenPoint) {
    return ScreenToCanvas(RequireComponent<Canvas>(object), screenPoint);
}

bool ScriptUtils::CheckGUIRaycastObjectsCount(int count) {
    // Strictly more than count: two hits pass for 1 but not for 2. cmp_greater compares by value,
    // where a plain comparison would turn a count of -1 into a huge unsigned number.
    return std::cmp_greater(HitsUnderPointer(), count);
}

bool ScriptUtils::CheckGuiRaycastObjects() {
    // Needs a touch and at least two hits, since a single hit is not more than 1. Without a touch
    // no hit test is made.
    return !Input::Touches().empty() && CheckGUIRaycastObjectsCount(1);
}

bool ScriptUtils::CheckClickObjChild(const SceneObject& object) {
    const Ref<SceneObject> top = EventSystem::TopHit(Input::PointerPosition());
    // Looks at the topmost hit alone, so an unrelated element covering the object makes this
    // false.
    return top && top->IsWithin(object);
}

std::string ScriptUtils::CheckClickObjChild2(float x, float y) {
    if (!pointerEventData) throw Error("ScriptUtils.Init has not been called");
    pointerEventData->position = {x, y};
    EventSystem::HitTest(pointerEventData->position, raycastResult);

    std::vector<std::string> ids;
    // Instance ids keep the order of the hits: ids 12 and 40 give "12:40". No hits give an empty
    // string.
    for (const Ref<SceneObject>& hit : raycastResult) ids.push_back(std::to_string(InstanceIdOf(*hit)));
    return Join(ids, ":");
}

std::tuple<bool, Ref<SceneObject>> ScriptUtils::CheckRaycastAndChild(int count) {
    // The first touch takes precedence; the pointer position is the fallback when no finger is
    // down.
    m_EventData.position =
        Input::Touches().empty() ? Input::PointerPosition() : Input::Touches().front().position;
    EventSystem::HitTest(m_EventData.position, m_checkUIRayCastResultList);

    const auto& hits = m_checkUIRayCastResultList;
    if (!std::cmp_greater(hits.size(), count)) return {false, nullptr};
    // The empty case can be reached with a negative count: no hits is still more than -1, giving
    // true with a null object.
    return {true, hits.empty() ? nullptr : hits.front()};
}

bool ScriptUtils::RectangleContainsScreenPoint(const std::vector<Ref<SceneObject>>& objects) {
    const Vec2 pointer = Input::PointerPosition();
    // Stops at the first rectangle that contains the pointer, and an empty list gives false.
    // Entries are dereferenced, so none may be null.
    return std::ranges::any_of(objects, [&](const Ref<SceneObject>& object) {
        return RectangleContainsScreenPoint2(*object, pointer.x, pointer.y, 0);
    });
}

bool ScriptUtils::RectangleContainsScreenPoint2(const SceneObject& object, float x, float y, float /*z*/) {
    return RectTransform::Require(object).ContainsScreenPoint({x, y}, UICamera);
}

std::vector<std::shared_ptr<RaycastHit>> ScriptUtils::GetRaycastHitArray(int length) {
    if (length < 0 || length > MaxRayHits) throw Error("{} is not a length from 0 to {}", length, MaxRayHits);
    // The vector starts with null pointers, and generate then gives each slot a record of its own.
    // Length 3 yields three separate records and 0 an empty list. No ray is cast here.
    std::vector<std::shared_ptr<RaycastHit>> records(length);
    std::ranges::generate(records, [] { return std::make_shared<RaycastHit>(); });
    return records;
}

}  // namespace lumora
