#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace lumora {

/// The platform's game center, for the scripts. An answer for a component that is gone is dropped.
class GameCenterSDK : public engine::Component {
public:
    using TextCallback = std::function<void(std::string)>;
    using ListCallback = std::function<void(std::vector<std::string>)>;

    static void Describe(engine::TypeBuilder<GameCenterSDK>& type);

    bool GameCenterState = false;           ///< The last authentication result.
    TextCallback loginCallbackEvent;        ///< "0,id,under age,name", or "1,101,…" for a failure.
    TextCallback reportScoreCallBackEvent;  ///< "1" for success, else "0"; so is the next.
    TextCallback reportProgressCallbackEvent;
    ListCallback achievementsLoadCallbackEvent;
    ListCallback achievementsDesLoadCallbackEvent;

    void InitGameCenter();
    void ShowAchievementsUI();
    void ShowLeaderboardUI();
    /// The reports fail at once while nobody is authenticated.
    void ReportScore(std::int64_t score, const std::string& rankName);
    /// `score` is the progress in percent.
    void ReportProgress(float score, const std::string& rankName);
    void LoadAchievements();
    void LoadAchievementDes();

private:
    void OnAuthenticated(bool succeeded);
    std::function<void(bool)> AnswerTo(TextCallback GameCenterSDK::* callback);
    ListCallback AnswerTo(ListCallback GameCenterSDK::* callback);
};

}  // namespace lumora
