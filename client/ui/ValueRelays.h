#pragma once

#include "engine/reflect/ScriptFunction.h"
#include "engine/scene/SceneObject.h"

namespace lumora {

/// Hands the changes of a control's value to a script function.
template <class Changed>
class ValueRelay : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ValueRelay>& type);

    engine::ScriptFunction luaCallBack;

    void SetLuaFunc(engine::ScriptFunction function) { luaCallBack = std::move(function); }
    void ValueChangeEvent(Changed value) const { luaCallBack(value); }
    /// Passes the object too. For the stored calls of a template.
    void ValueChangeEvent1(Changed value) const { luaCallBack(value, Owner()); }
};

using SliderValueRelay = ValueRelay<float>;
using ToggleValueRelay = ValueRelay<bool>;

}  // namespace lumora
