/*
 * Takes bundles through their life: content is written as loose files, cooked, opened, looked up,
 * referred to and unloaded. Note and Sign give the tests assets and components that hold
 * references, so chains from scene objects through notes to texts can be built. The fixture
 * captures the log because a failed load through a bundle gives null and an error line, where
 * TestContent throws. Background work moves on only while the scene is waited on, which Await
 * does.
 */
#include "engine/assets/Bundle.h"

#include <gmock/gmock.h>

#include "engine/assets/AssetKinds.h"
#include "engine/assets/AssetSource.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/Cooking.h"
#include "engine/assets/SceneBake.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Files.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestScene.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/script/TestScript.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// An asset with references to a text and to another note. The second allows chains and also
// cycles, which loading must detect. Both fields are stored, so JSON fills them from reference
// strings.
struct Note : Asset {
    static void Describe(TypeBuilder<Note>& type) {
        type.Field("text", &Note::text, Stored).Field("next", &Note::next, Stored);
    }

    Ref<TextAsset> text;
    Ref<Note> next;
};

// A component that refers to a note, so that an object in the scene or in a template can keep
// assets in use.
struct Sign : Component {
    static void Describe(TypeBuilder<Sign>& type) { type.Field("note", &Sign::note, Stored); }

    Ref<Note> note;
};

class Bundles : public testing::Test {
protected:
    // The members are built before this body runs. The log comes first and is destroyed last, so
    // it also hears what the scene and the content report while they start and end.
    Bundles() {
        RegisterType<Note>("Note");
        RegisterType<Sign>("Sign");
        RegisterStoredAssetKind<Note>(".note.json");
    }

    // Runs the scene until the operation is done. A failed assertion leaves just this method, not
    // the test that called it.
    void Await(const std::shared_ptr<AsyncOperation>& operation) {
        ASSERT_TRUE(scene.WaitFor([&] { return operation->IsDone(); }));
    }

    LogCapture log;
    TestScene scene;
    TestContent content;
};

