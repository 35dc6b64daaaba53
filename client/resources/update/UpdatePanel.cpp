#include "client/resources/update/UpdatePanel.h"

#include "client/core/i18n/Lang.h"
#include "client/core/settings/SystemGlobalSetting.h"
#include "client/platform/ZazizoZirAgent.h"
#include "client/resources/update/LoadingPicture.h"
#include "client/resources/update/PanelParts.h"
#include "engine/assets/Resources.h"
#include "engine/base/Text.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/scene/Template.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/controls/Slider.h"

namespace lumora {

using namespace engine;
using namespace panel;

namespace {

enum StartUpText {
    FirstTip = 40,
    LastTip = 47,
    DefaultTip = 48,
    LocalVersionFormat = 49,
    ServerVersionFormat = 50,
    Unpacking = 51,
    TipNodeText = 54,
};

constexpr int LeastProgressShown = 5;
constexpr int MostDots = 4;
constexpr size_t PatchPart = 2;
/// These phones have a notch that their safe area does not tell of.
constexpr float HuaWeiNotch = 58;

std::string WithPatch(const std::string& version, const std::string& patch) {
    std::vector<std::string> parts = Split(version, '.');
    if (!patch.empty() && parts.size() > PatchPart) parts[PatchPart] = patch;
    return Join(parts, ".");
}

void ShowVersion(Ref<TextLabel> label, StartUpText format, const std::string& version) {
    if (!version.empty()) SetText(label, FillPlaceholders(Lang::Get(format), version));
}

}  // namespace

float TopOffset(const ScreenShape& screen) {
    if (!screen.isAndroid || screen.safeArea.y != 0) return screen.safeArea.y / 2;
    if (screen.size.y > screen.safeArea.height) return (screen.size.y - screen.safeArea.height) / 2;
    return screen.isHuaWei && screen.size.x < screen.size.y ? HuaWeiNotch : 0;
}

UpdatePanel::UpdatePanel() {
    if (const Ref<Template> source = Resources::Load<Template>(templateName)) {
        m_UITemplate = source->Instantiate();
        PutOnTop(*m_UITemplate, templateName);
        m_UITemplate->GetOrAddComponent<RectTransform>()->FillParent();
        TakeParts();
        MoveBelowNotch();
    } else {
        Log::Error("There is no built-in template \"{}\"", templateName);
    }

    SetShown(versionMaskGo, false);
    SetText(txtLoadTipGo, Lang::Get(TipNodeText));
    SetShown(loadTipGo, false);
    setProgress(0);
    for (int tip = FirstTip; tip <= LastTip; ++tip) tipList.push_back(Lang::Get(tip));
    SetText(tipLabel, tipList.front());
    if (const Ref<RawImage> image = picture ? picture->GetComponent<RawImage>() : nullptr) {
        image->StartRoutine(ShowLoadingPicture(image));
    }
}

void UpdatePanel::TakeParts() {
    const SceneObject& root = *m_UITemplate;
    m_progressBar = PartAt<Slider>(root, "progressSlider");
    bar = root.FindChild("progressSlider");
    picture = root.FindChild("Texture");
    maskGo = root.FindChild("loadMask");
    versionMaskGo = root.FindChild("versionMask");
    loadTipGo = root.FindChild("tipNode");
    label = PartAt<TextLabel>(root, "TextField");
    tipLabel = PartAt<TextLabel>(root, "tipLabel");
    txtLoadTipGo = PartAt<TextLabel>(root, "tipNode/Text");
    NowVersion = PartAt<TextLabel>(root, "versionMask/curVersionCodeLabel");
    NewVersion = PartAt<TextLabel>(root, "versionMask/newVersionCodeLabel");
    SetShown(root.FindChild("effectNode"), false);
}

void UpdatePanel::MoveBelowNotch() {
    const float offset =
        TopOffset({Screen::Size(), Screen::SafeArea(), Application::CurrentPlatform() == Platform::Android,
                   SystemGlobalSetting::IsHuaWei()});
    for (const char* path :
         {"versionMask", "versionMask/curVersionCodeLabel", "versionMask/newVersionCodeLabel"}) {
        const Ref<RectTransform> part = PartAt<RectTransform>(*m_UITemplate, path);
        if (part) part->SetAnchoredPosition(part->AnchoredPosition() - Vec2(0, offset));
    }
}

void UpdatePanel::InitView(bool b, const std::string& tips, const std::string& /*tips2*/, float deltatime) {
    const std::string shown = tips.empty() ? Lang::Get(DefaultTip) : tips;
    if (b) {
        UpdateTips(deltatime);
        SetText(label, shown);
    } else {
        SetText(tipLabel, shown);
        SetText(label, "");
    }
    SetText(txtLoadTipGo, Lang::Get(TipNodeText));
    SetShown(bar, b);
    SetShown(loadTipGo, b);
}

void UpdatePanel::setProgress(int progressValue) {
    if (std::exchange(m_progressValue, progressValue) == progressValue || !m_progressBar) return;
    m_progressBar->SetValue(static_cast<float>(std::max(progressValue, LeastProgressShown)) / 100);
}

void UpdatePanel::UpdateTips(float deltaTime) {
    if (!tipLabel) return;
    if (curTimer == 0) tipLabel->SetText(tipList[curIndex]);
    curTimer += deltaTime;
    if (curTimer < offsetTimer) return;
    curIndex = (curIndex + 1) % tipList.size();
    curTimer = 0;
}

void UpdatePanel::SetMaskGo(bool isShow) {
    SetShown(maskGo, isShow);
    SetShown(versionMaskGo, isShow);
}

void UpdatePanel::InitLocalVersion(const std::string& LocalVersion, const std::string& localSoVersion) {
    ShowVersion(NowVersion, LocalVersionFormat, WithPatch(LocalVersion, localSoVersion));
    ZazizoZirAgent::GetInstance().ReportClientEvent("load_local_ver");
}

void UpdatePanel::InitServerVersion(const std::string& ServerVersion, const std::string& serverSoVersion) {
    ShowVersion(NewVersion, ServerVersionFormat, WithPatch(ServerVersion, serverSoVersion));
    ZazizoZirAgent::GetInstance().ReportClientEvent("load_server_ver");
}

void UpdatePanel::InitVersion(const std::string& LocalVersion, const std::string& ServerVersion) {
    ShowVersion(NowVersion, LocalVersionFormat, LocalVersion);
    ShowVersion(NewVersion, ServerVersionFormat, ServerVersion);
}

void UpdatePanel::SetTipsAnimationOnZip(bool isTipAnimation, int curDeCompressPecent) {
    if (!isTipAnimation) return;
    std::string text = Lang::Get(Unpacking);
    if (curDeCompressPecent > 0) text += fmt::format("({}%)", curDeCompressPecent);
    ++aTemp;
    SetText(tipLabel, text.append(aTemp / totalTipOffset, '.'));
    if (aTemp > MostDots * totalTipOffset) aTemp = 0;
}

void UpdatePanel::InitEffectBg() {
    SetShown(picture, false);
}

void UpdatePanel::Destory() {
    DestroyIfAlive(m_UITemplate);
}

}  // namespace lumora
