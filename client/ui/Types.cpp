/*
 * Makes the client's UI components and enums known to the reflection system under the string names
 * given here. RegisterClientUiTypes is the way in: it registers the physics, engine UI, tween and
 * script host types, then runs the helpers, which hold one group of client types each. The strings
 * stand apart from the C++ identifiers, so renaming a class or an enumerator does not change its
 * registered name.
 */
#include "client/ui/Types.h"

#include "client/core/script/Types.h"
#include "client/ui/ExtendedImage.h"
#include "client/ui/LuaUIEventListener.h"
#include "client/ui/MaskEx.h"
#include "client/ui/UiBridge.h"
#include "client/ui/ValueRelays.h"
#include "client/ui/adapters/ScaleAdapters.h"
#include "client/ui/effects/Gradient.h"
#include "client/ui/effects/Outlines.h"
#include "client/ui/effects/TextSpacing.h"
#include "client/ui/emoji/EmojiAnimation.h"
#include "client/ui/emoji/EmojiText.h"
#include "client/ui/list/LoopScrollRectController.h"
#include "client/ui/localised/MultiLangLayout.h"
#include "client/ui/localised/MultiLangLoaders.h"
#include "client/ui/localised/UILang.h"
#include "client/ui/parts/HitAreas.h"
#include "client/ui/parts/InputFieldChecker.h"
#include "client/ui/parts/Markers.h"
#include "client/ui/parts/ModelPlacing.h"
#include "client/ui/parts/UIChildObjects.h"
#include "client/ui/parts/UIImageManager.h"
#include "client/ui/parts/UIModelRTTool.h"
#include "client/ui/tabs/TabGroup.h"
#include "client/ui/tabs/UITabBar.h"
#include "client/ui/tweens/Types.h"
#include "engine/physics/Types.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Types.h"

