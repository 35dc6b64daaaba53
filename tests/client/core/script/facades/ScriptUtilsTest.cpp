/*
 * Calls the ScriptUtils helpers for transforms, child lookup and UI controls from Lua and compares
 * what comes back with the state of a small test screen. Results with several parts are joined
 * into one string, so a single comparison covers them all. The tests also pin down which helpers
 * put up with nil and which raise an error, since scripts depend on that difference. Globals set
 * in one chunk are used by the later ones.
 */
#include "client/core/script/facades/ScriptUtils.h"

#include <gmock/gmock.h>

#include "client/core/script/facades/Types.h"
#include "client/core/settings/LayerManager.h"
#include "client/ui/parts/UIChildObjects.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/DropDown.h"
#include "tests/support/LogCapture.h"
#include "tests/support/script/TestScript.h"
#include "tests/support/ui/TestUi.h"

namespace lumora {
namespace {

using namespace engine;

/// The script has `box`, an element of 100 x 100 at the bottom left of the screen, and `Xyz(...)`, which
/// joins numbers with blanks.
class ScriptUtilsTest : public testing::Test {
protected:
    // Types first, then the script, then its globals. Xyz is global so that each later expression
    // can wrap a call with several results in it.
    ScriptUtilsTest() {
        RegisterFacadeTypes();
        script.emplace();
        script->Set("box", box);
        script->Run("function Xyz(...) return table.concat({...}, ' ') end");
    }

    std::string Evaluate(std::string_view expression) { return script->Evaluate<std::string>(expression); }

    LogCapture log;
    TestUi ui;
    std::optional<TestScript> script;
    // Built with `ui`, so it has to stay declared after it.
    Ref<SceneObject> box = ui.Place<Image>({0, 0, 100, 100})->Owner();
};

TEST_F(ScriptUtilsTest, ChangeFlagsPickTheAxes) {
    // 4 stands for x, 2 for y and 1 for z. With 5 = 4 + 1, going from 1 2 3 to 7 8 9 gives 7 2 9.
    // Values outside 0 to 7 change nothing, not even -1, which has all bits set, so this is no
    // plain test of the low bits.
    const struct {
        int flag;
        const char* position;
    } positions[] = {{5, "7 2 9"}, {7, "7 8 9"}, {4, "7 2 3"}, {2, "1 8 3"},
                     {1, "1 2 9"}, {0, "1 2 3"}, {8, "1 2 3"}, {-1, "1 2 3"}};
    for (const auto& [flag, position] : positions) {
        // The first call with 7 writes all three axes, so no row depends on the one before it.
        script->Run(fmt::format(R"(
            ScriptUtils.SetLocalPosition(box.transform, 1, 2, 3, 7)
            ScriptUtils.SetLocalPosition(box.transform, 7, 8, 9, {})
        )",
                                flag));
        EXPECT_EQ(Evaluate("Xyz(ScriptUtils.GetLocalPosition(box.transform))"), position) << "flag " << flag;
    }

    // With two axes 2 stands for x and 1 for y, so flag 1 turns 10 20 into 10 60. Here 4 is
    // already out of range and changes nothing.
    const struct {
        int flag;
        const char* result;
    } twoAxes[] = {{1, "10 60"}, {2, "50 20"}, {3, "50 60"}, {0, "10 20"}, {4, "10 20"}};
    for (const auto& [flag, result] : twoAxes) {
        // Size and anchored position are set with the same flag and numbers, so one expected
        // string serves both. SetAnchoredPos takes no flag and resets both axes.
        script->Run(fmt::format(R"(
            local rect = box:GetComponent(Engine.RectTransform)
            ScriptUtils.SetSizeDelta(rect, 10, 20, 3)
            ScriptUtils.SetSizeDelta(rect, 50, 60, {0})
            ScriptUtils.SetAnchoredPos(box, 10, 20)
            ScriptUtils.SetAnchorPosition(box, 50, 60, {0})
        )",
                                flag));
        EXPECT_EQ(Evaluate("Xyz(ScriptUtils.GetRectTrSize(box))"), result) << "flag " << flag;
        // GetAnchoredPos returns one value with x and y instead of two numbers, so a function
        // called on the spot takes it apart for Xyz.
        EXPECT_EQ(Evaluate("(function(at) return Xyz(at.x, at.y) end)(ScriptUtils.GetAnchoredPos(box))"),
                  result)
            << "flag " << flag;
    }

