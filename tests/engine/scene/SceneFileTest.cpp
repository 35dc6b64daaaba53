/*
 * Builds objects from JSON, templates and scene sources, and checks what is stored, copied,
 * reported and spared. The fixture registers a component with a nested struct, because only
 * described fields can be read from JSON. The tests then follow the content from parsed text to
 * live objects: copying a template, changing one from a scene node, refusing bad content, and
 * loading and unloading whole scenes.
 */
#include "engine/scene/SceneFile.h"

#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestScene.h"

namespace engine {
namespace {

struct Wire {
    Ref<Transform> end;
    float length = 1;

    static void Describe(TypeBuilder<Wire>& type) {
        // The order matters: an array in JSON such as [".", 2] fills the fields in the order in
        // which they are described here.
        type.Field("end", &Wire::end, Stored).Field("length", &Wire::length, Stored);
    }
};

struct Lamp : Component {
    Ref<SceneObject> bulb;
    std::vector<Wire> wires;
    // Differs from Wire's own default of 1, to show that a length missing from the JSON keeps the
    // value the Lamp gave it.
    Wire cord{{}, 5};
    Color color;
    int watts = 0;
    int wattsAtCreation = -1;

    // Keeps the value as it was on creation. A copy must show 60 here and not 0, which proves that
    // the stored fields are filled in before OnCreate runs.
    void OnCreate() override { wattsAtCreation = watts; }

    static void Describe(TypeBuilder<Lamp>& type) {
        type.Field("bulb", &Lamp::bulb, Stored)
            .Field("wires", &Lamp::wires, Stored)
            .Field("cord", &Lamp::cord, Stored)
            .Field("color", &Lamp::color, Stored)
            .Field("watts", &Lamp::watts, Stored)
            .Message("Dim", [](Lamp& lamp, int by) { lamp.watts -= by; });
    }
};

class SceneFile : public testing::Test {
protected:
    SceneFile() {
        RegisterHiddenType<Wire>("Wire");
        RegisterType<Lamp>("Lamp");
    }

    TestScene scene;
};

// References are paths from the object that holds them: "Bulb" is its child and "." the object
// itself.
constexpr const char* LampJson =
    R"({"name": "Lamp", "layer": "UI", "children": [{"name": "Bulb"}], "components": {"Lamp":
    {"bulb": "Bulb", "wires": [{"end": "Bulb"}, [".", 2]], "cord": {"end": "."}, "color": "#ff000080", "watts": 60}}})";

}  // namespace

TEST_F(SceneFile, ACopyHasTheStoredFieldsAndPointsIntoItself) {
    const auto lampTemplate = Template::FromJson(Json::Parse(LampJson));
    // A template's objects are not part of the scene, so a search must not find them.
    EXPECT_FALSE(SceneObject::Find("Lamp"));
    const auto outside = scene.Add("Socket");
    // This wire points out of the template, so copies must go on pointing at the very same socket,
    // while references inside the template move over to the copy.
    lampTemplate->Root()->GetComponent<Lamp>()->wires.push_back({outside->GetTransform()});

    const auto copy = lampTemplate->Instantiate();
    // The template goes before the checks, so nothing in the copy may depend on it.
    lampTemplate->Destroy();
    const auto lamp = copy->GetComponent<Lamp>();
    EXPECT_EQ(SceneObject::Find("Lamp(Clone)"), copy);
    EXPECT_EQ(copy->Layer(), 5);
    EXPECT_EQ(lamp->wattsAtCreation, 60);
    EXPECT_EQ(ToColor32(lamp->color), (Color32{255, 0, 0, 128}));
    EXPECT_EQ(lamp->cord.length, 5);
    EXPECT_EQ(lamp->bulb, copy->FindChild("Bulb"));
    EXPECT_EQ(&lamp->wires.at(0).end->Owner(), lamp->bulb.Get());
    EXPECT_EQ(&lamp->wires.at(1).end->Owner(), copy.Get());
    EXPECT_EQ(&lamp->wires.at(2).end->Owner(), outside.Get());

    EXPECT_TRUE(copy->SendMessage("Dim", 20));
    EXPECT_FALSE(copy->SendMessage("Explode"));
    EXPECT_EQ(lamp->watts, 40);
}

