/*
 * Describes the value relay to scripts once for all value types and instantiates it for the two in
 * use.
 */
#include "client/ui/ValueRelays.h"

#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

template <class Changed>
void ValueRelay<Changed>::Describe(TypeBuilder<ValueRelay>& type) {
    type.Field("luaCallBack", &ValueRelay::luaCallBack, Scripted)
        .Method("SetLuaFunc", &ValueRelay::SetLuaFunc)
        .Method("ValueChangeEvent", &ValueRelay::ValueChangeEvent)
        .Method("ValueChangeEvent1", &ValueRelay::ValueChangeEvent1);
}

// Describe is defined in this source file, so another value type needs its own instantiation here.
template class ValueRelay<float>;
template class ValueRelay<bool>;

}  // namespace lumora
