#pragma once

#include "engine/tween/Tween.h"

namespace lumora {

// Templates and scripts hold these by number and by these names.
enum class TweenKind { Move, Alpha, Scale, Rotate, Color, Clip };
enum class TweenAxisMode { X, Y, Z, XYZ };
enum class TweenLoopType { Not, Repeat, PingPong };

enum class TweenCoordMode {
    World,  ///< To `_vtValue`, and the next likewise.
    Local,
    WorldAppend,  ///< By `_vtValue`, and the next likewise.
    LocalAppend,
    LocalFromTo,  ///< Jumps by `_vtFromValue` and comes back.
    WorldFromTo,  ///< Jumps to `_vtFromValue` and comes back.
};

/// From `_fFromValue` to `_fValue`: of the UI graphic, the renderers or the canvas group.
enum class TweenAlphaMode {
    alpha_RectTransform,
    alpha_Object,
    alphaVertex_Object,
    alphaCanvas_CanvasGroup,
    alphaText_RectTransform
};

/// From `_vtFromValue` to `_vtValue`. One axis of an object goes from `_fFromValue` to `_vtValue.x`.
enum class TweenScaleMode { scale_RectTransform, scale_Object };

/// Each ends at the angles that the target has. One angle starts from the x of the vector.
enum class TweenRotateMode {
    rotate_RectTransform,  ///< About z, from `_vtFromValue`.
    rotate_Object,         ///< In the world, from `_vtValue`.
    rotateLocal_Object,    ///< From `_vtFromValue`.
};

/// From `_clrFromValue` to `_clrValue`: of the renderers, the UI graphic or the label.
enum class TweenColorMode { color_Object, color_RectTransform, colorText_RectTransform };

/// Which part of the material's "_SquareV" goes from `_fFromValue` to its place in (0, 0, 1, 1).
enum class TweenClipMode { horizontal_X, vertical_Y, horizontal_towSide_Z, vertical_towSide_W };

/// One configured tween of a `TweenPlayer`. `_tweenKind` picks which of the modes counts.
struct TweenItem {
    static void Describe(engine::TypeBuilder<TweenItem>& type);

    /// The local pose that cancelling restores. It is unset while the rotation is all zeros.
    engine::Vec3 initPos;
    engine::Quat initRotation{0, 0, 0, 0};
    engine::Vec3 initScale;

    int _nGroup = 0;
    engine::Ref<engine::SceneObject> _target;
    engine::Ease _animType = engine::Ease::NotUsed;
    float _fTime = 0.2f;
    float _fDelay = 0;
    float _fInterval = 0;                     ///< Only kept for the scripts.
    bool _bMoveOnTweening = false;            ///< Whether it may start again while it runs.
    engine::Ref<engine::Tween> _tweenHandle;  ///< The last one started, while that runs.

    TweenKind _tweenKind = TweenKind::Move;
    TweenAxisMode _vtMode = TweenAxisMode::XYZ;
    engine::Vec3 _vtFromValue;
    engine::Vec3 _vtValue;
    engine::Color _clrFromValue = engine::Color::White();
    engine::Color _clrValue = engine::Color::White();
    float _fFromValue = 0;
    float _fValue = 0;

    TweenCoordMode _mode_move = TweenCoordMode::LocalFromTo;
    TweenAlphaMode _mode_alpha = TweenAlphaMode::alphaCanvas_CanvasGroup;
    TweenScaleMode _mode_scale = TweenScaleMode::scale_Object;
    TweenRotateMode _mode_rotate = TweenRotateMode::rotateLocal_Object;
    TweenColorMode _mode_color = TweenColorMode::color_Object;
    TweenClipMode _mode_Clip = TweenClipMode::horizontal_X;
    TweenLoopType _loopKind = TweenLoopType::Not;

    bool HasPose() const { return initRotation != engine::Quat(0, 0, 0, 0); }
    /// Takes the pose from the target. Throws without one.
    void RecordPose();
    /// The same for an unset pose, keeping a position or a scale that was given.
    void FillInPose();
    /// Does nothing without a target or a pose.
    void RestorePose() const;
};

}  // namespace lumora