TEST_F(SceneFile, AnObjectChangesTheTemplateThatItStartsFrom) {
    const auto lampTemplate = Template::FromJson(Json::Parse(LampJson));
    const Json node = Json::Parse(R"({"template": "lamp", "components": {"Lamp": {"watts": 25}},
                                      "children": [{"name": "Bulb", "active": false}, {"name": "Shade"}]})");
    // The resolver gives the same template whatever it is asked for. The node's Lamp changes the
    // template's Lamp instead of adding a second, and its children are matched by name: "Bulb" is
    // altered and "Shade" is added, which makes two.
    const auto root = BuildObjects({&node, 1}, [&](auto&&...) { return lampTemplate; }).front();
    EXPECT_EQ(root->GetComponents<Lamp>().size(), 1u);
    EXPECT_EQ(root->GetComponent<Lamp>()->watts, 25);
    EXPECT_FALSE(root->GetComponent<Lamp>()->bulb->IsActiveSelf());
    EXPECT_EQ(root->ChildCount(), 2);
}

TEST_F(SceneFile, BadContentNamesItsPlaceAndLeavesNothingBehind) {
    const struct {
        // The child text is put among the keys of B, and the message must lead to the fault by
        // object path, component, field and index.
        const char *child, *message;
    } cases[] = {
        {R"("components": {"Lump": {}})", "A/B: components: there is no component \"Lump\""},
        {R"("components": {"Lamp": {"volts": 1}})", "A/B: Lamp: a Lamp has no stored field \"volts\""},
        {R"("components": {"Lamp": {"wires": [{"length": "x"}]}})",
         "A/B: Lamp: wires: 0: length: expected a number"},
        {R"("components": {"Lamp": {"bulb": "Gone"}})", "A/B: Lamp: bulb: there is no object \"Gone\""},
        {R"("layer": 32)", "A/B: layer: 32 is no layer"},
        {R"("postion": [1, 2, 3])", "A/B: an object has no key \"postion\""},
        {R"("template": "gone")", "there is no Template \"gone\""}};
    for (auto [child, message] : cases) {
        // Doubled braces are literal ones for fmt; the single pair takes the case's text.
        const std::string json = fmt::format(R"({{"name": "A", "children": [{{"name": "B", {}}}]}})", child);
        EXPECT_THAT([&] { scene.Build(json); }, testing::ThrowsMessage<Error>(testing::HasSubstr(message)));
    }
    // Each failed build must have removed what it had already made, so any object still alive is
    // reported by its type.
    Object::ForEach([](Object& object) { ADD_FAILURE() << object.GetType().name; });
}

TEST_F(SceneFile, LoadingASceneSparesOnlyWhatIsKept) {
    const LogCapture log;
    Scenes::AddSource([](const std::string& name) -> std::optional<SceneContent> {
        if (name == "Gone") return std::nullopt;
        return SceneContent{0, {SceneObject::NewDormant(name)}};
    });
    const auto passing = scene.Add("Passing");
    const auto kept = scene.Add("Kept");
    // Marking the child is enough to keep its root as well.
    scene.Add("Child", kept)->KeepAcrossScenes();

    Scenes::Load("Gone");
    scene.Step();
    // A scene that cannot be found is logged, and the present one stays as it is.
    EXPECT_TRUE(passing && log.Has("there is no scene \"Gone\""));

    Scenes::Load("Town");
    // Both loads are asked for before the step. The first replaces what is there, and the additive
    // one joins it, so both scenes stand after a single step.
    const auto loading = Scenes::Load("Cave", SceneMode::Additive);
    scene.Step();
    EXPECT_TRUE(loading->IsDone() && kept && !passing && SceneObject::Find("Town") &&
                SceneObject::Find("Cave"));

    const auto visitor = scene.Add("Visitor");
    Scenes::Unload("Cave");
    scene.Step();
    // The visitor was added while both scenes were loaded and does not count as part of "Cave".
    EXPECT_TRUE(visitor && SceneObject::Find("Town") && !SceneObject::Find("Cave"));
}

}  // namespace engine