    // This argument is an index and not a sum of flags: 0 writes x, where a flag of 0 above writes
    // nothing, and 1 writes y.
    const struct {
        int axis;
        const char* result;
    } oneAxis[] = {{0, "70 20"}, {1, "10 80"}, {2, "10 20"}, {-1, "10 20"}};
    for (const auto& [axis, result] : oneAxis) {
        script->Run(fmt::format(
            "ScriptUtils.SetAnchoredPos(box, 10, 20); ScriptUtils.SetAnchoredPosByFlag(box, 70, 80, {})",
            axis));
        EXPECT_EQ(Evaluate("(function(at) return Xyz(at.x, at.y) end)(ScriptUtils.GetAnchoredPos(box))"),
                  result)
            << "axis " << axis;
    }
}

// The getters answer nil with a value of their own kind: zeros, -1 for an index, or nil.
// SetLocalPosition raises an error instead, so scripts must check the object before that call.
TEST_F(ScriptUtilsTest, AMissingObjectGivesTheOutcomeItsMemberNames) {
    EXPECT_EQ(Evaluate("Xyz(ScriptUtils.GetPosition(nil))"), "0 0 0");
    EXPECT_EQ(Evaluate("Xyz(ScriptUtils.GetLocalRotation(nil))"), "0 0 0 0");
    EXPECT_EQ(script->Evaluate<int>("ScriptUtils.GetSiblingIndex(nil)"), -1);
    EXPECT_TRUE(script->Evaluate<bool>("ScriptUtils.GetChild(nil, 'a', '') == nil"));

    const Ref<SceneObject> second = ui.AddRect("Second", {});
    script->Set("second", second);
    // There are two siblings, so 1 is the last place, and -1 must leave `second` there. The call
    // with a nil image has to pass quietly.
    script->Run("ScriptUtils.SetObjSibling(second, -1); ScriptUtils.SetImageAlph(nil, 0.5)");
    EXPECT_EQ(second->SiblingIndex(), 1);
    script->Run("ScriptUtils.SetObjSibling(second, 0)");
    EXPECT_EQ(second->SiblingIndex(), 0);

    const Vec3 place = box->GetTransform().Position();
    script->Run("ScriptUtils.FollowTargetByUI(box.transform, second.transform, 5, 5, 5)");
    EXPECT_EQ(box->GetTransform().Position(), place) << "no cameras before Init";

    EXPECT_THAT(script->ErrorOf("ScriptUtils.SetLocalPosition(nil, 1, 2, 3, 7)"),
                testing::Not(testing::IsEmpty()));
    // A plain object has a transform that is no RectTransform, and setting a size on it is an
    // error.
    EXPECT_THAT(
        script->ErrorOf("ScriptUtils.SetSizeDelta(Engine.SceneObject.New('Plain').transform, 1, 2, 3)"),
        testing::Not(testing::IsEmpty()));
}

TEST_F(ScriptUtilsTest, AKeyTableIsAskedBeforeThePath) {
    const Ref<SceneObject> panel = ui.AddRect("Panel", {});
    // Two children are called Title, one below Deep and one directly below the panel. The table
    // points to the nested one, so the object found tells which way the lookup went.
    const Ref<SceneObject> nested = ui.AddRect("Title", {}, ui.AddRect("Deep", {}, panel));
    const Ref<SceneObject> direct = ui.AddRect("Title", {}, panel);
    const Ref<UIChildObjects> table = panel->AddComponent<UIChildObjects>();
    table->_cachedDict.Set("Title", nested);
    // Without this entry the check of the empty name at the end would prove nothing, as the table
    // would have no answer to skip.
    table->_cachedDict.Set("", nested);
    script->Set("panel", panel);
    // With nil as the type the table wins over the path, which would have led to the direct child.
    EXPECT_TRUE(script->Evaluate<bool>(
        "ScriptUtils.GetChild(panel, 'Title', nil) == Engine.SceneObject.Find('Deep/Title')"));
    EXPECT_TRUE(
        script->Evaluate<bool>("ScriptUtils.GetChild(panel, 'Title', '').transform.parent.name == 'Panel'"))
        << "a type's name looks only along the path";
    // A type object still asks the table, unlike a type's name, and the result is then the
    // component and not the scene object.
    EXPECT_TRUE(
        script->Evaluate<bool>("ScriptUtils.GetChild(panel, 'Title', Engine.RectTransform) == "
                               "ScriptUtils.FindTr(panel, 'Deep/Title')"));
    EXPECT_TRUE(script->Evaluate<bool>(
        "ScriptUtils.GetChild(panel, '', nil) ~= Engine.SceneObject.Find('Deep/Title')"))
        << "an empty name skips it";
    (void)direct;
}

