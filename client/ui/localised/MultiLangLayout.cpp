/*
 * Applies layout values that are stored as text for each language to the elements of a user
 * interface. On creation, `Write` picks the sets whose language matches the current one and passes
 * their elements to `WriteElement`. That goes through the key and value pairs of an element and
 * either hands each to a Lua function or writes it to the rectangle and the label itself. The
 * `Describe` functions register the fields and methods under the names that stored data and
 * scripts use.
 */
#include "client/ui/localised/MultiLangLayout.h"

#include "client/core/i18n/Lang.h"
#include "client/core/script/LuaClient.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

// Prefers the component held in the element, and otherwise looks it up on the object of
// `rectTransform`. The result of a lookup is not kept, so it is repeated at the next call. Without
// a `rectTransform` the result is null unless a component is held.
template <class T, Ref<T> UIData::* Cached>
Ref<T> ComponentOf(const UIData& element) {
    if (element.*Cached || !element.rectTransform) return element.*Cached;
    return element.rectTransform->Owner().GetComponent<T>();
}

template <class T, Ref<T> UIData::* Cached>
void DescribeComponent(TypeBuilder<UIData>& type, std::string_view name) {
    // Scripts and stored data set the member itself, while reading goes through `ComponentOf` and
    // its lookup.
    const auto cache = [](UIData& element, Ref<T> component) { element.*Cached = component; };
    type.Property(name, &ComponentOf<T, Cached>, cache, Stored | Scripted);
}

// Keys that match none of the names are passed over, which lets `WriteElement` offer every record
// to this function and to `WriteLabel`.
void WriteRectangle(RectTransform& place, const std::string& key, const std::string& value) {
    const auto vector = [&](bool isVector3) { return MultiLangLayout::StringToVector(value, isVector3); };
    if (key == "sizeDelta") place.SetSizeDelta(vector(false));
    if (key == "anchoredPosition") place.SetAnchoredPosition(vector(false));
    if (key == "localScale") place.SetLocalScale(vector(true));
}

void WriteLabel(TextLabel& label, const std::string& key, const std::string& value) {
    // A value that does not parse is logged with the path of the label, which then keeps its
    // present setting.
    const auto setNumber = [&](auto setter, auto number) {
        if (number) return (label.*setter)(*number);
        Log::Error("{}: the {} \"{}\" is no number", label.Owner().Path(), key, value);
    };
    if (key == "fontSize") setNumber(&TextLabel::SetFontSize, ParseInt(value));
    if (key == "maxSize") setNumber(&TextLabel::SetMaxSize, ParseInt(value));
    if (key == "minSize") setNumber(&TextLabel::SetMinSize, ParseInt(value));
    if (key == "lineSpacing") setNumber(&TextLabel::SetLineSpacing, ParseFloat(value));
    // Only "1" turns it on; any other text, "true" included, turns it off.
    if (key == "bestFit") label.SetBestFit(value == "1");
}

}  // namespace

void UIRecord::Describe(TypeBuilder<UIRecord>& type) {
    type.Field("_serializableData", &UIRecord::_serializableData, Stored)
        .Property("Data", &UIRecord::Data, &UIRecord::SetData);
}

void UIRecord::DescribePair(TypeBuilder<Map::Pair>& type) {
    type.Field("Key", &Map::Pair::Key, Stored).Field("Value", &Map::Pair::Value, Stored);
}

// Builds a new map at each call, so changing the result does not change the record.
UIRecord::Map UIRecord::Data() const {
    Map data;
    for (const auto& [key, value] : _serializableData) data.Set(key, value);
    return data;
}

void UIData::Describe(TypeBuilder<UIData>& type) {
    type.Field("rectTransform", &UIData::rectTransform, Stored | Scripted)
        .Field("Records", &UIData::Records, Stored | Scripted);
    DescribeComponent<Image, &UIData::image>(type, "image");
    DescribeComponent<TextLabel, &UIData::text>(type, "text");
    DescribeComponent<RawImage, &UIData::rawImage>(type, "rawImage");
}

void MultiLangLayoutData::Describe(TypeBuilder<MultiLangLayoutData>& type) {
    type.Field("Lang", &MultiLangLayoutData::Lang, Stored | Scripted)
        .Field("UIDatas", &MultiLangLayoutData::UIDatas, Stored | Scripted);
}

void MultiLangLayout::Describe(TypeBuilder<MultiLangLayout>& type) {
    using Self = MultiLangLayout;
    // `StringToVector` belongs to no instance, so this gives it the instance parameter, which it
    // ignores.
    const auto stringToVector = [](Self&, const std::string& text, bool isVector3) {
        return StringToVector(text, isVector3);
    };
    type.Field("CurrentLanguage", &Self::CurrentLanguage, Stored | Scripted)
        .Field("IsEnableTest", &Self::IsEnableTest, Stored)
        .Field("multiLangLayoutDatas", &Self::multiLangLayoutDatas, Stored | Scripted)
        .Field("lastLanguage", &Self::lastLanguage, Stored)
        .Field("LuaFunctionName", &Self::LuaFunctionName, Stored | Scripted)
        .Field("IsWriteByLua", &Self::IsWriteByLua, Stored | Scripted)
        .Method("Write", &Self::Write)
        .Method("TestWrite", &Self::TestWrite)
        .Method("StringToVector", stringToVector);
}

void MultiLangLayout::Write(const std::string& languageCode) {
    const std::string language =
        languageCode == "CN" ? NameOf(SystemLanguage::ChineseSimplified) : languageCode;
    // A copy, since the script function may replace the sets.
    for (const MultiLangLayoutData& set : std::vector(multiLangLayoutDatas)) {
        Log::Info("data:{} lang:{}", NameOf(set.Lang), language);
        // Every matching set is applied, in order, so a later one overwrites what an earlier one
        // wrote. If none matches, the elements stay as they are.
        if (NameOf(set.Lang) != language) continue;
        Log::Info("lang:{}", language);
        for (const UIData& element : set.UIDatas) WriteElement(element);
    }
}

Vec3 MultiLangLayout::StringToVector(const std::string& text, bool isVector3) {
    const std::vector<std::string> parts = Split(text, ',');
    // Two parts are enough unless `isVector3` is set: "10,20" is then read with z left at its
    // default, while a `localScale` needs all three.
    if (parts.size() != 3 && (isVector3 || parts.size() != 2)) return {};
    Vec3 vector;
    for (int axis = 0; const std::string& part : parts) {
        const std::optional<float> number = ParseFloat(part);
        // One unreadable part discards the whole vector, including the parts already read.
        if (!number) return {};
        vector[axis++] = *number;
    }
    return vector;
}

void MultiLangLayout::OnCreate() {
    Write(Lang::CurrentLang);
}

void MultiLangLayout::WriteElement(const UIData& element) const {
    for (const auto& [key, value] : element.Records.Data()) {
        // Checked for each record, because a Lua function called for an earlier one may have
        // destroyed the element.
        if (!element.rectTransform) return;
        if (IsWriteByLua) {
            // The Lua function takes over entirely: the built-in keys are not written in this
            // mode.
            LuaClient::GetFunction(LuaFunctionName)(element, key, value);
            continue;
        }
        WriteRectangle(*element.rectTransform, key, value);
        // Elements without a label are common to both writers' path, so label keys are simply
        // skipped for them.
        if (const Ref<TextLabel> label = ComponentOf<TextLabel, &UIData::text>(element))
            WriteLabel(*label, key, value);
    }
}

}  // namespace lumora
