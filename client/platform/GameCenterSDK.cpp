#include "client/platform/GameCenterSDK.h"

#include "client/platform/RaiseIfSet.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/services/GameCenter.h"

namespace lumora {

using namespace engine;

void GameCenterSDK::Describe(TypeBuilder<GameCenterSDK>& type) {
    using Self = GameCenterSDK;
    type.Field("GameCenterState", &Self::GameCenterState, Scripted)
        .Field("loginCallbackEvent", &Self::loginCallbackEvent, Scripted)
        .Field("reportScoreCallBackEvent", &Self::reportScoreCallBackEvent, Scripted)
        .Field("reportProgressCallbackEvent", &Self::reportProgressCallbackEvent, Scripted)
        .Field("achievementsLoadCallbackEvent", &Self::achievementsLoadCallbackEvent, Scripted)
        .Field("achievementsDesLoadCallbackEvent", &Self::achievementsDesLoadCallbackEvent, Scripted)
        .Method("InitGameCenter", &Self::InitGameCenter)
        .Method("ShowAchievementsUI", &Self::ShowAchievementsUI)
        .Method("ShowLeaderboardUI", &Self::ShowLeaderboardUI)
        .Method("ReportScore", &Self::ReportScore)
        .Method("ReportProgress", &Self::ReportProgress)
        .Method("LoadAchievements", &Self::LoadAchievements)
        .Method("LoadAchievementDes", &Self::LoadAchievementDes);
}

void GameCenterSDK::InitGameCenter() {
    GameCenter::Get().Authenticate([self = Ref(this)](bool succeeded) {
        if (self) self->OnAuthenticated(succeeded);
    });
}

void GameCenterSDK::OnAuthenticated(bool succeeded) {
    const std::optional<GameCenter::Player> player = GameCenter::Get().LocalPlayer();
    GameCenterState = succeeded && player;
    RaiseIfSet(loginCallbackEvent,
               GameCenterState
                   ? fmt::format("0,{},{},{}", player->id, FormatBool(player->isUnderAge), player->userName)
                   : "1,101,登录失败");
}

void GameCenterSDK::ShowAchievementsUI() {
    GameCenter::Get().ShowAchievements();
}

void GameCenterSDK::ShowLeaderboardUI() {
    GameCenter::Get().ShowLeaderboard();
}

void GameCenterSDK::ReportScore(std::int64_t score, const std::string& rankName) {
    const auto answer = AnswerTo(&GameCenterSDK::reportScoreCallBackEvent);
    if (!GameCenter::Get().LocalPlayer()) return answer(false);
    GameCenter::Get().ReportScore(score, rankName, answer);
}

void GameCenterSDK::ReportProgress(float score, const std::string& rankName) {
    const auto answer = AnswerTo(&GameCenterSDK::reportProgressCallbackEvent);
    if (!GameCenter::Get().LocalPlayer()) return answer(false);
    GameCenter::Get().ReportProgress(rankName, score, answer);
}

void GameCenterSDK::LoadAchievements() {
    GameCenter::Get().LoadAchievements(AnswerTo(&GameCenterSDK::achievementsLoadCallbackEvent));
}

void GameCenterSDK::LoadAchievementDes() {
    GameCenter::Get().LoadAchievementDescriptions(AnswerTo(&GameCenterSDK::achievementsDesLoadCallbackEvent));
}

std::function<void(bool)> GameCenterSDK::AnswerTo(TextCallback GameCenterSDK::* callback) {
    return [self = Ref(this), callback](bool succeeded) {
        if (self) RaiseIfSet((*self).*callback, succeeded ? "1" : "0");
    };
}

GameCenterSDK::ListCallback GameCenterSDK::AnswerTo(ListCallback GameCenterSDK::* callback) {
    return [self = Ref(this), callback](const std::vector<std::string>& texts) {
        if (self) RaiseIfSet((*self).*callback, texts);
    };
}

}  // namespace lumora
