#pragma once

#include <memory>
#include <optional>

#include "client/ui/emoji/EmojiMarkup.h"
#include "engine/base/Signal.h"
#include "engine/reflect/ScriptFunction.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/events/PointerEvent.h"

namespace lumora {

/// Raised with the link's target, the clicked point in the world and the link's text. Labels may share one.
struct HrefClickEvent : engine::Signal<const std::string&, engine::Vec3, const std::string&> {
    static void Describe(engine::TypeBuilder<HrefClickEvent>& type);
};

/// The chat label. Besides rich text it shows `{smile}` as a picture from the table in
/// `AssetBundleManager::Emoji`, `<url=target>text</url>` as a link and `<u>text</u>` underlined. Its material
/// must draw from the emoji atlas where the second texture coordinates are not zero. An unknown token shows
/// as
/// "{{{".
class EmojiText : public engine::TextLabel {
public:
    static void Describe(engine::TypeBuilder<EmojiText>& type);

    std::shared_ptr<HrefClickEvent> onHrefClick = std::make_shared<HrefClickEvent>();

    void SetText(const std::string& value) override;
    float PreferredWidth() override { return WidthOf(Placeholders().text); }
    float PreferredHeight() override { return HeightOf(Placeholders().text); }

    bool UnderLine() const { return underLine; }
    void SetUnderLine(bool value) { ChangeMesh(underLine, value); }

    /// Adds a listener to `onHrefClick`, and has the clicks on `listenerObject` tested against the links.
    void SetOnHrefClick(engine::ScriptFunction function, engine::SceneObject& listenerObject);

    /// As of the last time that the mesh was built.
    const MarkupMeaning& Meaning() const { return meaning; }

protected:
    void PopulateMesh(engine::UiMesh& mesh) override;
    void OnDestroy() override { onHrefClick.reset(); }

private:
    struct LaidOutText {
        std::string text;
        size_t glyphsWithoutTags = 0;
    };

    /// What `meaning` depends on, apart from the text.
    struct Reading {
        bool tagsAreGlyphs = false;
        bool showsEmojis = false;

        bool operator==(const Reading&) const = default;
    };

    /// Made from the first table that a label finds, and kept for the life of the process.
    static inline std::optional<EmojisByKey> EmojiIndex;
    static void GetEmojiAssetInfo();

    const LaidOutText& Placeholders();
    void ReadMarkup(size_t glyphCount);
    void AddUnderlines(engine::UiMesh& mesh, const engine::TextSettings& settings) const;
    void SetOnPointerClick(const engine::PointerEvent& event);

    bool underLine = true;
    std::optional<LaidOutText> placeholders;
    std::optional<Reading> reading;
    MarkupMeaning meaning;
};

}  // namespace lumora
