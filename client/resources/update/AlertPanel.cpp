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

    txtTitle = PartAt<TextLabel>(*m_UITemplate, "Panel/Title/Text");
    label = PartAt<TextLabel>(*m_UITemplate, "Panel/Content/Text");
    okBtn = PartAt<Button>(*m_UITemplate, "Panel/btnOK");
    txtOKBtn = PartAt<TextLabel>(*m_UITemplate, "Panel/btnOK/Label");
    cancelBtn = PartAt<Button>(*m_UITemplate, "Panel/btnCancel");
    txtCancelBtn = PartAt<TextLabel>(*m_UITemplate, "Panel/btnCancel/Label");
    SetUpButton(okBtn, 0, nullptr);
    if (cancelBtn) cancelBtn->Owner().SetActive(false);
}

void AlertPanel::Show(const std::string& content, const std::string& okText, AlertEvent okBack) {
    Show(content, okText, "", std::move(okBack), nullptr);
}

void AlertPanel::Show(const std::string& content, const std::string& okText, const std::string& cancelText,
                      AlertEvent okBack, AlertEvent cancelBack) {
    if (wasBuilt && !IsOpen()) Build();
    SetText(txtTitle, Lang::Get(TitleText));
    SetText(label, content);
    SetText(txtOKBtn, okText.empty() ? Lang::Get(OkText) : okText);
    SetText(txtCancelBtn, cancelText);

    const bool hasCancel = !cancelText.empty();
    SetUpButton(okBtn, hasCancel ? PairedButtonX : 0, std::move(okBack));
    if (hasCancel) {
        SetUpButton(cancelBtn, -PairedButtonX, std::move(cancelBack));
    } else if (cancelBtn) {
        cancelBtn->Owner().SetActive(false);
    }
}

void AlertPanel::SetUpButton(Ref<Button> button, float x, AlertEvent callBack) const {
    if (!button) return;
    button->Owner().SetActive(true);
    button->GetTransform().SetLocalPosition({x, ButtonRowY, 0});
    button->onClick.Clear();
    button->onClick.Connect([dialog = m_UITemplate, callBack = std::move(callBack)] {
        DestroyIfAlive(dialog);
        if (callBack) callBack();
    });
}

void AlertPanel::Destory() {
    DestroyIfAlive(m_UITemplate);
}

}  // namespace lumora
