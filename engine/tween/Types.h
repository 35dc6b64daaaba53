#pragma once

namespace engine {

/// Registers tweens and their eases, under the names that scripts use.
void RegisterTweenTypes();

}  // namespace engine
