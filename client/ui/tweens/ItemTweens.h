#pragma once

#include "client/ui/tweens/TweenItem.h"

namespace lumora {

/// Starts the plain tween that an item's kind and modes describe, without its ease, delay or loop. None when
/// the target or its component is missing, or a mode is no known one.
engine::Ref<engine::Tween> StartTween(const TweenItem& item);

/// The same for the item's rotation, whatever its kind.
engine::Ref<engine::Tween> StartRotation(const TweenItem& item);

}  // namespace lumora
