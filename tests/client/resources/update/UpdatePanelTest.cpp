#include "client/resources/update/UpdatePanel.h"

#include "client/core/i18n/Lang.h"
#include "client/core/settings/GameSetting.h"
#include "client/resources/Types.h"
#include "client/resources/update/AlertPanel.h"
#include "client/resources/update/LoadingPicture.h"
#include "engine/assets/Resources.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/device/Screen.h"
#include "engine/ui/ScreenScaler.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/controls/Slider.h"
#include "standins/phone/StandInPhone.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Project.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/drawing/TestDrawing.h"
#include "tests/support/packing/TestGame.h"
#include "tests/support/ui/TestUi.h"
#include "tests/support/ui/VirtualDisplay.h"

namespace lumora {
namespace {

using namespace engine;
using testing::ElementsAre;

const Color SkyAtTheTop = ToColor({0x11, 0x16, 0x40});

/// A packed game with the sample's screen and texts, and a scene with "Top".
class Stage {
public:
    explicit Stage(std::string_view loadingPicture = EncodePng(Picture(12, 6, {0, 255, 0, 255})),
                   Platform platform = Platform::Android) {
        RegisterResourcesTypes();
        game.platform = platform;
        game.Write("package/loading.png", loadingPicture);
        game.Pack();
        game.Install();
        content.emplace(SourcePath("sample"));
        ui.canvas->Owner().AddComponent<ScreenScaler>()->match = 1;
        ui.Add("Top", ui.canvas->Owner())->AddComponent<RectTransform>()->FillParent();
        Lang::Get(1);
    }

    static std::string TextAt(const std::string& path) {
        return SceneObject::Find(path)->GetComponent<TextLabel>()->Text();
    }
    static bool IsShown(const std::string& path) { return static_cast<bool>(SceneObject::Find(path)); }
    bool PictureArrives() {
        return ui.WaitFor([] { return static_cast<bool>(GameSetting::loadingTexture); });
    }