TEST_F(Bundles, FindAnAssetByItsPathOrItsLastPartAndByItsType) {
    content.Write("bundles/a.ab/deep/Hello.txt", "deep");
    content.Write("bundles/a.ab/deep/Only.txt", "only");
    content.Write("bundles/a.ab/hello.txt", "top");
    content.Write("bundles/a.ab/hello.template.json", R"({"name": "Greeter"})");
    const Ref<Bundle> bundle = content.Open("a.ab");

    // Case does not matter and the ending may be left out. "HELLO" fits both hello.txt and
    // deep/Hello.txt, and the full path wins over the last part. "only" has no full match and is
    // found by its last part.
    const std::pair<const char*, const char*> cases[] = {
        {"HELLO", "top"}, {"deep/hello", "deep"}, {"deep/Hello.txt", "deep"}, {"only", "only"}};
    for (const auto& [name, text] : cases) EXPECT_EQ(bundle->Load<TextAsset>(name)->Text(), text) << name;
    // The type picks among assets of the same name: here the template and not the text. Asking for
    // a SceneObject gives the template's root.
    EXPECT_EQ(bundle->Load<SceneObject>("hello"), bundle->Load<Template>("hello")->Root());
    // A name that exists with another type gives null without an error, as the empty log at the
    // end confirms.
    EXPECT_FALSE(bundle->Load<Note>("hello"));
    EXPECT_FALSE(bundle->Contains("deep"));
    EXPECT_EQ(bundle->LoadAll(TypeOf<TextAsset>()).size(), 3U);
    EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST_F(Bundles, ReferencesReachTheOwnBundleOtherBundlesAndTheBuiltInResources) {
    // Used here just to collect cooked text assets for the built-in resources, with no source
    // behind it.
    AssetSource engineFiles({}, {}, {});
    engineFiles.Add<TextAsset>("Engine/Word", "engine");
    engineFiles.Add<TextAsset>("Shared", "overridden");
    Resources::AddCooked(engineFiles.Assets());
    content.Write("builtin/Word.txt", "built in");
    content.Write("builtin/Shared.txt", "shared");
    content.Write("bundles/far/b.ab/Word.txt", "far");
    content.Write("bundles/a.ab/Word.txt", "own");

    // A bare name is looked for in the note's own bundle first, so "Word" gives "own", and then
    // among the built-in resources. A prefix goes straight to the place it names. "Shared" exists
    // twice among the built-in resources, and the one from the builtin folder hides the one added
    // in code.
    const std::pair<const char*, const char*> cases[] = {{"Word", "own"},
                                                         {"builtin:Word", "built in"},
                                                         {"Shared", "shared"},
                                                         {"far/b.ab:Word", "far"},
                                                         {"Engine/Word", "engine"}};
    for (const auto& [reference, text] : cases) {
        content.Write("bundles/a.ab/Note.note.json", fmt::format(R"({{"text": "{}"}})", reference));
        EXPECT_EQ(content.Load<Note>("a.ab", "Note")->text->Text(), text);
        // Each round rewrites the same note, so the bundle is closed and its assets destroyed.
        // Otherwise the next load would return the note from the round before.
        Bundle::UnloadAll(true);
    }
}

TEST_F(Bundles, ABadAssetGivesNothingAndOneLineThatNamesItsField) {
    content.Write("bundles/a.ab/Lost.note.json", R"({"text": "Nowhere"})");
    // Ping and Pong refer to each other, so neither could ever be finished. The load must stop
    // with one line and not recurse without end.
    content.Write("bundles/a.ab/Ping.note.json", R"({"next": "Pong"})");
    content.Write("bundles/a.ab/Pong.note.json", R"({"next": "Ping"})");
    const Ref<Bundle> bundle = content.Open("a.ab");

    EXPECT_FALSE(bundle->Load<Note>("Lost"));
    EXPECT_FALSE(bundle->Load<Note>("Ping"));
    EXPECT_THAT(log.Errors(), ElementsAre(testing::ContainsRegex("Lost.*a.ab.*text.*Nowhere"),
                                          testing::ContainsRegex("Ping.*next.*refers to itself")));
}

TEST_F(Bundles, UnloadingDestroysOrKeepsWhatWasLoaded) {
    content.Write("bundles/a.ab/Word.txt", "word");
    const auto kept = content.Load<TextAsset>("a.ab", "Word");
    // Loading again while the bundle is open gives the same object, not a copy.
    EXPECT_EQ(content.Load<TextAsset>("a.ab", "Word"), kept);
    // Closes the bundle but leaves its assets alive. The bundle no longer knows them, so the next
    // load makes a second object, and Unload(true) destroys that one while the first lives on.
    content.Open("a.ab")->Unload(false);

    const auto second = content.Load<TextAsset>("a.ab", "Word");
    content.Open("a.ab")->Unload(true);
    EXPECT_TRUE(kept);
    // The reference is still held here but reads as null, because its object was destroyed.
    EXPECT_FALSE(second);
    EXPECT_THAT(Bundle::All(), ElementsAre());
}

TEST_F(Bundles, OpenAndLoadInTheBackground) {
    const std::string file = content.Folder() / "a.ab";
    WriteFile(file, WriteBundleArchive("a.ab", {{"one", "TextAsset", "1"}, {"two", "TextAsset", "2"}},
                                       Compression::Lzma));

    const auto opening = Bundle::OpenAsync(file);
    EXPECT_FALSE(opening->IsDone());
    Await(opening);
    const Ref<Bundle> bundle = opening->Result();
    // Both loads are under way at once and both cover "two". They must end up with the same
    // object, which the comparison below checks.
    const auto all = bundle->LoadAllAsync(TypeOf<TextAsset>());
    const auto two = bundle->LoadAsync("two", TypeOf<TextAsset>());
    Await(all);
    Await(two);
    EXPECT_THAT(all->AllResults(), ElementsAre(bundle->Load("one", TypeOf<Asset>()), two->Result()));

    // A file that is already open is refused: the operation still finishes, with a null result and
    // an error line.
    const auto again = Bundle::OpenAsync(file);
    again->Finish();
    EXPECT_FALSE(again->Result());
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("open already")));

    // The bundle goes away while a load is pending. The operation must still end, or whoever waits
    // for it would hang, and its result is null.
    const auto late = bundle->LoadAsync("one", TypeOf<TextAsset>());
    bundle->Unload(true);
    Await(late);
    EXPECT_FALSE(late->Result());
}

TEST_F(Bundles, ScenesComeFromTheBuiltInResourcesAndFromOpenBundlesAfterTheirBake) {
    // Moves the second object out of the scene into a template of its own. The template is made
    // first, because Set replaces the array that the object is read from.
    RegisterSceneBake([](BakingScene& baking) {
        baking.templates.emplace_back("Chunk", baking.json["objects"].Items()[1]);
        baking.json.Set("objects", Json::Array({baking.json["objects"].Items()[0]}));
    });
    content.Write("builtin/Launch.scene.json", R"({"objects": [{"name": "Camera"}]})");
    content.Write("bundles/a.ab/Cave.scene.json", R"({"objects": [{"name": "Torch"}, {"name": "Rock"}]})");
    Await(Scenes::Load("Launch"));
    EXPECT_EQ(Scenes::Current().buildIndex, 0);

    // This load also opens a.ab, which the load of "Cave" below depends on, since scenes are found
    // in open bundles. "Rock" is now the root of the baked template.
    EXPECT_EQ(content.Load<SceneObject>("a.ab", "Chunk")->Name(), "Rock");
    Await(Scenes::Load("Cave"));
    // A scene from a bundle has no place in the build's list and gets -1, while the built-in one
    // had 0.
    EXPECT_EQ(Scenes::Current().buildIndex, -1);
    EXPECT_TRUE(SceneObject::Find("Torch"));
    EXPECT_FALSE(SceneObject::Find("Rock"));
}

