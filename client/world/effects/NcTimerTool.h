#pragma once

namespace lumora {

/// A stopwatch on game time with a scale of its own. It catches up when it is read, once a frame.
class NcTimerTool {
public:
    /// Game time, but never exactly 0.
    static double GetEngineTime();
    static float GetEngineDeltaTime();

    void Start();
    /// Sets the time, running or not.
    void Reset(float time);
    void Pause();
    void Resume();

    float UpdateTimer();
    float GetTime() { return UpdateTimer(); }
    /// The last step; 0 while it is paused or the game's time stands still.
    float GetDeltaTime();
    /// Whether it has yet to catch up with this frame.
    bool IsUpdateTimer() const { return m_fLastEngineTime != GetEngineTime(); }
    bool IsEnable() const { return m_bEnable; }

    float GetTimeScale() const { return m_fTimeScale; }
    void SetTimeScale(float scale) { m_fTimeScale = scale; }

private:
    bool m_bEnable = false;
    double m_fLastEngineTime = 0;
    double m_fCurrentTime = 0;
    double m_fLastTime = 0;
    float m_fTimeScale = 1;
};

}  // namespace lumora