    LogCapture log;
    TestUi ui;
    TestGame game;
    std::optional<TestContent> content;
};

class UpdatePanelTest : public testing::Test, public Stage {
protected:
    UpdatePanel panel;
};

TEST_F(UpdatePanelTest, ASmallUpdateShowsATipAndALargeOneTheBar) {
    EXPECT_EQ(TextAt("UpdatePanel/tipLabel"), Lang::Get(40));
    EXPECT_FALSE(IsShown("effectNode") || IsShown("versionMask") || IsShown("tipNode"));
    panel.InitView(true, "3 MB", "unseen", 0);
    EXPECT_EQ(TextAt("TextField"), "3 MB");
    EXPECT_EQ(TextAt("tipNode/Text"), Lang::Get(54));

    const auto bar = SceneObject::Find("progressSlider")->GetComponent<Slider>();
    for (auto [percent, shown] : {std::pair{3, 0.05f}, {6, 0.06f}, {250, 1.0f}}) {
        panel.setProgress(percent);
        EXPECT_FLOAT_EQ(bar->GetValue(), shown);
        EXPECT_EQ(panel.ProgressValue(), percent);
    }

    panel.InitView(false, "", "", 0);
    EXPECT_EQ(TextAt("tipLabel"), Lang::Get(48));
    EXPECT_EQ(TextAt("TextField"), "");
    EXPECT_FALSE(IsShown("progressSlider") || IsShown("tipNode"));
}

TEST_F(UpdatePanelTest, TipsRotateAndUnpackingDotsGrow) {
    for (int frame = 0; frame < 40; ++frame) {
        panel.UpdateTips(0.5f);
        EXPECT_EQ(TextAt("tipLabel"), Lang::Get(40 + frame / 4 % 8)) << frame;
    }

    const std::map<int, std::string> endings = {
        {1, "(37%)"}, {30, "(37%)."}, {121, "(37%)...."}, {122, "(37%)"}};
    for (int frame = 1; frame <= 122; ++frame) {
        panel.SetTipsAnimationOnZip(true, 37);
        panel.SetTipsAnimationOnZip(false, 99);
        if (endings.contains(frame)) EXPECT_EQ(TextAt("tipLabel"), Lang::Get(51) + endings.at(frame));
    }
    panel.SetTipsAnimationOnZip(true, 0);
    EXPECT_EQ(TextAt("tipLabel"), Lang::Get(51));
}

TEST_F(UpdatePanelTest, VersionsTakeTheirPatchAndAreAlwaysReported) {
    std::vector<std::string> events;
    standin::InstallStandInPhone().sdk.onCall = [&](const std::string&, const std::string& text) {
        events.push_back(Json::Parse(text)["event"].ToText());
    };
    panel.SetMaskGo(true);
    const struct {
        const char *version, *patch, *shown;
    } cases[] = {
        {"1.2.3.4", "77", "1.2.77.4"}, {"1.2.3", "", "1.2.3"}, {"1.2", "77", "1.2"}, {"", "77", "1.2"}};
    for (auto [version, patch, shown] : cases) {
        events.clear();
        panel.InitLocalVersion(version, patch);
        panel.InitServerVersion(version, patch);
        EXPECT_EQ(TextAt("curVersionCodeLabel"), FillPlaceholders(Lang::Get(49), shown));
        EXPECT_EQ(TextAt("newVersionCodeLabel"), FillPlaceholders(Lang::Get(50), shown));
        EXPECT_THAT(events, ElementsAre("load_local_ver", "load_server_ver"));
    }
}

TEST_F(UpdatePanelTest, ADialogAnswersOnePressAndItsCallbackMayShowTheNext) {
    std::vector<std::string> answers;
    AlertPanel dialog;
    dialog.Show(
        "Retry?", "", "No", [&] { answers.push_back("retry"); },
        [&] {
            answers.push_back(dialog.IsOpen() ? "still open" : "no");
            dialog.Show("Goodbye", "Quit", [&] { answers.push_back("quit"); });
        });
    EXPECT_EQ(TextAt("btnOK/Label"), Lang::Get(3));
    EXPECT_EQ(SceneObject::Find("btnOK")->GetTransform().LocalPosition(), Vec3(137, -150, 0));
    ui.Tap({640 - 137, 360 - 150});

    EXPECT_EQ(TextAt("AlertView/Panel/Content/Text"), "Goodbye");
    EXPECT_FALSE(IsShown("btnCancel"));
    ui.Tap({640, 360 - 150});
    ui.Tap({640, 360 - 150});
    EXPECT_THAT(answers, ElementsAre("no", "quit"));
    EXPECT_FALSE(IsShown("AlertView"));

    AlertPanel().Show("Nobody keeps this one", "", [&] { answers.clear(); });
    ui.Tap({640, 360 - 150});
    EXPECT_TRUE(answers.empty());
}

TEST_F(UpdatePanelTest, OnceTheScreenIsGoneNothingShowsAndNothingFails) {
    panel.Destory();
    panel.InitView(true, "late", "", 3);
    panel.setProgress(50);
    panel.SetMaskGo(true);
    AlertPanel dialog;
    dialog.Show("unseen", "", nullptr);
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_THAT(log.Errors(), ElementsAre("未找到对应的弹窗"));
}

TEST(TopOffset, KeepsTheVersionsClearOfANotch) {
    const Vec2 portrait(720, 1440);
    const struct {
        ScreenShape screen;
        float offset;
    } cases[] = {
        {{portrait, {0, 60, 720, 1300}, false, false}, 30}, {{portrait, {0, 60, 720, 1300}, true, true}, 30},
        {{portrait, {0, 0, 720, 1360}, false, false}, 0},   {{portrait, {0, 0, 720, 1360}, true, true}, 40},
        {{portrait, {0, 0, 720, 1440}, true, true}, 58},    {{portrait, {0, 0, 720, 1440}, true, false}, 0},
        {{{1440, 720}, {0, 0, 1440, 720}, true, true}, 0},
    };
    for (const auto& each : cases) EXPECT_EQ(TopOffset(each.screen), each.offset) << &each - cases;
}

class LoadingPictureTest : public testing::TestWithParam<Platform> {};

TEST_P(LoadingPictureTest, ArrivesFromThePackageTheRightWayUp) {
    TestDrawing drawing(128, 72);
    Picture picture(12, 12, {0, 255, 0, 255});
    std::fill_n(picture.pixels.begin(), 12 * 6, Color32{255, 0, 0, 255});
    Stage stage(EncodePng(picture), GetParam());
    UpdatePanel panel;
    panel.SetMaskGo(false);
    ASSERT_TRUE(stage.PictureArrives());
    stage.ui.Step();
    EXPECT_THAT(drawing.Pixel(2, 66), LooksLike(Color{0, 1, 0}));
    EXPECT_THAT(drawing.Pixel(2, 20), LooksLike(Color{1, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Platforms, LoadingPictureTest,
                         testing::Values(Platform::Android, Platform::Ios, Platform::Windows));

TEST(LoadingPicture, ThoseOfEarlierScreensGoWithTheSweepOfUnusedAssetsAndTheKeptOneStays) {
    Stage stage;
    UpdatePanel first;
    ASSERT_TRUE(stage.PictureArrives());
    const Ref<Object> firstPicture = GameSetting::loadingTexture;
    UpdatePanel second;
    ASSERT_TRUE(stage.ui.WaitFor([&] { return GameSetting::loadingTexture != firstPicture; }));
    const auto sweep = [&] {
        Resources::UnloadUnusedAssets();
        stage.ui.Step();
    };

    sweep();
    EXPECT_TRUE(firstPicture) << "the first screen still shows it";
    first.Destory();
    second.Destory();
    sweep();
    EXPECT_FALSE(firstPicture);
    EXPECT_TRUE(GameSetting::loadingTexture);
}

TEST(LoadingPicture, OneThatIsShorterThanItClaimsIsLoggedAndLeftOut) {
    using namespace std::string_literals;
    for (const std::string& bytes :
         {""s, "\0\1\0"s, "abc\0\1\0\1"s, "abcd\0\0\0\0"s, "abcd\xff\xff\xff\xff"s}) {
        EXPECT_THROW(ReadLoadingPicture(bytes, Platform::Windows), Error);
    }

    Stage stage(EncodePng(Picture(2, 2)), Platform::Windows);
    WriteFile(Application::PackageFolder() + "/loading.png", "abcd\0\2\0\2"s);
    const UpdatePanel panel;
    ASSERT_TRUE(stage.ui.WaitFor([&] { return stage.log.Has("loading.png"); }));
    EXPECT_EQ(stage.log.Errors().size(), 1u);
    EXPECT_FALSE(SceneObject::Find("UpdatePanel/Texture")->GetComponent<RawImage>()->MainTexture());
}

void ShowDownload(UpdatePanel& panel) {
    panel.SetMaskGo(true);
    panel.InitVersion("1.0.3", "1.1.0");
    panel.setProgress(62);
    panel.InitView(true, FillPlaceholders(Lang::Get(16), 62, "30.07", "48.50"), "", 0);
}

/// Whether a pixel is of the gold of the bar's fill and the OK button.
bool IsGold(Color color) {
    return color.r > 0.85f && color.g > 0.5f && color.b < 0.6f;
}

void ExpectAllTextShown() {
    for (const Ref<TextLabel>& label : SceneObject::FindComponents<TextLabel>()) {
        EXPECT_EQ(label->CurrentLayout().Characters().size(), ToUtf32(label->Text()).size()) << label->Text();
    }
}

class UpdateScreenPictures : public testing::TestWithParam<std::string> {};

TEST_P(UpdateScreenPictures, TheScreenAndBothDialogsAreDrawn) {
    TestDrawing drawing(1280, 720);
    Stage stage(ReadFile(SourcePath("sample/package/loading.png")), Platform::Windows);
    Lang::InitLanguageMap(R"({"1": "CN", "2": "English"})");
    Lang::SetLanguage(GetParam());
    ASSERT_EQ(Lang::Get(53), GetParam() == "CN" ? "提示" : "Notice");
    UpdatePanel panel;
    ShowDownload(panel);
    ASSERT_TRUE(stage.PictureArrives());
    stage.ui.Step();
    drawing.Keep("update-" + GetParam());
    EXPECT_THAT(drawing.Pixel(640, 718), LooksLike(SkyAtTheTop));
    EXPECT_TRUE(IsGold(drawing.Pixel(730, 90)));
    EXPECT_FALSE(IsGold(drawing.Pixel(760, 90)));

    AlertPanel dialog;
    dialog.Show(FillPlaceholders(Lang::Get(23), "48.50"), "", Lang::Get(10), nullptr, nullptr);
    stage.ui.Step();
    drawing.Keep("question-" + GetParam());
    ExpectAllTextShown();
    EXPECT_TRUE(IsGold(drawing.Pixel(860, 205)));

    dialog.Show(Lang::Get(18), "", nullptr);
    stage.ui.Step();
    drawing.Keep("notice-" + GetParam());
    EXPECT_FALSE(IsGold(drawing.Pixel(860, 205)));
    EXPECT_TRUE(IsGold(drawing.Pixel(720, 205)));
    EXPECT_THAT(stage.log.Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, UpdateScreenPictures, testing::Values("CN", "English"));

TEST(UpdateScreenInAWindow, ARealClickAnswersTheDialog) {
    const VirtualDisplay display(960, 540);
    Stage stage;
    UpdatePanel panel;
    ShowDownload(panel);
    std::string answer;
    AlertPanel().Show(Lang::Get(37), "", Lang::Get(10), [&] { answer = "ok"; }, [&] { answer = "cancel"; });
    stage.ui.StepFrames(3);
    EXPECT_TRUE(IsGold(Graphics::ScreenTarget()->Pixel(645, 154)));

    display.Click(ScreenPointOf(*SceneObject::Find("btnCancel")));
    ASSERT_TRUE(stage.ui.WaitFor([&] { return !answer.empty(); }));
    EXPECT_EQ(answer, "cancel");
}

}  // namespace
}  // namespace lumora
