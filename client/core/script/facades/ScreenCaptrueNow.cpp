/*
 * Takes screenshots in a coroutine that saves one frame to a file and turns the following one into
 * a texture. The component only hosts the routine; the texture sits in a static field, where
 * scripts fetch or destroy it.
 */
#include "client/core/script/facades/ScreenCaptrueNow.h"

#include "engine/device/Application.h"
#include "engine/graphics/Graphics.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace lumora {

using namespace engine;

void ScreenCaptrueNow::Describe(TypeBuilder<ScreenCaptrueNow>& type) {
    type.StaticProperty("Instance", &Instance)
        .Method("CaptureScreenNow", &ScreenCaptrueNow::CaptureScreenNow)
        .Method("GetCaptureScreenRex2D", &ScreenCaptrueNow::GetCaptureScreenRex2D)
        .Method("DestroyRex2D", &ScreenCaptrueNow::DestroyRex2D);
}

Ref<ScreenCaptrueNow> ScreenCaptrueNow::Instance() {
    if (!_instance) _instance = SceneObject::New("ScreenCaptrueNow")->AddComponent<ScreenCaptrueNow>();
    return _instance;
}

void ScreenCaptrueNow::CaptureScreenNow(const std::string& fileName) {
    StartRoutine(Capture(fileName));
}

// The name is taken by value because the routine outlives the call that starts it, and a reference
// could dangle after the first wait.
Routine ScreenCaptrueNow::Capture(std::string fileName) {
    co_await EndOfFrame();
    Graphics::SaveScreen(std::filesystem::path(Application::PersistentDataPath()) / fileName);
    co_await NextFrame();
    co_await EndOfFrame();
    screenshotTexture = Create<Texture>(Graphics::CaptureScreen());
}

}  // namespace lumora
