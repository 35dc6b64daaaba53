#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace lumora {

/// Hands an element to a script function that loads what the current language needs for it: when it is
/// created, and again on request. The function gets the element, the name of what to load, and `args`.
class MultiLangLoader : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<MultiLangLoader>& type);

    std::string LuaFunctionName;
    std::string args;

protected:
    explicit MultiLangLoader(std::string functionName) : LuaFunctionName(std::move(functionName)) {}

    /// Does nothing without the element or the function.
    void HandOver(engine::Ref<engine::Object> element, const std::string& name) const;
};

class MultiLangImage : public MultiLangLoader {
public:
    static void Describe(engine::TypeBuilder<MultiLangImage>& type);

    explicit MultiLangImage(std::string functionName = "UITool.MLLoadImageAsync")
        : MultiLangLoader(std::move(functionName)) {}

    std::string ImageName;

    engine::Ref<engine::Image> TargetImage();
    void LoadImageAsync() { HandOver(TargetImage(), ImageName); }

protected:
    void OnCreate() override { LoadImageAsync(); }

private:
    engine::Ref<engine::Image> image;
};

/// For the pictures of effects, which the scripts keep elsewhere.
class MultiLangEffectImage : public MultiLangImage {
public:
    static void Describe(engine::TypeBuilder<MultiLangEffectImage>& type);

    MultiLangEffectImage() : MultiLangImage("UITool.MLLoadEffectImageAsync") {}
};

class MultiLangFont : public MultiLangLoader {
public:
    static void Describe(engine::TypeBuilder<MultiLangFont>& type);

    MultiLangFont() : MultiLangLoader("UITool.MLLoadFontAsync") {}

    std::string FontName;

    engine::Ref<engine::TextLabel> TargetText();
    void LoadFontAsync() { HandOver(TargetText(), FontName); }

protected:
    void OnCreate() override { LoadFontAsync(); }

private:
    engine::Ref<engine::TextLabel> text;
};

/// Hands over its scene object, to a function that each template names.
class MultiLangObject : public MultiLangLoader {
public:
    static void Describe(engine::TypeBuilder<MultiLangObject>& type);

    MultiLangObject() : MultiLangLoader("") {}

    std::string Name;

    void Put2Lua() { HandOver(Owner(), Name); }

protected:
    void OnCreate() override { Put2Lua(); }
};

}  // namespace lumora
