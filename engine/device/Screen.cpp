/*
 * Holds the size, insets, orientation and wake setting of the screen in one static record. The
 * setters only store values here and the getters read them back; nothing in them calls the system.
 * `SafeArea` is worked out anew on each call, so the size and the insets may be set in either
 * order.
 */
#include "engine/device/Screen.h"

#include "engine/base/Error.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

struct State {
    int width = 1280;
    int height = 720;
    Vec2 lowInsets;
    Vec2 highInsets;
    ScreenOrientation orientation = ScreenOrientation::AutoRotation;
    AllowedRotations rotations;
    bool keepsAwake = false;
} state;

}  // namespace

// Only the orientation and the wake setting have setters here; for scripts the size and the safe
// area are read-only.
void Screen::Describe(TypeBuilder<Screen>& type) {
    type.StaticProperty("width", &Screen::Width)
        .StaticProperty("height", &Screen::Height)
        .StaticProperty("safeArea", &Screen::SafeArea)
        .StaticProperty("orientation", &Screen::Orientation, &Screen::SetOrientation)
        .StaticProperty("keepsAwake", &Screen::KeepsAwake, &Screen::SetKeepsAwake);
}

int Screen::Width() {
    return state.width;
}

int Screen::Height() {
    return state.height;
}

Vec2 Screen::Size() {
    return {state.width, state.height};
}

void Screen::SetSize(int width, int height) {
    // Both edges are checked before either is stored, so a refused size leaves the old one whole.
    if (width < 1 || height < 1 || width > MaxEdge || height > MaxEdge) {
        throw Error("A screen of {} x {} pixels is not within 1 to {} on each edge", width, height, MaxEdge);
    }
    state.width = width;
    state.height = height;
}

Rect Screen::SafeArea() {
    // With insets of 100 left and 50 right on 1280 x 720, the area runs from x 100 to 1230. The
    // upper corner is clamped to no less than `low`, so insets of 1000 and 600 give an empty area
    // at 1000 and not a negative width.
    const Vec2 low = glm::clamp(state.lowInsets, Vec2(0), Size());
    return Rect::FromCorners(low, glm::clamp(Size() - state.highInsets, low, Size()));
}

void Screen::SetSafeInsets(int left, int bottom, int right, int top) {
    // Stored as given; `SafeArea` does the clamping, because the size may still change.
    state.lowInsets = {left, bottom};
    state.highInsets = {right, top};
}

ScreenOrientation Screen::Orientation() {
    return state.orientation;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    state.orientation = orientation;
}

AllowedRotations Screen::Rotations() {
    return state.rotations;
}

void Screen::SetRotations(AllowedRotations rotations) {
    state.rotations = rotations;
}

bool Screen::KeepsAwake() {
    return state.keepsAwake;
}

void Screen::SetKeepsAwake(bool awake) {
    state.keepsAwake = awake;
}

}  // namespace engine
