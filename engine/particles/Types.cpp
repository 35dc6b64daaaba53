/*
 * Tells the reflection system about the particle types, so that their settings can be stored and
 * reached by scripts. The plain settings structs are described by the functions here, while the
 * particle system and the ribbon and trail renderers describe themselves. One registration
 * function brings all of this together, starting with the pipeline's types.
 */
#include "engine/particles/Types.h"

#include "engine/base/Json.h"
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/pipeline/MeshRenderer.h"
#include "engine/pipeline/Types.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

// Every field in this file is both stored and open to scripts. The strings are the names it goes
// by there, so changing one affects stored data and scripts, while renaming only the C++ member
// does not.
constexpr Access Both = Stored | Scripted;

// Lets a bare number stand for a whole value. The assignment goes through the constructor for
// constants, so it replaces the curves as well: 5 becomes min 5 and max 5 without curves, which
// evaluates to 5 at any time and place. Other JSON leaves the value untouched and returns false.
bool ReadConstant(ParticleValue& value, const Json& json) {
    if (json.IsNumber()) value = static_cast<float>(json.AsNumber());
    return json.IsNumber();
}

void DescribeValue(TypeBuilder<ParticleValue>& type) {
    type.Reader(ReadConstant)
        .Field("min", &ParticleValue::min, Both)
        .Field("max", &ParticleValue::max, Both)
        .Field("curve", &ParticleValue::curve, Both)
        .Field("minCurve", &ParticleValue::minCurve, Both);
}

// Numbers are described here without limits. The simulation clamps maxParticles itself when it
// works out its capacity, so a stored 2,000,000 counts as 1,000,000 and a negative number as 0.
// The system looks at playOnEnable only when it is enabled; a later change waits for the next
// time.
void DescribeMain(TypeBuilder<ParticleMain>& type) {
    type.Field("duration", &ParticleMain::duration, Both)
        .Field("loop", &ParticleMain::loop, Both)
        .Field("playOnEnable", &ParticleMain::playOnEnable, Both)
        .Field("startDelay", &ParticleMain::startDelay, Both)
        .Field("startLifetime", &ParticleMain::startLifetime, Both)
        .Field("startSpeed", &ParticleMain::startSpeed, Both)
        .Field("startSize", &ParticleMain::startSize, Both)
        .Field("startRotation", &ParticleMain::startRotation, Both)
        .Field("startColor", &ParticleMain::startColor, Both)
        .Field("gravityModifier", &ParticleMain::gravityModifier, Both)
        .Field("simulationSpace", &ParticleMain::simulationSpace, Both)
        .Field("scalingMode", &ParticleMain::scalingMode, Both)
        .Field("maxParticles", &ParticleMain::maxParticles, Both);
}

void DescribeBurst(TypeBuilder<ParticleBurst>& type) {
    type.Field("time", &ParticleBurst::time, Both).Field("count", &ParticleBurst::count, Both);
}

void DescribeEmission(TypeBuilder<ParticleEmission>& type) {
    type.Field("enabled", &ParticleEmission::enabled, Both)
        .Field("rateOverTime", &ParticleEmission::rateOverTime, Both)
        .Field("rateOverDistance", &ParticleEmission::rateOverDistance, Both)
        .Field("bursts", &ParticleEmission::bursts, Both);
}

// Both mesh sources are described whatever the type is. The particle system takes the mesh from
// meshRenderer for the MeshRenderer type and from `mesh` otherwise, so the two can be set side by
// side.
void DescribeShape(TypeBuilder<ParticleShape>& type) {
    type.Field("type", &ParticleShape::type, Both)
        .Field("radius", &ParticleShape::radius, Both)
        .Field("thickness", &ParticleShape::thickness, Both)
        .Field("angle", &ParticleShape::angle, Both)
        .Field("arc", &ParticleShape::arc, Both)
        .Field("boxSize", &ParticleShape::boxSize, Both)
        .Field("mesh", &ParticleShape::mesh, Both)
        .Field("meshRenderer", &ParticleShape::meshRenderer, Both)
        .Field("meshScale", &ParticleShape::meshScale, Both)
        .Field("rotation", &ParticleShape::rotation, Both);
}

void DescribeVector(TypeBuilder<ParticleVector>& type) {
    type.Field("enabled", &ParticleVector::enabled, Both)
        .Field("x", &ParticleVector::x, Both)
        .Field("y", &ParticleVector::y, Both)
        .Field("z", &ParticleVector::z, Both);
}