namespace lumora {

using namespace engine;

namespace {

// The slider and toggle relays are instances of one template, so each needs a registered name of
// its own. LuaUIEventListener adds them to an object when a value listener is set.
void RegisterRelays() {
    RegisterType<LuaUIEventListener>("LuaUIEventListener");
    RegisterType<SliderValueRelay>("SliderValueRelay");
    RegisterType<ToggleValueRelay>("ToggleValueRelay");
    RegisterType<UiBridge>("UiBridge");
}

void RegisterEmojiText() {
    RegisterType<HrefClickEvent>("HrefClickEvent");
    RegisterType<EmojiText>("EmojiText");
    RegisterType<EmojiAnimation>("EmojiAnimation");
}

void RegisterListAndTabs() {
    // The registered name is spelled as the enum itself is, and lookups by name have to use that
    // spelling. The enumerators are listed by hand, so one added to the enum needs its pair here
    // too.
    RegisterEnum<AdapationType>("AdapationType", {{"ModifyColumns", AdapationType::ModifyColumns},
                                                  {"ModifyColumnsCenter", AdapationType::ModifyColumnsCenter},
                                                  {"FixedColumns", AdapationType::FixedColumns},
                                                  {"FixedColumnsCenter", AdapationType::FixedColumnsCenter}});
    RegisterType<LoopScrollRectController>("LoopScrollRectController");
    RegisterType<ToggleExt>("ToggleExt");
    RegisterType<Page>("Page");
    RegisterType<Tab>("Tab");
    RegisterType<TabGroup>("TabGroup");
    RegisterType<UITabBar>("UITabBar");
}

void RegisterLocalised() {
    // The names repeat the enumerators exactly, capitals and underscores included.
    RegisterEnum<LANG_UPDATE_STATE>("LANG_UPDATE_STATE",
                                    {{"NO_UPDATE", LANG_UPDATE_STATE::NO_UPDATE},
                                     {"CREATE_UPDATE", LANG_UPDATE_STATE::CREATE_UPDATE},
                                     {"ENABLE_UPDATE", LANG_UPDATE_STATE::ENABLE_UPDATE}});
    RegisterType<UILang>("UILang");
    RegisterType<UIUpdateLang>("UIUpdateLang");
    RegisterType<MultiLangLoader>("MultiLangLoader");
    RegisterType<MultiLangImage>("MultiLangImage");
    RegisterType<MultiLangEffectImage>("MultiLangEffectImage");
    RegisterType<MultiLangFont>("MultiLangFont");
    RegisterType<MultiLangObject>("MultiLangObject");
    // The pair is a nested type of the record's map, and its description is handed over explicitly
    // as a function of UIRecord.
    RegisterHiddenType<UIRecord::Map::Pair>("SerializableKeyValuePair", UIRecord::DescribePair);
    RegisterType<UIRecord>("UIRecord");
    RegisterType<UIData>("UIData");
    RegisterType<MultiLangLayoutData>("MultiLangLayoutData");
    RegisterType<MultiLangLayout>("MultiLangLayout");
}

// ScaleAdapter comes before the three adapters whose Describe names it as their base.
void RegisterAdaptersAndEffects() {
    using Fit = ScaleAdapter::Type;
    RegisterType<ScaleAdapter>("ScaleAdapter");
    RegisterType<UICanvasScaleAdapt>("UICanvasScaleAdapt");
    RegisterHiddenType<UIImageScaleAdapt>("UIImageScaleAdapt");
    RegisterHiddenType<UIRectScaleAdapt>("UIRectScaleAdapt");
    // One enum serves all the adapters but bears the canvas adapter's name. The image and
    // rectangle adapters pass values of the same type to ScaleToScreen.
    RegisterEnum<Fit>(
        "UICanvasScaleAdapt.Type",
        {{"Width", Fit::Width}, {"Height", Fit::Height}, {"WidthOrHeight", Fit::WidthOrHeight}});
    RegisterType<Outline8>("Outline8");
    RegisterHiddenType<OutlineBold>("OutlineBold");
    RegisterHiddenType<TextSpacing>("TextSpacing");
    RegisterType<Gradient>("Gradient");
}

// Plain and hidden registration both take the name as their argument, so moving a type from one to
// the other need not change its name.
void RegisterParts() {
    RegisterType<MaskEx>("MaskEx");
    RegisterType<UIModelRTTool>("UIModelRTTool");
    RegisterHiddenType<Empty4Raycast>("Empty4Raycast");
    RegisterType<PolygonImage>("PolygonImage");
    RegisterHiddenType<InputFieldChecker>("InputFieldChecker");
    RegisterHiddenType<UIChildObjects>("UIChildObjects");
    RegisterType<UIModelRoot>("UIModelRoot");
    RegisterType<FollowRotation>("FollowRotation");
    RegisterHiddenType<UIImageData>("UIImageData");
    RegisterHiddenType<UIImageManager>("UIImageManager");
    RegisterHiddenType<QuickSelectUI>("QuickSelectUI");
    RegisterHiddenType<UITemplate>("UITemplate");
    RegisterHiddenType<UITitle>("UITitle");
    RegisterHiddenType<MaskBg>("MaskBg");
    RegisterHiddenType<RelevanceAssetsScript>("RelevanceAssetsScript");
    RegisterType<TextAlignLayout>("TextAlignLayout");
}

// The enums are nested in the class, and their registered names carry its name as a prefix. They
// reuse the same words at different positions: Left is 0 in OriginHorizontal, 1 in Origin180 and 3
// in Origin360. A bare number therefore means something only together with its enum.
void RegisterExtendedImage() {
    using Self = ExtendedImage;
    RegisterType<ExtendedImage>("ExtendedImage");
    RegisterEnum<Self::OriginHorizontal>(
        "ExtendedImage.OriginHorizontal",
        {{"Left", Self::OriginHorizontal::Left}, {"Right", Self::OriginHorizontal::Right}});
    // Counts upwards from the bottom: Bottom is 0 and Top is 1.
    RegisterEnum<Self::OriginVertical>(
        "ExtendedImage.OriginVertical",
        {{"Bottom", Self::OriginVertical::Bottom}, {"Top", Self::OriginVertical::Top}});
    // Runs clockwise through the corners, from BottomLeft as 0 to BottomRight as 3.
    RegisterEnum<Self::Origin90>("ExtendedImage.Origin90", {{"BottomLeft", Self::Origin90::BottomLeft},
                                                            {"TopLeft", Self::Origin90::TopLeft},
                                                            {"TopRight", Self::Origin90::TopRight},
                                                            {"BottomRight", Self::Origin90::BottomRight}});
    // Runs clockwise through the sides, so 1 is Left and 3 is Right.
    RegisterEnum<Self::Origin180>("ExtendedImage.Origin180", {{"Bottom", Self::Origin180::Bottom},
                                                              {"Left", Self::Origin180::Left},
                                                              {"Top", Self::Origin180::Top},
                                                              {"Right", Self::Origin180::Right}});
    // Runs the other way round from Origin180, so 1 is Right and 3 is Left. The two lists cannot
    // be swapped or shared.
    RegisterEnum<Self::Origin360>("ExtendedImage.Origin360", {{"Bottom", Self::Origin360::Bottom},
                                                              {"Right", Self::Origin360::Right},
                                                              {"Top", Self::Origin360::Top},
                                                              {"Left", Self::Origin360::Left}});
}

}  // namespace

void RegisterClientUiTypes() {
    // The groups that the client's classes build on go first; MaskEx and ExtendedImage, for
    // example, derive from classes of the engine's UI.
    RegisterPhysicsTypes();
    RegisterUiTypes();
    RegisterTweenPlayerTypes();
    RegisterScriptHostTypes();

    RegisterRelays();
    RegisterEmojiText();
    RegisterListAndTabs();
    RegisterLocalised();
    RegisterAdaptersAndEffects();
    RegisterParts();
    RegisterExtendedImage();
}

}  // namespace lumora
