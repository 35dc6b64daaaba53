/*
 * Works out what one animation curve adds to an object each frame. A caller passes in a curve
 * value, and the struct answers with the difference from what it last applied, which it keeps in
 * `m_BeforeValue`.
 */
#include "client/world/effects/NcInfoCurve.h"

#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

void NcInfoCurve::Describe(TypeBuilder<NcInfoCurve>& type) {
    type.Field("m_bEnabled", &NcInfoCurve::m_bEnabled, Stored)
        .Field("m_CurveName", &NcInfoCurve::m_CurveName, Stored)
        .Field("m_AniCurve", &NcInfoCurve::m_AniCurve, Stored)
        .Field("m_ApplyType", &NcInfoCurve::m_ApplyType, Stored)
        .Field("m_bApplyOption", &NcInfoCurve::m_bApplyOption, Stored)
        .Field("m_fValueScale", &NcInfoCurve::m_fValueScale, Stored)
        .Field("m_FromColor", &NcInfoCurve::m_FromColor, Stored)
        .Field("m_ToColor", &NcInfoCurve::m_ToColor, Stored)
        .Field("m_nTag", &NcInfoCurve::m_nTag, Stored)
        .Field("m_nSortGroup", &NcInfoCurve::m_nSortGroup, Stored);
}

// A curve that wraps in another way than `Clamp` is never over. At exactly the end time it is not
// over yet, so its last value can still be applied.
bool NcInfoCurve::IsOverAt(float curveTime) const {
    return curveTime > m_AniCurve.EndTime() && m_AniCurve.postWrap == CurveWrap::Clamp;
}

Color NcInfoCurve::MeshColorFor(float value) const {
    return Color::From(Lerp(m_FromColor, m_ToColor, value));
}

// If x was last applied as 2 and `value` has 5, the change is 3 and 5 is remembered. An axis that
// is switched off keeps its old entry.
Vec4 NcInfoCurve::GetNextValue(const Vec4& value, int axes) {
    Vec4 change;
    for (int axis = 0; axis < axes; ++axis) {
        if (Applies(axis)) change[axis] = value[axis] - std::exchange(m_BeforeValue[axis], value[axis]);
    }
    return change;
}

// With a start scale of 2 and a value of 0.5 the goal is 3; if 2 was applied last, the change is
// 1.
Vec3 NcInfoCurve::GetNextScale(float value) {
    return GetNextValue(m_OriginalValue * (value + 1), Vec3::length());
}

}  // namespace lumora
