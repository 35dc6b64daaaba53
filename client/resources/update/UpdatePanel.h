#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/reflect/Ref.h"

namespace engine {
class SceneObject;
class Slider;
class TextLabel;
}  // namespace engine

namespace lumora {

/// The screen that is up from the start until the scripts show their login view: the loading picture, a
/// progress bar, a status text, rotating tips and the versions. Main thread only.
///
/// It builds the built-in template "UpdatePanel" under the object "Top". That object outlives this one: it
/// goes with `Destory`, with its scene, or when it is destroyed by name. After that, and without the
/// template, nothing here shows anything.
class UpdatePanel {
public:
    /// Of the template, and of its instance.
    static constexpr const char* templateName = "UpdatePanel";

    UpdatePanel();

    /// With `b`, `tips` is the status text over the bar and the tip line rotates by `deltatime`. Without, it
    /// is the tip line and there is no bar. The empty text stands for the default tip; `tips2` is not shown.
    void InitView(bool b, const std::string& tips, const std::string& tips2, float deltatime);
    /// In per cent. The bar never shows less than 5.
    void setProgress(int progressValue);
    int ProgressValue() const { return m_progressValue; }
    void UpdateTips(float deltaTime);
    void SetMaskGo(bool isShow);

    /// These two show the version, unless it is empty, with the patch as its third part, and report the step.
    void InitLocalVersion(const std::string& LocalVersion, const std::string& localSoVersion);
    void InitServerVersion(const std::string& ServerVersion, const std::string& serverSoVersion);
    void InitVersion(const std::string& LocalVersion, const std::string& ServerVersion);

    /// One frame of the unpacking text with its growing dots.
    void SetTipsAnimationOnZip(bool isTipAnimation, int curDeCompressPecent);
    /// Hides the loading picture.
    void InitEffectBg();
    /// Spelled as its callers know it.
    void Destory();

private:
    static constexpr float offsetTimer = 2;    ///< Seconds for each tip.
    static constexpr int totalTipOffset = 30;  ///< Frames for each dot.

    void TakeParts();
    void MoveBelowNotch();

    engine::Ref<engine::SceneObject> m_UITemplate;
    engine::Ref<engine::Slider> m_progressBar;
    engine::Ref<engine::SceneObject> bar;
    engine::Ref<engine::SceneObject> picture;
    engine::Ref<engine::SceneObject> maskGo;
    engine::Ref<engine::SceneObject> versionMaskGo;
    engine::Ref<engine::SceneObject> loadTipGo;
    engine::Ref<engine::TextLabel> label;
    engine::Ref<engine::TextLabel> tipLabel;
    engine::Ref<engine::TextLabel> txtLoadTipGo;
    engine::Ref<engine::TextLabel> NowVersion;
    engine::Ref<engine::TextLabel> NewVersion;

    int m_progressValue = -1;
    std::vector<std::string> tipList;
    float curTimer = 0;
    size_t curIndex = 0;
    int aTemp = 0;  ///< Frames of the unpacking dots.
};

/// What the update screen needs to know of a device to keep its version labels clear of a notch.
struct ScreenShape {
    engine::Vec2 size;
    engine::Rect safeArea;
    bool isAndroid = false;
    bool isHuaWei = false;
};

/// How far down the version labels go.
float TopOffset(const ScreenShape& screen);

}  // namespace lumora
