/*
 * Handles an override's parameters as a list, so that resetting, blending and copying need no code
 * in the subclasses. Each parameter enters itself into its owner's list when it is constructed,
 * and two overrides of one class are matched by position in it.
 */
#include "engine/pipeline/VolumeOverride.h"

#include "engine/base/Error.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

VolumeParameter::VolumeParameter(VolumeOverride& owner, std::string_view name) : name(name) {
    // The list holds plain pointers to members, in the order in which the subclass declares them.
    owner.parameters.push_back(this);
}

void VolumeOverride::Describe(TypeBuilder<VolumeOverride>& type) {
    type.Field("active", &VolumeOverride::active, Stored | Scripted)
        .Method("IsActive", &VolumeOverride::HasEffect)
        .Method("SetAllOverridden", &VolumeOverride::SetAllOverridden)
        .Method("IsOverridden", [](VolumeOverride& self,
                                   const std::string& name) { return self.ParameterNamed(name).overridden; })
        .Method("SetOverridden", [](VolumeOverride& self, const std::string& name, bool overridden) {
            self.ParameterNamed(name).overridden = overridden;
        });
}

void VolumeOverride::SetAllOverridden(bool overridden) {
    for (VolumeParameter* parameter : parameters) parameter->overridden = overridden;
}

VolumeParameter& VolumeOverride::ParameterNamed(std::string_view name) {
    const auto found = std::ranges::find(parameters, name, &VolumeParameter::name);
    if (found == parameters.end()) throw Error("A {} has no parameter \"{}\"", GetType().name, name);
    return **found;
}

void VolumeOverride::Reset() {
    for (VolumeParameter* parameter : parameters) parameter->Reset();
}

void VolumeOverride::BlendTowards(const VolumeOverride& other, float weight) {
    for (size_t i = 0; i < parameters.size(); ++i) {
        // The mark on the source decides; the mark on the target is neither asked nor changed.
        if (other.parameters[i]->overridden) parameters[i]->BlendTowards(*other.parameters[i], weight);
    }
}

void VolumeOverride::CopyFrom(const VolumeOverride& other) {
    active = other.active;
    for (size_t i = 0; i < parameters.size(); ++i) {
        // Copies values that are not overridden too, unlike a blend, so they are kept if the mark
        // is set later.
        parameters[i]->BlendTowards(*other.parameters[i], 1);
        parameters[i]->overridden = other.parameters[i]->overridden;
    }
}

}  // namespace engine