TEST_F(ScriptUtilsTest, AClonedElementGetsACanvasOfItsOwnInItsPlace) {
    // The anchors, position and scale differ from one another so that the checks below can tell
    // what the holder copies and what stays with the clone.
    RectTransform& rect = RectTransform::Require(*box);
    rect.SetAnchors({0.25f, 0.5f}, {0.75f, 1});
    rect.SetAnchoredPosition({7, 8});
    rect.SetLocalScale(Vec3(2));
    const Ref<SceneObject> clone = script->Evaluate<Ref<SceneObject>>("ScriptUtils.CloneObjWithCanvas(box)");
    ASSERT_TRUE(clone);
    EXPECT_NE(clone, box);

    const Ref<SceneObject> holder = clone->Parent();
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->Name(), "canvasObj");
    EXPECT_EQ(holder->Parent(), box->Parent());
    EXPECT_EQ(holder->Layer(), LayerManager::UI_Layer());
    EXPECT_TRUE(holder->GetComponent<Canvas>());
    // The holder copies anchors and position but has scale 1. If it copied the scale as well, the
    // clone's own 2 would be multiplied to 4 on the screen.
    const RectTransform& place = RectTransform::Require(*holder);
    EXPECT_EQ(place.AnchorMin(), Vec2(0.25f, 0.5f));
    EXPECT_EQ(place.AnchorMax(), Vec2(0.75f, 1));
    EXPECT_EQ(place.AnchoredPosition(), Vec2(7, 8));
    EXPECT_EQ(place.LocalScale(), Vec3(1));
    EXPECT_EQ(RectTransform::Require(*clone).AnchoredPosition(), Vec2(7, 8))
        << "the clone keeps its own place";
    EXPECT_EQ(clone->GetTransform().LocalScale(), Vec3(2));
}

TEST_F(ScriptUtilsTest, CornersAndSizesAreWrittenAsShortDecimals) {
    const Ref<RectTransform> rect = ui.Place<RectTransform>({0, 0, 2.5f, 1});
    script->Set("rect", rect);
    // Numbers are written without trailing zeros, so 1 and not 1.0. As the rectangle starts at the
    // origin, its far corner and its size are the same figures.
    EXPECT_EQ(Evaluate("ScriptUtils.GetWorldCornerToString(rect)"), "0:0:2.5:1");
}

TEST_F(ScriptUtilsTest, ClickListenersAddUpAndReceiveTheirObject) {
    // The box starts with an Image, and the first call gives it the Button that the second call
    // then fetches. `hear` looks up the global `heard` at each click, so a fresh table assigned
    // later is the one it fills.
    script->Run(R"(
        heard = {}
        local function hear(object) heard[#heard + 1] = object.name end
        ScriptUtils.AddOnClickListener(box, hear)
        ScriptUtils.AddButtonListener(box:GetComponent(Engine.Button), hear)
    )");
    const Ref<Button> button = box->GetComponent<Button>();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->transition, Transition::None);
    ui.Tap(box);
    // One tap reaches both listeners, and each gets the object, whose name is Image.
    EXPECT_EQ(Evaluate("table.concat(heard, ' ')"), "Image Image");
    // Removing clears the listener added through the button too, as the next tap is heard by none.
    script->Run("ScriptUtils.RemoveOnClickListener(box); heard = {}");
    ui.Tap(box);
    EXPECT_EQ(Evaluate("table.concat(heard, ' ')"), "");
}