// The single limit and those for the axes are separate fields, so switching separateAxes loses
// neither.
void DescribeSpeedLimit(TypeBuilder<ParticleSpeedLimit>& type) {
    type.Field("enabled", &ParticleSpeedLimit::enabled, Both)
        .Field("separateAxes", &ParticleSpeedLimit::separateAxes, Both)
        .Field("limit", &ParticleSpeedLimit::limit, Both)
        .Field("x", &ParticleSpeedLimit::x, Both)
        .Field("y", &ParticleSpeedLimit::y, Both)
        .Field("z", &ParticleSpeedLimit::z, Both)
        .Field("dampen", &ParticleSpeedLimit::dampen, Both);
}

void DescribeColor(TypeBuilder<ParticleColor>& type) {
    type.Field("enabled", &ParticleColor::enabled, Both)
        .Field("color", &ParticleColor::color, Both)
        .Field("range", &ParticleColor::range, Both);
}

void DescribeNumber(TypeBuilder<ParticleNumber>& type) {
    type.Field("enabled", &ParticleNumber::enabled, Both)
        .Field("value", &ParticleNumber::value, Both)
        .Field("range", &ParticleNumber::range, Both);
}

// The number of points in a trail is no setting: ParticleTrail fixes it at 8.
void DescribeTrails(TypeBuilder<ParticleTrails>& type) {
    type.Field("enabled", &ParticleTrails::enabled, Both)
        .Field("lifetime", &ParticleTrails::lifetime, Both)
        .Field("width", &ParticleTrails::width, Both);
}

// Pairs each enumerator with its name. A new enumerator needs a pair here as well, or it has no
// name to go by.
void RegisterEnums() {
    RegisterEnum<ParticleSpace>("Engine.ParticleSpace",
                                {{"Local", ParticleSpace::Local}, {"World", ParticleSpace::World}});
    // The particle system reads these when it builds its emitter: Hierarchy takes the world scale,
    // Local the object's own, and Shape applies the world scale to the start positions alone.
    RegisterEnum<ParticleScaling>("Engine.ParticleScaling", {{"Hierarchy", ParticleScaling::Hierarchy},
                                                             {"Local", ParticleScaling::Local},
                                                             {"Shape", ParticleScaling::Shape}});
    RegisterEnum<ParticleFacing>("Engine.ParticleFacing", {{"Camera", ParticleFacing::Camera},
                                                           {"Stretched", ParticleFacing::Stretched},
                                                           {"Level", ParticleFacing::Level}});
    RegisterEnum<ParticleShapeType>("Engine.ParticleShapeType",
                                    {{"Point", ParticleShapeType::Point},
                                     {"Sphere", ParticleShapeType::Sphere},
                                     {"Cone", ParticleShapeType::Cone},
                                     {"Box", ParticleShapeType::Box},
                                     {"Circle", ParticleShapeType::Circle},
                                     {"Mesh", ParticleShapeType::Mesh},
                                     {"MeshRenderer", ParticleShapeType::MeshRenderer}});
}

}  // namespace

void RegisterParticleTypes() {
    RegisterPipelineTypes();
    RegisterEnums();
    // The settings structs are registered under bare names, and the types after them that are not
    // hidden carry the Engine prefix. Each struct is paired with its function above; a new one
    // needs both.
    RegisterHiddenType<ParticleValue>("ParticleValue", DescribeValue);
    RegisterHiddenType<ParticleMain>("ParticleMain", DescribeMain);
    RegisterHiddenType<ParticleBurst>("ParticleBurst", DescribeBurst);
    RegisterHiddenType<ParticleEmission>("ParticleEmission", DescribeEmission);
    RegisterHiddenType<ParticleShape>("ParticleShape", DescribeShape);
    RegisterHiddenType<ParticleVector>("ParticleVector", DescribeVector);
    RegisterHiddenType<ParticleSpeedLimit>("ParticleSpeedLimit", DescribeSpeedLimit);
    RegisterHiddenType<ParticleColor>("ParticleColor", DescribeColor);
    RegisterHiddenType<ParticleNumber>("ParticleNumber", DescribeNumber);
    RegisterHiddenType<ParticleTrails>("ParticleTrails", DescribeTrails);
    // Bases come before the types built on them: RibbonRenderer names FacingRenderer as its base,
    // and TrailRenderer names RibbonRenderer.
    RegisterHiddenType<FacingRenderer>("FacingRenderer");
    RegisterHiddenType<RibbonRenderer>("RibbonRenderer");
    RegisterType<ParticleSystem>("Engine.ParticleSystem");
    RegisterType<ParticleRenderer>("Engine.ParticleRenderer");
    RegisterType<TrailRenderer>("Engine.TrailRenderer");
    RegisterType<LineRenderer>("Engine.LineRenderer");
}

}  // namespace engine
