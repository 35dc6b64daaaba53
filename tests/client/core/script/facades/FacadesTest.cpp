#include <sys/stat.h>

#include <atomic>
#include <thread>

#include <gmock/gmock.h>

#include "client/core/script/facades/DirectoryWatcher.h"
#include "client/core/script/facades/ProfilerAgent.h"
#include "client/core/script/facades/Types.h"
#include "engine/base/Files.h"
#include "engine/device/Application.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestScene.h"
#include "tests/support/drawing/TestDrawing.h"
#include "tests/support/script/TestScript.h"
#include "tests/support/stage/TestStage.h"

namespace lumora {
namespace {

using namespace engine;
using namespace std::chrono_literals;

class FacadesTest : public testing::Test {
protected:
    FacadesTest() {
        RegisterFacadeTypes();
        script.emplace();
    }

    LogCapture log;
    TestScene scene;
    std::optional<TestScript> script;
};

TEST_F(FacadesTest, TheSystemAgentHashesSearchesAndReparents) {
    EXPECT_EQ(script->Evaluate<std::string>("SystemAgent.UserMd5('')"), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_THAT(script->Evaluate<std::string>("SystemAgent.GetWindwosOsVersion()"),
                testing::MatchesRegex("[0-9]+\\.[0-9]+"));

    const Ref<SceneObject> root = scene.Add("Root");
    const Ref<SceneObject> first = scene.Add("Twin", scene.Add("Left", root));
    scene.Add("Twin", root);
    script->Set("root", root);
    script->Set("first", first);
    EXPECT_TRUE(
        script->Evaluate<bool>("SystemAgent.SearchHierarchyForTransform(root, '') == root.transform"));
    EXPECT_TRUE(
        script->Evaluate<bool>("SystemAgent.SearchHierarchyForTransform(root, 'Twin') == first.transform"))
        << "the first in pre-order";
    EXPECT_TRUE(script->Evaluate<bool>("SystemAgent.SearchHierarchyForTransform(root, 'None') == nil"));

    Transform& moved = first->GetTransform();
    moved.SetLocalPosition({1, 2, 3});
    moved.SetLocalScale(Vec3(2));
    script->Run("SystemAgent.SetParent(first, first.transform.parent.sceneObject, true)");
    EXPECT_EQ(moved.LocalPosition(), Vec3(1, 2, 3)) << "the same parent leaves it alone";
    script->Run("SystemAgent.SetParent(first, root)");
    EXPECT_EQ(moved.LocalPosition(), Vec3(1, 2, 3)) << "the local placement is kept";
    EXPECT_EQ(moved.Parent(), &root->GetTransform());
    script->Run("SystemAgent.SetParent(first, Engine.SceneObject.New('Other'), true)");
    EXPECT_EQ(moved.LocalPosition(), Vec3());
    EXPECT_EQ(moved.LocalScale(), Vec3(1));
}

TEST_F(FacadesTest, OpenFileHandsThePathOverWhole) {
    TempFolder folder;
    const std::string program = folder.Write("run me; touch spoiled", "#!/bin/sh\necho ran > \"$0.out\"\n");
    ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
    script->Set("program", program);
    script->Run("SystemAgent.OpenFile(program)");
    for (int wait = 0; wait < 500 && !FileExists(program + ".out"); ++wait) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(FileExists(program + ".out"));
    EXPECT_FALSE(FileExists(folder / "spoiled"));
    EXPECT_FALSE(FileExists("touch spoiled"));
}

TEST_F(FacadesTest, AProfilerRegistersItsCountersOnceAndReadsTrueValues) {
    const Ref<ProfilerAgent> profiler = scene.Add<ProfilerAgent>();
    profiler->SetEnabled(false);
    profiler->SetEnabled(true);
    EXPECT_EQ(log.Count("is exist!!!"), 27);
    script->Set("profiler", profiler);

    EXPECT_EQ(script->Evaluate<std::string>("profiler:GetProfiler('Frames Count')"), "");
    EXPECT_EQ(script->Evaluate<std::string>("profiler:GetProfiler('Gfx Used Memory')"), "")
        << "the driver's memory is not known";
    const int objects = script->Evaluate<int>("tonumber(profiler:GetProfiler('GameObject Count'))");
    scene.Add("One more");
    EXPECT_EQ(script->Evaluate<int>("tonumber(profiler:GetProfiler('GameObject Count'))"), objects + 1);

    const std::string all = script->Evaluate<std::string>("profiler:GetAllProfiler()");
    EXPECT_THAT(all, testing::StartsWith("Used Textures Count:0Used Textures Bytes:0Render Textures Count:"));
    EXPECT_THAT(all, testing::HasSubstr(fmt::format("GameObject Count:{}Scene Object Count:", objects + 1)));
    EXPECT_THAT(all, testing::Not(testing::HasSubstr("Gfx")));
}

TEST(ProfilerAgent, CountsTheTexturesOfTheLastFrameAndTheScriptsHeap) {
    RegisterFacadeTypes();
    TestStage stage;
    stage.AddQuad(Color::White(), {-0.5f, 0, 0}, 0.5f);
    const Ref<Material> material = FlatMaterial(Color::White());
    stage.AddQuad(material, {0.5f, 0, 0}, 0.5f);
    const Ref<ProfilerAgent> profiler = stage.Add<ProfilerAgent>();
    TestScript script;
    script.Set("profiler", profiler);
    const auto counter = [&](const char* name) {
        return script.Evaluate<int64_t>(fmt::format("tonumber(profiler:GetProfiler('{}'))", name));
    };

    stage.Draw();
    const int64_t textures = counter("Used Textures Count");
    const int64_t bytes = counter("Used Textures Bytes");
    EXPECT_GE(textures, 1);
    material->SetMainTexture(Create<Texture>(32, 16));
    EXPECT_EQ(counter("Used Textures Count"), textures) << "until a draw samples it";
    stage.Draw();
    EXPECT_EQ(counter("Used Textures Count"), textures + 1);
    EXPECT_EQ(counter("Used Textures Bytes"), bytes + 32 * 16 * 4);

    const int64_t heap = counter("GC Used Memory");
    script.Run("kept = {} for i = 1, 10000 do kept[i] = {i} end");
    EXPECT_GT(counter("GC Used Memory"), heap + 100000) << "the scripts' heap is the collected one";
}

TEST_F(FacadesTest, JsonIsReadAndWrittenAndBadJsonIsAScriptError) {
    script->Run(R"(
        local root = JsonAgent.Parse('{"bag": [{"id": 7}, {"id": 9}]}')
        local node = JsonAgent.Node(JsonAgent.Node(root, "bag"), 1)
        local made = JsonAgent.CreateJsonClass()
        JsonAgent.WriteJsonClass(made, "id", JsonAgent.Value(node, "id"))
        JsonAgent.WriteJsonClass(made, "count", JsonAgent.Count(JsonAgent.Node(root, "bag")))
        written = JsonAgent.JsonClassToString(made)
    )");
    EXPECT_EQ(script->Evaluate<std::string>("written"), R"({"id":"9","count":2})");
    EXPECT_THAT(script->ErrorOf("JsonAgent.Parse('{\"bag\": [')"), testing::Not(testing::IsEmpty()));
}

TEST(DirectoryWatcher, ReportsScriptsWhileItLives) {
    TempFolder folder;
    std::atomic<int> notices = 0;
    std::optional<DirectoryWatcher> watcher;
    watcher.emplace(folder.Path(), [&](const std::filesystem::path& file) {
        if (file.extension() == ".lua") ++notices;
    });
    folder.Write("Main.lua", "print(1)");
    folder.Write("notes.txt", "no script");
    for (int wait = 0; wait < 500 && notices == 0; ++wait) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(notices, 1);

    watcher.reset();
    folder.Write("Later.lua", "print(2)");
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(notices, 1) << "the watch ends with its watcher";

    LogCapture log;
    DirectoryWatcher missing(folder / "none", [&](const std::filesystem::path&) { ++notices; });
    EXPECT_EQ(log.Count("create directory watcher"), 1);
}

TEST(ScreenCaptrueNow, TheFileComesAFrameBeforeTheTexture) {
    RegisterFacadeTypes();
    TestStage stage;
    stage.AddQuad(Color(1, 0, 0, 1), {}, 10);
    TempFolder data;
    Application::Configure({.dataFolder = data.Path()});
    TestScript script;
    const std::string file = data / "shot.png";
    script.Run("capture = ScreenCaptrueNow.Instance; capture:CaptureScreenNow('shot.png')");
    stage.Draw();
    EXPECT_TRUE(FileExists(file));
    EXPECT_TRUE(script.Evaluate<bool>("capture:GetCaptureScreenRex2D() == nil"));
    stage.Draw();
    const Ref<Texture> texture = script.Evaluate<Ref<Texture>>("capture:GetCaptureScreenRex2D()");
    ASSERT_TRUE(texture);
    EXPECT_THAT(texture->Pixel(32, 32), LooksLike(Color(1, 0, 0, 1)));
    script.Run("capture:DestroyRex2D()");
    EXPECT_FALSE(texture);
}

}  // namespace
}  // namespace lumora
