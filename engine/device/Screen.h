#pragma once

#include "engine/base/Math.h"

namespace engine {

template <class T>
class TypeBuilder;

enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation
};

/// The ways up that automatic rotation may choose from.
struct AllowedRotations {
    bool portrait = true;
    bool portraitUpsideDown = true;
    bool landscapeLeft = true;
    bool landscapeRight = true;
};

/// The surface that the game is shown on, in pixels with the origin bottom left. It has a size in every
/// display mode, so layout and hit tests also work when nothing is drawn. Main thread only.
class Screen {
public:
    static void Describe(TypeBuilder<Screen>& type);

    static constexpr int MaxEdge = 8192;

    /// 1280 x 720 until it is set; afterwards it follows the window.
    static int Width();
    static int Height();
    static Vec2 Size();
    /// Throws for an edge outside 1..MaxEdge.
    static void SetSize(int width, int height);

    /// The part of the screen that no notch or system bar covers.
    static Rect SafeArea();
    /// How many pixels the device covers at each edge; none by default.
    static void SetSafeInsets(int left, int bottom, int right, int top);

    /// What the game asks for. A desktop window cannot turn, so there the size stays as it was given.
    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation);
    static AllowedRotations Rotations();
    static void SetRotations(AllowedRotations rotations);

    /// Whether the screen is kept from going to sleep.
    static bool KeepsAwake();
    static void SetKeepsAwake(bool awake);
};

}  // namespace engine
