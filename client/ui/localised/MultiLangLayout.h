#pragma once

#include <string>
#include <vector>

#include "client/core/util/SerializableDictionary.h"
#include "engine/device/SystemInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/TextLabel.h"

namespace lumora {

/// The overrides of one element, as pairs of texts such as "fontSize" and "20".
struct UIRecord {
    using Map = SerializableDictionary<std::string, std::string>;

    static void Describe(engine::TypeBuilder<UIRecord>& type);
    static void DescribePair(engine::TypeBuilder<Map::Pair>& type);

    std::vector<Map::Pair> _serializableData;

    /// A key that is repeated has its first place and its last value.
    Map Data() const;
    void SetData(const Map& data) { _serializableData.assign(data.begin(), data.end()); }
};

struct UIData {
    static void Describe(engine::TypeBuilder<UIData>& type);

    engine::Ref<engine::RectTransform> rectTransform;
    UIRecord Records;
    // Optional: where one is missing, the scripts and the overrides get that of the rectangle's object.
    engine::Ref<engine::Image> image;
    engine::Ref<engine::TextLabel> text;
    engine::Ref<engine::RawImage> rawImage;
};

struct MultiLangLayoutData {
    static void Describe(engine::TypeBuilder<MultiLangLayoutData>& type);

    engine::SystemLanguage Lang = engine::SystemLanguage::Chinese;
    std::vector<UIData> UIDatas;
};

/// Moves and resizes the elements of a screen for the current language, when it is created.
///
/// The keys are "sizeDelta" and "anchoredPosition" ("x,y"), "localScale" ("x,y,z"), "fontSize", "maxSize",
/// "minSize", "lineSpacing" and "bestFit" ("1"); others are ignored. A vector that does not parse is zero,
/// and a number that does not is logged and skipped.
class MultiLangLayout : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<MultiLangLayout>& type);

    engine::SystemLanguage CurrentLanguage = engine::SystemLanguage::Chinese;  ///< Only for `TestWrite`.
    bool IsEnableTest = false;  ///< Templates may carry it, like `lastLanguage`; nothing reads them.
    std::vector<MultiLangLayoutData> multiLangLayoutDatas;
    engine::SystemLanguage lastLanguage = engine::SystemLanguage::Chinese;
    /// With `IsWriteByLua`, this function gets each element, key and value and does the work.
    std::string LuaFunctionName = "UITool.WriteUIRecords2Layout";
    bool IsWriteByLua = false;

    /// Applies the sets of a language. The code "CN" means those of `ChineseSimplified`.
    void Write(const std::string& languageCode);
    void TestWrite() { Write(engine::NameOf(CurrentLanguage)); }

    /// Three numbers joined by commas, or two when not `isVector3`; zero for anything else.
    static engine::Vec3 StringToVector(const std::string& text, bool isVector3);

protected:
    void OnCreate() override;

private:
    void WriteElement(const UIData& element) const;
};

}  // namespace lumora