TEST_F(Bundles, OnlyAssetsThatNothingRefersToAreReleased) {
    // Three chains of the same shape: a template whose child has a Sign, which refers to a note,
    // which refers to a text. They differ just in what holds on to them afterwards.
    for (const char* name : {"Shown", "Scripted", "Dropped"}) {
        content.Write(fmt::format("bundles/a.ab/{}.txt", name), name);
        content.Write(fmt::format("bundles/a.ab/{}.note.json", name),
                      fmt::format(R"({{"text": "{}"}})", name));
        content.Write(
            fmt::format("bundles/a.ab/{}.template.json", name),
            fmt::format(R"({{"children": [{{"components": {{"Sign": {{"note": "{}"}}}}}}]}})", name));
    }
    TestScript script;
    // The instance lives in the scene and keeps the note and the text through its Sign. It does
    // not need the template it came from, so that one may go.
    content.Load<Template>("a.ab", "Shown")->Instantiate();
    // A script variable holds the template's root, which keeps the template and all it refers to.
    script.Set("root", content.Load<SceneObject>("a.ab", "Scripted"));
    content.Load<Template>("a.ab", "Dropped");
    // These references do not count as use. They turn null when their asset is released, which is
    // how the loop below tells what is left.
    const std::vector<Ref<Object>> loaded = content.Open("a.ab")->LoadAll(TypeOf<Asset>());

    Await(Resources::UnloadUnusedAssets());
    std::vector<std::string> left;
    for (const Ref<Object>& asset : loaded) {
        if (asset) left.push_back(asset->GetType().name + " " + asset.As<Asset>()->Name());
    }
    // "Template Object" appears once, for the template that the script holds. Its JSON gives no
    // name, hence "Object".
    EXPECT_THAT(left, testing::UnorderedElementsAre("Note Shown", "TextAsset Shown", "Note Scripted",
                                                    "TextAsset Scripted", "Template Object"));
    // The bundle is still open, so a released asset can be loaded afresh.
    EXPECT_EQ(content.Load<TextAsset>("a.ab", "Dropped")->Text(), "Dropped");
}

TEST_F(Bundles, OneSourceMayMakeSeveralAssetsAndTakeFilesBesideIt) {
    // Turns each page next to the book into a text named after both, such as
    // "shelf/Tale/pages/1.odd". Taking a page also claims it: 2.txt is not cooked a second time on
    // its own, and 1.odd is not refused for its unknown ending.
    RegisterAssetCook(".book", [](AssetSource& source) {
        for (const std::string& page : source.ListBeside("pages")) {
            source.Add<TextAsset>(source.Name() + "/" + page, source.TakeBeside(page).value());
        }
    });
    content.Write("bundles/a.ab/shelf/Tale.book", "");
    content.Write("bundles/a.ab/shelf/pages/1.odd", "once");
    content.Write("bundles/a.ab/shelf/pages/2.txt", "upon");
    content.Write("bundles/a.ab/.hidden", "");
    // A function and not a result, because the folder is cooked again after more files are added.
    // The file whose name starts with a dot is left out.
    const auto cook = [&] { return CookFolder(content.Folder() / "bundles/a.ab"); };
    EXPECT_THAT(cook(), ElementsAre(testing::Field(&CookedAsset::name, "shelf/Tale/pages/1.odd"),
                                    testing::Field(&CookedAsset::bytes, "upon")));

    // The names differ in case and ending, which lookup ignores, so both would answer to "twin"
    // and cooking must refuse them.
    content.Write("bundles/a.ab/twin.txt", "");
    content.Write("bundles/a.ab/Twin.csv", "");
    EXPECT_THAT(cook, ThrowsMessage<Error>(testing::ContainsRegex("twin.txt: Twin.csv")));
    // No cook handles this ending and no other source takes the file. The twins are still there,
    // so the stray file has to be reported ahead of them.
    content.Write("bundles/a.ab/stray.odd", "");
    EXPECT_THAT(cook, ThrowsMessage<Error>(HasSubstr("a.ab/stray.odd")));
}

TEST(BundleManifest, ListsEachDependencyOnceAndAfterItsOwn) {
    BundleManifest manifest;
    // b and c share d, which is listed once and ahead of both. c leads back to a, which must
    // neither loop nor put a into its own list.
    manifest.dependencies = {{"a", {"b", "c"}}, {"b", {"d"}}, {"c", {"d", "a"}}};
    EXPECT_THAT(manifest.AllDependencies("a"), ElementsAre("d", "b", "c"));
    EXPECT_THAT(manifest.AllDependencies("unknown"), ElementsAre());
}

}  // namespace
}  // namespace engine
