#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/Service.h"

namespace engine {

/// The platform's leaderboards and achievements. Answers come on the main thread, on a later frame.
class GameCenter : public Service<GameCenter> {
public:
    static constexpr const char* ServiceName = "game center";

    struct Player {
        std::string id;
        std::string userName;
        bool isUnderAge = false;
    };

    using Answer = std::function<void(bool succeeded)>;
    /// Achievements in the text form that the platform gives them.
    using ListAnswer = std::function<void(std::vector<std::string>)>;

    virtual ~GameCenter() = default;

    virtual void Authenticate(Answer answer) = 0;
    /// None while nobody is authenticated.
    virtual std::optional<Player> LocalPlayer() const = 0;

    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboard() = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboard, Answer answer) = 0;
    virtual void ReportProgress(const std::string& achievement, double percent, Answer answer) = 0;
    virtual void LoadAchievements(ListAnswer answer) = 0;
    virtual void LoadAchievementDescriptions(ListAnswer answer) = 0;
};

}  // namespace engine
