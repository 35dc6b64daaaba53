/*
 * Holds what the groups of script functions share: their registration, the start-up lookup of
 * cameras, shader and scaler, and the listing of cached assets as held. Registration passes one
 * builder through each group's function.
 */
#include "client/core/script/facades/ScriptUtils.h"

#include "client/core/script/facades/RequireComponent.h"
#include "engine/base/Error.h"
#include "engine/device/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/HeldAssets.h"
#include "engine/ui/ScreenScaler.h"

namespace lumora {

using namespace engine;

namespace {

/// A screen that is at most this wide for its height is matched by its width.
constexpr float NarrowAspect = 0.5f;

template <class T>
T& ComponentOfNamed(const char* objectName) {
    const auto object = SceneObject::Find(objectName);
    if (!object) throw Error("the scene has no object \"{}\"", objectName);
    return RequireComponent<T>(*object);
}

}  // namespace

void ScriptUtils::Describe(Builder& type) {
    type.StaticField("UICamera", &UICamera)
        .StaticField("MainCamera", &MainCamera)
        .StaticMethod("Init", &Init);
    DescribeFiles(type);
    DescribeUpdates(type);
    DescribeTexts(type);
    DescribeRequests(type);
    DescribeDiagnostics(type);
    DescribeTransforms(type);
    DescribeHierarchy(type);
    DescribeLayout(type);
    DescribeListeners(type);
    DescribeLooks(type);
    DescribePointer(type);
    DescribePipeline(type);
    DescribeImageEffects(type);
    DescribeModels(type);
    DescribeScene(type);
}

void ScriptUtils::Init() {
    // Both lookups can throw, so they come before the first assignment; a failed call leaves the
    // static fields as they were.
    Camera& uiCamera = ComponentOfNamed<Camera>("UI_Camera");
    ScreenScaler& scaler = ComponentOfNamed<ScreenScaler>("UI_Root");

    MainCamera = Camera::Main();
    UICamera = uiCamera;
    _objectAlphaShader = Shader::Find("Custom/Object_Alpha");
    pointerEventData.emplace();
    // 0 matches the width and 1 the height: 1080 by 2400 is 0.45 and gives 0, 1080 by 1920 is
    // 0.5625 and gives 1.
    scaler.match = Screen::Size().x / Screen::Size().y <= NarrowAspect ? 0 : 1;
}

void ScriptUtils::HoldAssets() {
    // Being a local static, it subscribes once however often this is called. The ids are read at
    // each listing, so assets that were set later are included.
    static const Subscription holding = ListingHeldAssets().Subscribe([](std::vector<ObjectId>* held) {
        held->insert(held->end(), {_grayMaterial.Id(), _myMaterial.Id(), _objectAlphaShader.Id()});
    });
}

}  // namespace lumora
