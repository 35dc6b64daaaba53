#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Math.h"
#include "engine/reflect/Ref.h"
#include "engine/reflect/Type.h"

namespace engine {

class VolumeOverride;

/// A value of a `VolumeOverride`, of which it must be a member. It takes part in blending only while it is
/// marked as overridden.
class VolumeParameter {
public:
    VolumeParameter(VolumeOverride& owner, std::string_view name);
    VolumeParameter(const VolumeParameter&) = delete;
    VolumeParameter& operator=(const VolumeParameter&) = delete;

    const std::string_view name;
    bool overridden = false;

    virtual void Reset() = 0;
    /// `other` is the same parameter of another override. At a weight of 1 its value is taken exactly.
    virtual void BlendTowards(const VolumeParameter& other, float weight) = 0;

protected:
    ~VolumeParameter() = default;
};

template <class T>
class Parameter final : public VolumeParameter {
public:
    Parameter(VolumeOverride& owner, std::string_view name, T initial)
        : VolumeParameter(owner, name), initial(initial), value(initial) {}

    /// A number that stays within a range.
    Parameter(VolumeOverride& owner, std::string_view name, T initial, T min, T max)
        requires std::is_arithmetic_v<T>
        : VolumeParameter(owner, name), initial(initial), value(initial), range({min, max}) {}

    T Get() const { return value; }

    /// Leaves `overridden` as it is.
    void Set(T newValue) {
        if constexpr (std::is_arithmetic_v<T>) {
            if (range) newValue = Clamp(newValue, range->first, range->second);
        }
        value = newValue;
    }

    void Override(T newValue) {
        Set(newValue);
        overridden = true;
    }

    void Reset() override { value = initial; }

    void BlendTowards(const VolumeParameter& other, float weight) override {
        const T target = static_cast<const Parameter&>(other).value;
        if constexpr (std::is_same_v<T, bool> || !requires { target* weight; }) {
            value = target;
        } else if constexpr (std::is_integral_v<T>) {
            value = RoundToInt(std::lerp(double(value), double(target), double(weight)));
        } else {
            value = weight >= 1 ? target : Lerp(value, target, weight);
        }
    }

private:
    T initial;
    T value;
    std::optional<std::pair<T, T>> range;
};

/// The settings of one screen effect in a `VolumeProfile`. A subclass lists its parameters as members, and
/// names them to `DescribeParameters`.
class VolumeOverride : public Object {
public:
    static void Describe(TypeBuilder<VolumeOverride>& type);

    bool active = true;  ///< An inactive override is left out of the blend.

    /// Whether these values change the picture.
    virtual bool HasEffect() const = 0;

    void SetAllOverridden(bool overridden);
    /// Throws for a name that is not one of the parameters.
    VolumeParameter& ParameterNamed(std::string_view name);

    void Reset();
    /// `other` is of the same class in both.
    void BlendTowards(const VolumeOverride& other, float weight);
    void CopyFrom(const VolumeOverride& other);

private:
    friend class VolumeParameter;

    std::vector<VolumeParameter*> parameters;
};

/// Describes each parameter as a plain stored and scripted property, which marks it as overridden when set.
template <auto... Members, class T>
void DescribeParameters(TypeBuilder<T>& type) {
    const T sample;
    type.template Base<VolumeOverride>();
    (type.Property((sample.*Members).name, [](T& self) { return (self.*Members).Get(); },
                   [](T& self, decltype((sample.*Members).Get()) value) { (self.*Members).Override(value); },
                   Stored | Scripted),
     ...);
}

}  // namespace engine
