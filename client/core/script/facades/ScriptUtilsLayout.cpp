#include "client/core/script/facades/ScriptUtils.h"

#include "client/core/script/facades/RequireComponent.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/controls/ScrollArea.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LinearLayoutGroup.h"

namespace lumora {

using namespace engine;

namespace {

enum ChangeFlag { ChangeY = 1, ChangeX = 2, ChangeBoth = 3 };
enum AxisIndex { AlongX, AlongY };

Vec2 Changed(Vec2 current, Vec2 given, int changeFlag) {
    switch (changeFlag) {
        case ChangeY: return {current.x, given.y};
        case ChangeX: return {given.x, current.y};
        case ChangeBoth: return given;
        default: return current;
    }
}

void ScrollTo(ScrollArea& area, AxisIndex axis, float position) {
    area.StopMovement();
    area.SetNormalizedAlong(axis, position);
}

template <class T>
void EnableIfPresent(const SceneObject& object, bool enable) {
    if (T* component = object.FindComponent<T>()) component->SetEnabled(enable);
}

}  // namespace

void ScriptUtils::DescribeLayout(Builder& type) {
    type.StaticMethod("SetSizeDelta", &SetSizeDelta)
        .StaticMethod("SetAnchorPosition", &SetAnchorPosition)
        .StaticMethod("SetRectTrSize", &SetRectTrSize)
        .StaticMethod("SetRectTrAnchor", &SetRectTrAnchor)
        .StaticMethod("SetRectTransfromPivot", &SetRectTransfromPivot)
        .StaticMethod("GetRectTrSize", &GetRectTrSize)
        .StaticMethod("SetAnchoredPos", &SetAnchoredPos)
        .StaticMethod("SetAnchoredPosByFlag", &SetAnchoredPosByFlag)
        .StaticMethod("AddAnchorPositionX", &AddAnchorPositionX)
        .StaticMethod("GetAnchoredPos", &GetAnchoredPos)
        .StaticMethod("SetPos", &SetPos)
        .StaticMethod("SetRectTrOffset", &SetRectTrOffset)
        .StaticMethod("GetWorldCornerToString", &GetWorldCornerToString)
        .StaticMethod("GetRectTrPreferredSizeImmediate", &GetRectTrPreferredSizeImmediate)
        .StaticMethod("ForceRebuildLayoutImmediate", &ForceRebuildLayoutImmediate)
        .StaticMethod("UpdateContentFitter", &UpdateContentFitter)
        .StaticMethod("SetLayoutGroupPadding", &SetLayoutGroupPadding)
        .StaticMethod("SetLayoutGroupChildAlignment", &SetLayoutGroupChildAlignment)
        .StaticMethod("SetTextAlignment", &SetTextAlignment)
        .StaticMethod("SetTextHorAndVerOverflow", &SetTextHorAndVerOverflow)
        .StaticMethod("ScrollVerticalNormalizedPosition", &ScrollVerticalNormalizedPosition)
        .StaticMethod("ScrollHorizontalNormalizedPosition", &ScrollHorizontalNormalizedPosition)
        .StaticMethod("GetScrollVerticalNormalizedPosition", &GetScrollVerticalNormalizedPosition)
        .StaticMethod("SetScrollViewState", &SetScrollViewState);
}

void ScriptUtils::SetSizeDelta(RectTransform& rect, float x, float y, int changeFlag) {
    rect.SetSizeDelta(Changed(rect.SizeDelta(), {x, y}, changeFlag));
}

void ScriptUtils::SetAnchorPosition(SceneObject& object, float x, float y, int changeFlag) {
    if (RectTransform* rect = RectTransform::Of(object)) {
        rect->SetAnchoredPosition(Changed(rect->AnchoredPosition(), {x, y}, changeFlag));
    }
}

void ScriptUtils::SetRectTrSize(SceneObject& object, float width, float height) {
    if (RectTransform* rect = RectTransform::Of(object)) rect->SetSizeDelta({width, height});
}

void ScriptUtils::SetRectTrAnchor(SceneObject& object, float minX, float minY, float maxX, float maxY) {
    if (RectTransform* rect = RectTransform::Of(object)) rect->SetAnchors({minX, minY}, {maxX, maxY});
}

void ScriptUtils::SetRectTransfromPivot(SceneObject& object, float x, float y) {
    if (RectTransform* rect = RectTransform::Of(object)) rect->SetPivot({x, y});
}

ScriptUtils::Xy ScriptUtils::GetRectTrSize(const SceneObject& object) {
    const Vec2 size = RectTransform::Require(object).Size();
    return {size.x, size.y};
}

void ScriptUtils::SetAnchoredPos(SceneObject& object, int x, int y) {
    RectTransform::Require(object).SetAnchoredPosition(Vec2(x, y));
}

void ScriptUtils::SetAnchoredPosByFlag(SceneObject& object, int x, int y, int axis) {
    RectTransform& rect = RectTransform::Require(object);
    if (axis != AlongX && axis != AlongY) return;
    rect.SetAnchoredPosition(
        Changed(rect.AnchoredPosition(), Vec2(x, y), axis == AlongX ? ChangeX : ChangeY));
}

void ScriptUtils::AddAnchorPositionX(SceneObject& object, float dx) {
    RectTransform& rect = RectTransform::Require(object);
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(dx, 0));
}

