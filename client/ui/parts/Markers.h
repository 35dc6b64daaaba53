#pragma once

#include <vector>

#include "engine/ui/TextLabel.h"

/// Components that do nothing in the client. Authoring tools put them on templates and look for them there.
namespace lumora {

struct QuickSelectUI : engine::Component {
    static void Describe(engine::TypeBuilder<QuickSelectUI>&) {}
};

struct UITemplate : engine::Component {
    static void Describe(engine::TypeBuilder<UITemplate>&) {}
};

struct UITitle : engine::Component {
    static void Describe(engine::TypeBuilder<UITitle>& type);

    int type = 1;
};

struct MaskBg : engine::Component {
    static void Describe(engine::TypeBuilder<MaskBg>& type);

    bool flag = true;
};

/// Names assets that are to be loaded and kept with the template.
struct RelevanceAssetsScript : engine::Component {
    static void Describe(engine::TypeBuilder<RelevanceAssetsScript>& type);

    std::vector<engine::Ref<engine::Asset>> assets;
};

struct TextAlignLayout : engine::TextLabel {
    static void Describe(engine::TypeBuilder<TextAlignLayout>& type);
};

}  // namespace lumora
