#pragma once

#include <vector>

#include "engine/ui/Image.h"

namespace lumora {

/// Plays a few pictures on the image of its object, over and over, and rests on the last.
class EmojiAnimation : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<EmojiAnimation>& type);

    std::vector<engine::Ref<engine::Sprite>> frameList;
    int frameSpeed = 2;    ///< Pictures a second; read at the start.
    int pauseTime = 1000;  ///< Milliseconds that the last picture stays longer.

protected:
    void OnStart() override;

private:
    void OnUpdate() override;
    void Show() const;

    engine::Ref<engine::Image> image;
    size_t index = 0;
    float time = 0;
    float frameTime = 0;
    float currentPause = 0;
};

}  // namespace lumora
