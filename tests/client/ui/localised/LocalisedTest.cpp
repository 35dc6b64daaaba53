/*
 * Checks how text and layout follow the current language: one component fills a label from a
 * dictionary by key, another applies the stored records of one language to a label's transform and
 * format. Both act while they are being added, so the dictionary and language must be set before
 * that. These live in statics of Lang that outlast a test, so a case sets what it relies on.
 */
#include <gmock/gmock.h>

#include "client/core/i18n/Lang.h"
#include "client/ui/Types.h"
#include "client/ui/localised/MultiLangLayout.h"
#include "client/ui/localised/UILang.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ui/TestUi.h"

namespace lumora {
namespace {

using namespace engine;

class LocalisedTest : public testing::Test {
protected:
    LocalisedTest() {
        RegisterClientUiTypes();
        // The doubled backslash puts a backslash and an n into the entry as two characters; the
        // label must show a real line break in their place.
        Lang::uiDic = {{5, "Bag\\nItems"}, {6, "Chat"}};
    }

    LogCapture log;
    TestUi ui;
};

TEST_F(LocalisedTest, ALabelIsFilledOnceFromItsKey) {
    const struct {
        int key;
        LANG_UPDATE_STATE state;
        const char* shown;
    } labels[] = {{5, LANG_UPDATE_STATE::ENABLE_UPDATE, "Bag\nItems"},
                  {6, LANG_UPDATE_STATE::CREATE_UPDATE, "before"},
                  {0, LANG_UPDATE_STATE::ENABLE_UPDATE, "before"},
                  {-1, LANG_UPDATE_STATE::ENABLE_UPDATE, "before"}};
    const Ref<SceneObject> screen = ui.AddRect("Screen", {});
    std::vector<Ref<UILang>> fillers;
    for (const auto& [key, state, shown] : labels) {
        const Ref<TextLabel> label = ui.Place<TextLabel>({}, screen);
        label->SetText("before");
        fillers.push_back(label->Owner().AddComponent<UILang>([&](UILang& lang) {
            // Key 5 is filled at once, key 6 waits for UpdateLang because of its state, and keys 0
            // and -1 leave the placeholder text standing.
            lang.key = key;
            lang.updateState = state;
        }));
        EXPECT_EQ(label->Text(), shown) << "key " << key;
    }
    EXPECT_TRUE(fillers[0]->isUpdate);
    EXPECT_FALSE(fillers[2]->isUpdate);

    // With the entry changed, a second fill of the first label would show "Another", while the
    // waiting label gets its first fill here.
    Lang::uiDic[5] = "Another";
    const Ref<UIUpdateLang> all = screen->AddComponent<UIUpdateLang>();
    all->UpdateLang();
    EXPECT_EQ(fillers[0]->text->Text(), "Bag\nItems") << "filled once for the object's life";
    EXPECT_EQ(fillers[1]->text->Text(), "Chat");
    EXPECT_EQ(fillers[2]->text->Text(), "before");
}

TEST_F(LocalisedTest, ALayoutAppliesTheSetOfTheCurrentLanguageOnly) {
    Lang::CurrentLang = "CN";
    const Ref<TextLabel> title = ui.Place<TextLabel>({0, 0, 50, 50});
    const auto element = [&](std::vector<UIRecord::Map::Pair> pairs) {
        UIData data;
        data.rectTransform = title->GetRectTransform();
        data.Records._serializableData = std::move(pairs);
        return data;
    };
    title->Owner().AddComponent<MultiLangLayout>([&](MultiLangLayout& layout) {
        // "CN" has to pick the simplified set; a position of 99,99 would mean that the plain
        // Chinese one had been applied.
        layout.multiLangLayoutDatas = {
            {SystemLanguage::Chinese, {element({{"anchoredPosition", "99,99"}})}},
            {SystemLanguage::ChineseSimplified,
             {element({{"anchoredPosition", "12,-30"},
                       {"fontSize", "2x"},
                       {"lineSpacing", "1.5"},
                       {"localScale", "2,2,2"},
                       {"bestFit", "1"},
                       {"unknown", "7"}})}},
        };
    });
    EXPECT_EQ(title->GetRectTransform().AnchoredPosition(), Vec2(12, -30));
    EXPECT_EQ(title->GetTransform().LocalScale(), Vec3(2));
    EXPECT_EQ(title->Format().lineSpacing, 1.5f);
    EXPECT_TRUE(title->Format().bestFit);
    EXPECT_EQ(title->Format().fontSize, 14) << "a size that is no number is skipped";
    EXPECT_EQ(log.Count("is no number"), 1);

    // The flag asks for three parts: "1,2" is refused with it and gets z = 0 without it. Text that
    // cannot be read gives the zero vector.
    EXPECT_EQ(MultiLangLayout::StringToVector("12;-30", false), Vec3());
    EXPECT_EQ(MultiLangLayout::StringToVector("1,2", true), Vec3());
    EXPECT_EQ(MultiLangLayout::StringToVector("1,2", false), Vec3(1, 2, 0));
}

}  // namespace
}  // namespace lumora
