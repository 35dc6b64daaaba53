#pragma once

#include "engine/scene/Component.h"

namespace lumora {

/// The timed behaviours of an effect. Each starts over on every enable, so a pooled effect replays alike.
/// Where one has an `UpdateAnimation`, that puts the effect into the state that it would have so many seconds
/// after its start, for previewing it without playing.
class EffectBehaviourBase : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<EffectBehaviourBase>&) {}
};

}  // namespace lumora
