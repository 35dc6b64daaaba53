#pragma once

#include <filesystem>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/scene/Routine.h"
#include "engine/ui/player/InputScript.h"

namespace engine {

class SceneObject;

/// Where on the screen the middle of an object is, with pending layouts worked out.
Vec2 ScreenPointOf(const SceneObject& object);

/// Plays an input file (see `ParseInputScript`) for as long as it lives, at the end of each frame. Taps and
/// drags are touches at the middle of their object, so they hit whatever a finger there would. A step that
/// fails is logged, and the next one follows.
class InputPlayer {
public:
    /// Throws, naming the file and the line, when it cannot be read.
    explicit InputPlayer(const std::filesystem::path& file);
    explicit InputPlayer(std::vector<InputStep> steps);
    InputPlayer(const InputPlayer&) = delete;
    InputPlayer& operator=(const InputPlayer&) = delete;

    bool IsDone() const { return done; }

private:
    Routine playing;
    Subscription frames;
    bool done = false;
};

}  // namespace engine