Vec2 ScriptUtils::GetAnchoredPos(const SceneObject& object) {
    return RectTransform::Require(object).AnchoredPosition();
}

void ScriptUtils::SetPos(SceneObject& object, int x, int y) {
    RectTransform::Require(object).SetLocalPosition(Vec3(x, y, 0));
}

void ScriptUtils::SetRectTrOffset(SceneObject& object, int left, int bottom, int right, int top) {
    RectTransform::Require(object).SetOffsets(Vec2(left, bottom), Vec2(right, top));
}

std::string ScriptUtils::GetWorldCornerToString(const RectTransform& rect) {
    const auto [lowerLeft, upperLeft, upperRight, lowerRight] = rect.WorldCorners();
    return Join({FormatFloat(lowerLeft.x), FormatFloat(lowerLeft.y), FormatFloat(upperRight.x),
                 FormatFloat(upperRight.y)},
                ":");
}

std::string ScriptUtils::GetRectTrPreferredSizeImmediate(RectTransform& rect) {
    Layout::RebuildNow(rect);
    const Vec2 size = Layout::PreferredSize(rect);
    return Join({FormatFloat(size.x), FormatFloat(size.y)}, ",");
}

void ScriptUtils::ForceRebuildLayoutImmediate(RectTransform& rect) {
    Layout::RebuildNow(rect);
}

void ScriptUtils::UpdateContentFitter(SceneObject& object) {
    Layout::RebuildNow(RectTransform::Require(object));
}

void ScriptUtils::SetLayoutGroupPadding(SceneObject& object, float left, float right, float top,
                                        float bottom) {
    RequireComponent<LinearLayoutGroup>(object).SetPadding({left, right, top, bottom});
}

void ScriptUtils::SetLayoutGroupChildAlignment(SceneObject& object, Alignment alignment) {
    RequireComponent<LinearLayoutGroup>(object).SetChildAlignment(alignment);
}

void ScriptUtils::SetTextAlignment(TextLabel& label, Alignment alignment) {
    label.SetAlignment(alignment);
}

void ScriptUtils::SetTextHorAndVerOverflow(TextLabel& label, HorizontalOverflow horizontal,
                                           VerticalOverflow vertical) {
    label.SetHorizontalOverflow(horizontal);
    label.SetVerticalOverflow(vertical);
}

void ScriptUtils::ScrollVerticalNormalizedPosition(ScrollArea& area, float position) {
    ScrollTo(area, AlongY, position);
}

void ScriptUtils::ScrollHorizontalNormalizedPosition(ScrollArea& area, float position) {
    ScrollTo(area, AlongX, position);
}

float ScriptUtils::GetScrollVerticalNormalizedPosition(const ScrollArea& area) {
    return area.NormalizedPosition().y;
}

void ScriptUtils::SetScrollViewState(SceneObject& object, bool scrolls) {
    EnableIfPresent<ScrollArea>(object, scrolls);
    EnableIfPresent<Mask>(object, scrolls);
    EnableIfPresent<ContentSizeFitter>(object, !scrolls);
}

}  // namespace lumora