TEST_F(ScriptUtilsTest, DropDownOptionsAreAppendedEmptyOnesToo) {
    const Ref<DropDown> dropDown = box->AddComponent<DropDown>();
    script->Set("dropDown", dropDown);
    script->Run(
        "ScriptUtils.SetDropDownOptions(dropDown, 'a##b'); ScriptUtils.SetDropDownOptions(dropDown, '')");
    script->Run("ScriptUtils.SetDropDownOptions(nil, 'c')");
    // The text is split at each #, so "a##b" yields an empty option in the middle. The empty text
    // adds nothing, and neither does the call with nil.
    EXPECT_THAT(dropDown->Options(), testing::ElementsAre("a", "", "b"));
}

TEST_F(ScriptUtilsTest, HitTestsCountWhatLiesUnderThePointer) {
    // Lies inside the box and covers 20 to 40 on both axes, so at (30, 30) the pointer is over
    // this child and over the box.
    ui.Place<Image>({20, 20, 20, 20}, box);
    Input::InjectMouseMove({30, 30});
    // The injected move is handed in first, and the step lets the UI take it up before the script
    // asks.
    ui.Step();
    // The number must be exceeded: with two elements under the pointer 1 passes and 2 does not,
    // and further down 0 fails where nothing is hit. When the check fails, no top element is
    // returned.
    script->Run("over, top = ScriptUtils.CheckRaycastAndChild(1)");
    EXPECT_TRUE(script->Evaluate<bool>("over and top.name == 'Image' and top ~= box"));
    script->Run("over, top = ScriptUtils.CheckRaycastAndChild(2)");
    EXPECT_TRUE(script->Evaluate<bool>("not over and top == nil"));
    EXPECT_TRUE(script->Evaluate<bool>("ScriptUtils.CheckGUIRaycastObjectsCount(1)"));
    EXPECT_TRUE(script->Evaluate<bool>("ScriptUtils.CheckClickObjChild(box)"));
    EXPECT_FALSE(script->Evaluate<bool>("ScriptUtils.CheckGuiRaycastObjects()")) << "no finger is down";
    EXPECT_THAT(script->ErrorOf("ScriptUtils.CheckClickObjChild2(30, 30)"), testing::HasSubstr("Init"));

    // Well outside the box, which ends at 100, so both checks must turn false.
    Input::InjectMouseMove({500, 500});
    ui.Step();
    EXPECT_FALSE(script->Evaluate<bool>("ScriptUtils.CheckClickObjChild(box)"));
    EXPECT_FALSE(script->Evaluate<bool>("ScriptUtils.CheckGUIRaycastObjectsCount(0)"));
}

TEST_F(ScriptUtilsTest, TheGreySwitchRemembersOneMaterialForAllImages) {
    const Ref<Image> first = box->GetComponent<Image>();
    const Ref<Image> second = ui.Place<Image>({200, 0, 100, 100});
    // The game brings this shader.
    const Ref<Shader> greyShader = Create<Shader>(
        "#shader UI/DefaultGray\n#pass\n#vertex\n#include <ui>\n#fragment\n"
        "#include <ui>\nvoid main() { fragColor = tint; }\n");
    // Gives the second image a material that differs from the first one's, so the later checks can
    // tell whose material was put back.
    const Ref<Material> own = Create<Material>(Shader::Find("UI/Default"));
    second->SetMaterial(own);
    script->Set("first", first);
    script->Set("second", second);
    // False turns the grey on and true turns it off. Both calls store the image's material in the
    // same slot, so the second overwrites what the first stored, and the slot ends up holding
    // `own`.
    script->Run("ScriptUtils.SetImageGray(first, false); ScriptUtils.SetImageGray(second, false)");
    const Ref<Material> grey = first->GetMaterial();
    EXPECT_EQ(second->GetMaterial(), grey) << "one grey material for all";
    EXPECT_NE(grey, own);
    EXPECT_EQ(grey->shader, greyShader);
    EXPECT_EQ(first->GetColor(), Color(1, 0, 1, 1));

    script->Run("ScriptUtils.SetImageGray(first, true)");
    EXPECT_EQ(first->GetMaterial(), own) << "the slot holds the last image's material";
    EXPECT_EQ(first->GetColor(), Color::White());

    // Here true resets the colour to white and leaves the grey material in place, unlike
    // SetImageGray with the same argument.
    script->Run("ScriptUtils.SetObjectGray(second.sceneObject, true)");
    EXPECT_EQ(second->GetMaterial(), grey) << "an object stays grey";
    EXPECT_EQ(second->GetColor(), Color::White());
}

}  // namespace
}  // namespace lumora
