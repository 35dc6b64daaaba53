#pragma once

#include <map>
#include <string>

#include "engine/services/GameCenter.h"

namespace standin {

/// A game center with one player, whose scores and achievements last for the run. Its screens are log lines.
class LocalGameCenter : public engine::GameCenter {
public:
    Player player{.id = "G:1001", .userName = "Traveller"};
    /// Makes authentication and reports fail.
    bool isOffline = false;

    void Authenticate(Answer answer) override;
    std::optional<Player> LocalPlayer() const override;
    void ShowAchievements() override;
    void ShowLeaderboard() override;
    void ReportScore(std::int64_t score, const std::string& leaderboard, Answer answer) override;
    void ReportProgress(const std::string& achievement, double percent, Answer answer) override;
    /// Each as its name, ":" and its percentage.
    void LoadAchievements(ListAnswer answer) override;
    /// Each as its name.
    void LoadAchievementDescriptions(ListAnswer answer) override;

private:
    /// Returns the answer that it will give.
    bool AnswerLater(Answer answer) const;

    bool isAuthenticated = false;
    std::map<std::string, std::int64_t> bestScores;
    std::map<std::string, double> achievements;
};

}  // namespace standin
