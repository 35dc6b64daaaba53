#include "client/resources/update/AlertPanel.h"

#include "client/core/i18n/Lang.h"
#include "client/resources/update/PanelParts.h"
#include "client/resources/update/UpdatePanel.h"
#include "engine/ui/controls/Button.h"

namespace lumora {

using namespace engine;
using namespace panel;

namespace {

enum StartUpText { OkText = 3, TitleText = 53 };

constexpr const char* OkButton = "Panel/btnOK";
constexpr const char* CancelButton = "Panel/btnCancel";
constexpr float ButtonRowY = -150;
constexpr float PairedButtonX = 137;

}  // namespace

AlertPanel::AlertPanel() {
    Build();
}

void AlertPanel::Build() {
    const Ref<SceneObject> screen = SceneObject::Find(UpdatePanel::templateName);
    const Ref<SceneObject> source = screen ? screen->FindChild(templateName) : nullptr;
    if (!source) return Log::Error("未找到对应的弹窗");
    Log::Info("find到对应的弹窗");

    wasBuilt = true;
    m_UITemplate = source->Clone();
    m_UITemplate->KeepAcrossScenes();
    PutOnTop(*m_UITemplate, templateName);
    m_UITemplate->SetActive(true);
    SetShown(m_UITemplate->FindChild(CancelButton), false);
    SetShown(m_UITemplate->FindChild(OkButton), true);
}

void AlertPanel::Show(const std::string& content, const std::string& okText, AlertEvent okBack) {
    Show(content, okText, "", std::move(okBack), nullptr);
}

void AlertPanel::Show(const std::string& content, const std::string& okText, const std::string& cancelText,
                      AlertEvent ok, AlertEvent cancel) {
    if (wasBuilt && !IsOpen()) Build();
    if (!IsOpen()) return;
    SetText(PartAt<TextLabel>(*m_UITemplate, "Panel/Title/Text"), Lang::Get(TitleText));
    SetText(PartAt<TextLabel>(*m_UITemplate, "Panel/Content/Text"), content);

    const bool hasCancel = !cancelText.empty();
    SetUpButton(OkButton, okText.empty() ? Lang::Get(OkText) : okText, hasCancel ? PairedButtonX : 0,
                std::move(ok));
    SetShown(m_UITemplate->FindChild(CancelButton), hasCancel);
    if (hasCancel) SetUpButton(CancelButton, cancelText, -PairedButtonX, std::move(cancel));
}

void AlertPanel::SetUpButton(const std::string& path, const std::string& text, float x,
                             AlertEvent callback) const {
    const Ref<Button> button = PartAt<Button>(*m_UITemplate, path);
    if (!button) return;
    SetText(PartAt<TextLabel>(button->Owner(), "Label"), text);
    button->GetTransform().SetLocalPosition({x, ButtonRowY, 0});
    button->onClick.Clear();
    button->onClick.Connect([dialog = m_UITemplate, callback = std::move(callback)] {
        DestroyIfAlive(dialog);
        if (callback) callback();
    });
}

void AlertPanel::Destory() {
    DestroyIfAlive(m_UITemplate);
}

}  // namespace lumora
