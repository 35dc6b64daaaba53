#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {

/// Shows, and lets pointers reach, only the parts of the objects below it that lie inside its rectangle.
///
/// By itself it cuts their meshes to the upright box around that rectangle, which costs no draw and works
/// with any shader. With a graphic on the same object it also follows that graphic's shape, at the cost of
/// two draws.
class Mask : public UiComponent {
public:
    static void Describe(TypeBuilder<Mask>& type);

    bool ShowsGraphic() const { return showGraphic; }
    void SetShowGraphic(bool value) { ChangeCanvas(showGraphic, value); }

private:
    bool showGraphic = true;
};

}  // namespace engine
