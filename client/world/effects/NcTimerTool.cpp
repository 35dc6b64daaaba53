/*
 * Adds up scaled game time whenever it is read. `m_fLastEngineTime` marks the moment up to which
 * time has been counted, and every reading moves it on, even while paused.
 */
#include "client/world/effects/NcTimerTool.h"

#include "engine/scene/Time.h"

namespace lumora {

using namespace engine;

namespace {

/// The head start of a timer, by which its first reading counts as a step.
constexpr double Instant = 0.000001;

}  // namespace

double NcTimerTool::GetEngineTime() {
    return Time::Now() == 0 ? Instant : Time::Now();
}

float NcTimerTool::GetEngineDeltaTime() {
    return Time::Delta();
}

void NcTimerTool::Start() {
    m_bEnable = true;
    Reset(0);
}

void NcTimerTool::Reset(float time) {
    m_fCurrentTime = time;
    // Set back a little so that `UpdateTimer` sees a new moment and takes a step at once, even
    // within the same frame.
    m_fLastEngineTime = GetEngineTime() - Instant;
    UpdateTimer();
}

void NcTimerTool::Pause() {
    // Counts the time up to now, which would be lost once the timer is off.
    UpdateTimer();
    m_bEnable = false;
}

void NcTimerTool::Resume() {
    // Still off here, so this only moves the mark past the pause; switching on first would count
    // the pause as running time.
    UpdateTimer();
    m_bEnable = true;
}

float NcTimerTool::UpdateTimer() {
    // A second reading in the same frame changes nothing, so `m_fLastTime` still holds the time
    // before this frame's step.
    if (m_bEnable && IsUpdateTimer()) {
        m_fLastTime = m_fCurrentTime;
        m_fCurrentTime += (GetEngineTime() - m_fLastEngineTime) * GetTimeScale();
    }
    m_fLastEngineTime = GetEngineTime();
    return static_cast<float>(m_fCurrentTime);
}

float NcTimerTool::GetDeltaTime() {
    if (!m_bEnable || Time::Scale() == 0) return 0;
    UpdateTimer();
    return static_cast<float>(m_fCurrentTime - m_fLastTime);
}

}  // namespace lumora
