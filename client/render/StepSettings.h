#pragma once

#include <memory>

#include "engine/pipeline/RenderStep.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

/// Describes the settings record of a step. The step holds it by a shared pointer, so that a script can write
/// `step.settings.field = value`.
template <auto Member, class Step>
void DescribeSettings(engine::TypeBuilder<Step>& type, std::string_view name) {
    using Settings = typename std::remove_cvref_t<decltype(std::declval<Step>().*Member)>::element_type;
    type.template Base<engine::RenderStep>().Property(
        name, [](Step& step) { return step.*Member; },
        [](Step& step, const Settings& values) { *(step.*Member) = values; },
        engine::Stored | engine::Scripted);
}

}  // namespace lumora
