#pragma once

#include "engine/base/Curve.h"
#include "engine/base/Math.h"
#include "engine/reflect/Object.h"

namespace lumora {

/// One curve of an `NcCurveAnimation`, and what it has applied so far. With v as the curve's value:
struct NcInfoCurve {
    enum class APPLY_TYPE {
        NONE,
        POSITION,        ///< Moved by v times the scale.
        ROTATION,        ///< Turned by v times the scale, in degrees.
        SCALE,           ///< The start scale times 1 + v times the scale.
        MATERIAL_COLOR,  ///< v of the way from the material's colour to `m_ToColor`.
        TEXTUREUV,       ///< The speed of the object's `NcUvAnimation` is v times the scale.
        MESH_COLOR,      ///< v of the way from `m_FromColor` to `m_ToColor`, but not beyond them.
    };

    static void Describe(engine::TypeBuilder<NcInfoCurve>& type);

    bool m_bEnabled = true;
    std::string m_CurveName;
    engine::Curve m_AniCurve;
    APPLY_TYPE m_ApplyType = APPLY_TYPE::NONE;
    /// Switches the axes or colour channels on. For a position or rotation the fourth means world space.
    std::vector<bool> m_bApplyOption;
    float m_fValueScale = 1;
    engine::Vec4 m_FromColor{1};
    engine::Vec4 m_ToColor{1};
    int m_nTag = 0;  ///< This and the next order the curves for authoring.
    int m_nSortGroup = 0;

    engine::Vec4 m_OriginalValue;
    engine::Vec4 m_BeforeValue;  ///< As last applied.
    bool m_playOver = false;

    bool Applies(int option) const { return option < std::ssize(m_bApplyOption) && m_bApplyOption[option]; }
    bool IsInWorldSpace() const { return Applies(3); }
    bool IsOverAt(float curveTime) const;
    engine::Color MeshColorFor(float value) const;

    /// The change since the last call on each of the first `axes` that is switched on; 0 on the others.
    /// Curves apply changes rather than values so that several can act on one object.
    engine::Vec4 GetNextValue(const engine::Vec4& value, int axes);
    engine::Vec3 GetNextScale(float value);
};

}  // namespace lumora
