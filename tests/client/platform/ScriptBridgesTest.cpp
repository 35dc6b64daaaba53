#include "client/platform/GameCenterSDK.h"
#include "client/platform/VoiceChatManager.h"
#include "engine/base/Hashes.h"
#include "engine/graphics/Texture.h"
#include "engine/services/VoiceChat.h"
#include "tests/client/platform/PlatformFixture.h"

namespace lumora {
namespace {

using namespace engine;
using testing::ElementsAre;
using ScriptBridges = PlatformFixture;

TEST_F(ScriptBridges, EachVoiceEventArrivesOnceUntilTheFunctionsAreCleared) {
    const std::string file = folder.Write("voice", "hello");
    const std::string id = Md5Hex("hello");
    script->Set("file", file);
    script->Set("id", id);
    script->Run(R"(
        voice = VoiceChatManager.Instance
        voice:Init(); voice:Init()
        for _, name in ipairs {"UploadFile", "DownloadFile", "PlayFile", "SpeechToText", "TranlateText", "EnterRoom",
                               "ExitRoom"} do
            voice["luaOn" .. name .. "Complete"] = note(name)
        end
        voice.luaOnEndpointsUpdateInfo = note("Endpoints")
        function converse()
            local chat = Engine.VoiceChat
            chat.Upload(file)
            chat.Download(id, file)
            chat.Play(file)
            chat.Recognize(id)
            chat.Translate("hi")
            chat.EnterRoom("hall")
            chat.ExitRoom()
        end)");
    EXPECT_EQ(phone.voiceChat->appVersion, "public");
    EXPECT_THAT(NotesAfter("converse()"),
                ElementsAre("UploadFile|0|" + file + "|" + id, "DownloadFile|0|" + file + "|" + id,
                            "PlayFile|0|" + file, "SpeechToText|0|" + id + "|hello", "TranlateText|0|hi",
                            "EnterRoom|0|", "Endpoints|1|1|me", "ExitRoom"));

    phone.voiceChat->isOffline = true;
    EXPECT_THAT(NotesAfter("converse()"),
                ElementsAre("UploadFile|1|" + file + "|", "DownloadFile|1|" + file + "|" + id,
                            "PlayFile|1|" + file, "SpeechToText|1|" + id + "|", "TranlateText|1|",
                            "EnterRoom|1|The voice server cannot be reached", "ExitRoom"));

    phone.voiceChat->isOffline = false;
    EXPECT_THAT(NotesAfter("voice:Destroy(); voice:Init(); converse()"), ElementsAre());
    EXPECT_THAT(log.Errors(), ElementsAre());

    VoiceChat::Install(nullptr);
    EXPECT_THAT(script->ErrorOf("Engine.VoiceChat.ExitRoom()"),
                testing::HasSubstr("This device has no voice chat"));
}

TEST_F(ScriptBridges, TheGameCenterTakesReportsOnlyFromAPlayer) {
    const auto center = scene.Add<GameCenterSDK>();
    script->Set("center", center);
    script->Run(R"(
        center.loginCallbackEvent, center.achievementsLoadCallbackEvent = note("login"), note("achievements")
        center.reportScoreCallBackEvent, center.reportProgressCallbackEvent = note("score"), note("progress")
        center.achievementsDesLoadCallbackEvent = note("descriptions"))");

    phone.gameCenter->isOffline = true;
    EXPECT_THAT(NotesAfter("center:InitGameCenter(); center:ReportProgress(50, 'lost')"),
                ElementsAre("progress|0", "login|1,101,登录失败"));
    EXPECT_FALSE(center->GameCenterState);

    phone.gameCenter->isOffline = false;
    EXPECT_THAT(NotesAfter("center:InitGameCenter()"), ElementsAre("login|0,G:1001,False,Traveller"));
    EXPECT_THAT(NotesAfter(R"(center:ReportScore("9007199254740993", "top"); center:ReportProgress(50, "hero")
                              center:LoadAchievements(); center:LoadAchievementDes(); center:ShowLeaderboardUI())"),
                ElementsAre("score|1", "progress|1", "achievements|hero:50", "descriptions|hero"));
    EXPECT_TRUE(log.Has("top: Traveller 9007199254740993"));

    center->LoadAchievements();
    center->Destroy();
    EXPECT_THAT(NotesAfter(), ElementsAre());
    EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST_F(ScriptBridges, TheGallerySavesPicksAndLoads) {
    const Picture picture(8, 4, {255, 0, 0, 255});
    script->Set("bytes", EncodePng(picture));
    script->Set("file", folder.Write("shot.png", EncodePng(picture)));
    script->Set("texture", Create<Texture>(picture));
    const std::string first = folder / "data/Gallery/Game/a (1).png";
    const std::string album = folder / "data/Gallery/Game/";

    EXPECT_THAT(
        NotesAfter(R"(
        assert(GalleryAgent.CheckPermission(1, 1) == Engine.GalleryPermission.ShouldAsk)
        for _, image in ipairs {bytes, file, texture} do GalleryAgent.SaveImageToGallery(image, "Game", "a.png") end
        GalleryAgent.SaveImageToGallery(bytes, "../..", "out.png", note("climbing"))
        GalleryAgent.GetImagesFromGallery(note("images"))
        assert(GalleryAgent.IsMediaPickerBusy()))"),
        ElementsAre("climbing|false|", "images|" + first + "+" + album + "a (2).png+" + album + "a.png"));
    EXPECT_THAT(NotesAfter("GalleryAgent.GetMixedMediaFromGallery(note('mixed'), 3)"),
                ElementsAre("mixed|" + first));
    EXPECT_THAT(NotesAfter("GalleryAgent.GetVideoFromGallery(note('video'))"), ElementsAre("video|nil"));

    log.Clear();
    script->Set("saved", album + "a (2).png");
    script->Run(R"(
        assert(GalleryAgent.LoadImageAtPath(saved).width == 8)
        GalleryAgent.LoadImageAtPathAsync(saved, 4, true, true, false, function(loaded) note("small")(loaded.height) end)
        GalleryAgent.LoadImageAtPathAsync(saved .. "x", -1, true, true, false, note("missing")))");
    ASSERT_TRUE(scene.WaitFor([&] { return script->Evaluate<int>("#notes") == 2; }));
    EXPECT_THAT(NotesAfter(), testing::UnorderedElementsAre("small|2", "missing|nil"));
    EXPECT_EQ(log.Errors().size(), 1U);

    phone.gallery->userAgrees = false;
    EXPECT_THAT(NotesAfter(R"(GalleryAgent.OpenSettings()
                              assert(GalleryAgent.SaveImageToGallery(bytes, "Game", "b.png", note("denied")) == 0))"),
                ElementsAre("denied|false|"));
}

}  // namespace
}  // namespace lumora
