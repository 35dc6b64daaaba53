#pragma once

#include <functional>
#include <string>

#include "engine/reflect/Ref.h"

namespace engine {
class Button;
class SceneObject;
class TextLabel;
}  // namespace engine

namespace lumora {

/// The modal dialog of the start and the update, with one or two buttons. It is a copy of the update screen's
/// child "AlertView"; without that screen it logs an error and shows nothing. Main thread only.
///
/// A dialog answers one press and is gone before its callback runs, so the callback may show the next one. It
/// stays up and keeps its callbacks when this object is dropped.
class AlertPanel {
public:
    using AlertEvent = std::function<void()>;

    static constexpr const char* templateName = "AlertView";

    AlertPanel();

    /// An empty `okText` is the usual "OK", and an empty `cancelText` leaves that button out. When the last
    /// dialog has been answered or destroyed, these build a new one.
    void Show(const std::string& content, const std::string& okText, AlertEvent okBack);
    void Show(const std::string& content, const std::string& okText, const std::string& cancelText,
              AlertEvent okBack, AlertEvent cancelBack);

    /// Whether the dialog is up.
    bool IsOpen() const { return static_cast<bool>(m_UITemplate); }
    /// Takes it down without a callback. Spelled as its callers know it.
    void Destory();

private:
    void Build();
    void SetUpButton(engine::Ref<engine::Button> button, float x, AlertEvent callBack) const;

    engine::Ref<engine::SceneObject> m_UITemplate;
    engine::Ref<engine::TextLabel> txtTitle;
    engine::Ref<engine::TextLabel> label;
    engine::Ref<engine::Button> okBtn;
    engine::Ref<engine::TextLabel> txtOKBtn;
    engine::Ref<engine::Button> cancelBtn;
    engine::Ref<engine::TextLabel> txtCancelBtn;
    bool wasBuilt = false;
};

}  // namespace lumora
