/*
 * Keeps one player's scores and achievements in memory. A report is judged by AnswerLater, which
 * posts the result to the caller and also returns it, so that a failed report changes nothing. The
 * lists and screens show what was stored, whether or not the player is signed in.
 */
#include "standins/phone/LocalGameCenter.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/FrameLoop.h"

namespace standin {

using namespace engine;

bool LocalGameCenter::AnswerLater(Answer answer) const {
    const bool succeeds = isAuthenticated && !isOffline;
    FrameLoop::Post(std::bind_front(std::move(answer), succeeds));
    return succeeds;
}

void LocalGameCenter::Authenticate(Answer answer) {
    // A new attempt replaces the old state, so one made offline also signs the player out.
    isAuthenticated = !isOffline;
    AnswerLater(std::move(answer));
}

std::optional<GameCenter::Player> LocalGameCenter::LocalPlayer() const {
    return isAuthenticated ? std::optional(player) : std::nullopt;
}

void LocalGameCenter::ShowAchievements() {
    for (const auto& [name, percent] : achievements) Log::Info("Achievement {}: {} %", name, percent);
}

void LocalGameCenter::ShowLeaderboard() {
    for (const auto& [name, score] : bestScores)
        Log::Info("Leaderboard {}: {} {}", name, player.userName, score);
}

void LocalGameCenter::ReportScore(std::int64_t score, const std::string& leaderboard, Answer answer) {
    if (!AnswerLater(std::move(answer))) return;
    // A new leaderboard starts with the score itself, not with zero, so a first score of -5 is
    // kept.
    std::int64_t& best = bestScores.try_emplace(leaderboard, score).first->second;
    best = std::max(best, score);
}

void LocalGameCenter::ReportProgress(const std::string& achievement, double percent, Answer answer) {
    if (!AnswerLater(std::move(answer))) return;
    double& reached = achievements[achievement];
    // Progress never falls and stops at 100: a report of 120 stores 100, and a later 40 leaves it
    // there.
    reached = std::max(reached, std::min(percent, 100.0));
}

void LocalGameCenter::LoadAchievements(ListAnswer answer) {
    std::vector<std::string> texts;
    for (const auto& [name, percent] : achievements) texts.push_back(fmt::format("{}:{}", name, percent));
    FrameLoop::Post(std::bind_front(std::move(answer), texts));
}

void LocalGameCenter::LoadAchievementDescriptions(ListAnswer answer) {
    std::vector<std::string> names;
    for (const auto& [name, percent] : achievements) names.push_back(name);
    FrameLoop::Post(std::bind_front(std::move(answer), names));
}

}  // namespace standin
