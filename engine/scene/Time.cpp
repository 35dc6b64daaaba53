/*
 * Keeps game time, unscaled time and fixed time as separate running sums. BeginFrame measures the
 * frame and moves the first two; NextFixedStep is then called until it gives false, and each true
 * moves fixed time one step towards game time. Now and Delta answer from the fixed clock during a
 * step, so the same game code works in both places.
 */
#include "engine/scene/Time.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/base/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/FrameLoop.h"

namespace engine {
namespace {

/// After a stall the game loses time rather than leaping, which also bounds the fixed steps of a frame.
constexpr double LongestFrame = 1.0 / 3;
constexpr double RoundingSlack = 1e-6;

const auto processStart = std::chrono::steady_clock::now();
// Atomic, unlike the state in `game`, because RealNow may be called from any thread.
std::atomic<bool> isManual = false;
std::atomic<double> manualNow = 0;

struct {
    double now = 0;
    double unscaledNow = 0;
    double fixedNow = 0;
    double lastFrameStart = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float fixedDelta = 0.02f;
    float scale = 1;
    float frameStep = 0;
    int frameCount = 0;
    bool inFixedStep = false;
} game;

}  // namespace

void Time::Describe(TypeBuilder<Time>& type) {
    type.StaticProperty("now", &Time::Now)
        .StaticProperty("delta", &Time::Delta)
        .StaticProperty("unscaledNow", &Time::UnscaledNow)
        .StaticProperty("unscaledDelta", &Time::UnscaledDelta)
        .StaticProperty("realNow", &Time::RealNow)
        .StaticProperty("frameCount", &Time::FrameCount)
        .StaticProperty("scale", &Time::Scale, &Time::SetScale)
        .StaticProperty("fixedDelta", &Time::FixedDelta, &Time::SetFixedDelta);
}

double Time::Now() {
    return game.inFixedStep ? game.fixedNow : game.now;
}

float Time::Delta() {
    return game.inFixedStep ? game.fixedDelta : game.delta;
}

double Time::UnscaledNow() {
    return game.unscaledNow;
}

float Time::UnscaledDelta() {
    return game.unscaledDelta;
}

double Time::RealNow() {
    if (isManual) return manualNow;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count();
}

int Time::FrameCount() {
    return game.frameCount;
}

float Time::Scale() {
    return game.scale;
}

void Time::SetScale(float scale) {
    game.scale = Clamp(scale, 0, 100);
}

float Time::FixedDelta() {
    return game.fixedDelta;
}

// The lower bound matters most: with a step of 0, NextFixedStep would never catch up and the frame
// would not end.
void Time::SetFixedDelta(float seconds) {
    game.fixedDelta = Clamp(seconds, 0.001f, 10);
}

void Time::SetFrameStep(float seconds) {
    game.frameStep = seconds;
}

// Resets the frame start too, since the manual clock may be behind the real one and the next frame
// would otherwise last a negative time.
void Time::UseManualClock() {
    isManual = true;
    game.lastFrameStart = manualNow;
}

void Time::Advance(double seconds) {
    manualNow += seconds;
}

void Time::Sleep(double seconds) {
    constexpr double LongestSleep = 3600;
    // A quit asked for by a signal is answered within this, however long a frame rate asks to wait.
    constexpr std::chrono::duration<double> Slice(0.05);
    seconds = Clamp(seconds, 0, LongestSleep);
    if (isManual) return Advance(seconds);
    const auto due = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (auto now = std::chrono::steady_clock::now(); now < due && !FrameLoop::IsQuitting();
         now = std::chrono::steady_clock::now()) {
        // A wait of 0.12 sleeps 0.05, 0.05 and 0.02, looking for a quit before each.
        std::this_thread::sleep_for(std::min<std::chrono::duration<double>>(due - now, Slice));
    }
}

// Only measured time is capped, and only in the scaled clock: a stall of 2 seconds at scale 1
// gives an unscaled delta of 2 and a delta of 1/3. A set frame step or a manual clock counts in
// full. A frame step of 0.1 at scale 2 gives a delta of 0.2.
void Time::BeginFrame() {
    const double start = RealNow();
    const double elapsed = start - std::exchange(game.lastFrameStart, start);
    const double unscaled = game.frameStep > 0 ? game.frameStep : elapsed;
    const bool isMeasured = !isManual && game.frameStep <= 0;
    const double scaled = (isMeasured ? std::min(unscaled, LongestFrame) : unscaled) * game.scale;

    game.unscaledDelta = static_cast<float>(unscaled);
    game.unscaledNow += unscaled;
    game.delta = static_cast<float>(scaled);
    game.now += scaled;
    ++game.frameCount;
}

// With steps of 0.02, a first frame of 0.05 gives true at 0.02 and 0.04, then false, and the
// remaining 0.01 counts towards the next frame. The slack keeps rounding in the sums from delaying
// a step that is due. The final false also switches Now and Delta back to frame time.
bool Time::NextFixedStep() {
    game.inFixedStep = game.fixedNow + game.fixedDelta <= game.now + RoundingSlack;
    if (game.inFixedStep) game.fixedNow += game.fixedDelta;
    return game.inFixedStep;
}

}  // namespace engine
