#pragma once

#include <vector>

#include "engine/ui/TextLabel.h"

namespace lumora {

enum class LANG_UPDATE_STATE {
    NO_UPDATE,
    CREATE_UPDATE,  ///< Like the first, it waits for `UpdateLang`.
    ENABLE_UPDATE,  ///< Fills the label when it is enabled.
};

/// Fills the label of its object with a UI text of the current language, once in the object's life.
class UILang : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UILang>& type);

    bool isUpdate = false;  ///< The label has been filled.
    LANG_UPDATE_STATE updateState = LANG_UPDATE_STATE::CREATE_UPDATE;
    engine::Ref<engine::TextLabel> text;
    engine::Ref<engine::DistanceFieldLabel> tmp;
    int key = -1;  ///< Keys begin at 1.

    /// A backslash and an "n" in the text become a line feed.
    void UpdateLang();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    engine::Ref<engine::TextLabel> FindBitmapLabel() const;
};

/// Fills the `UILang` labels that were below it when it was created, inactive ones included.
class UIUpdateLang : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UIUpdateLang>& type);

    std::vector<engine::Ref<UILang>> langList;
    int key = -1;  ///< Templates may carry it; nothing reads it.

    void UpdateLang();

protected:
    void OnCreate() override;
};

}  // namespace lumora
