// A scene file and a template from the same text: built, woken, copied and destroyed again, leaving no
// object behind.

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/base/Error.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Template.h"
#include "engine/scene/Types.h"

namespace {

using namespace engine;

// A plain value rather than a component, so that `Lamp` can hold it both directly and in a vector,
// with an object reference inside it each time.
struct Wire {
    Ref<Transform> end;
    float length = 1;
    Vec3 bend;

    static void Describe(TypeBuilder<Wire>& type) {
        type.Field("end", &Wire::end, Stored)
            .Field("length", &Wire::length, Stored)
            .Field("bend", &Wire::bend, Stored);
    }
};

/// A field of each kind that a file can set.
struct Lamp : Component {
    Ref<SceneObject> bulb;
    // A reference to its own type lets a file link lamps in a chain or a ring.
    Ref<Lamp> next;
    Ref<Template> spare;
    std::vector<Wire> wires;
    Wire cord;
    Color color;
    Quat turn;
    int watts = 0;
    bool lit = false;
    std::string label;
    std::vector<std::string> notes;

    static void Describe(TypeBuilder<Lamp>& type) {
        type.Field("bulb", &Lamp::bulb, Stored)
            .Field("next", &Lamp::next, Stored)
            .Field("spare", &Lamp::spare, Stored)
            .Field("wires", &Lamp::wires, Stored)
            .Field("cord", &Lamp::cord, Stored)
            .Field("color", &Lamp::color, Stored)
            .Field("turn", &Lamp::turn, Stored)
            .Field("watts", &Lamp::watts, Stored)
            .Field("lit", &Lamp::lit, Stored)
            .Field("label", &Lamp::label, Stored)
            .Field("notes", &Lamp::notes, Stored);
    }
};

/// Every asset name is one fixed template.
Ref<Asset> Resolve(const std::string&, const Type& wanted) {
    // Made on the first call and kept for the life of the process. Its JSON names the `Lamp`
    // component, so that type must be registered before anything is resolved.
    static const Ref<Template> shelf = Template::FromJson(
        Json::Parse(R"({"name": "Shelf", "children": [{"name": "Board"}], "components": {"Lamp": {}}})"));
    // A field that wants another kind of asset gets an empty reference.
    return TypeOf<Template>().Is(wanted) ? Ref<Asset>(shelf) : Ref<Asset>();
}

void Register() {
    Log::Redirect([](const LogEntry&) {});
    RegisterSceneTypes();
    RegisterHiddenType<Wire>("Wire");
    RegisterType<Lamp>("Lamp");
    // Makes the shelf now, so that its objects belong to the starting count. Made later, in the
    // middle of an input, they would look like objects left behind.
    Resolve("shelf", TypeOf<Template>());
}

int CountObjects() {
    int count = 0;
    Object::ForEach([&](Object&) { ++count; });
    return count;
}

void BuildScene(const Json& file) {
    const std::vector<Ref<SceneObject>> roots = BuildObjects(file["objects"].Items(), Resolve);
    // Waking waits until the whole file is built, so references between the objects are already
    // set.
    SceneObject::Wake(roots);
    for (const Ref<SceneObject>& root : roots) DestroyIfAlive(root);
}

void BuildTemplate(const Json& file) {
    const Ref<Template> made = Template::FromJson(file, Resolve);
    const Ref<SceneObject> copy = made->Instantiate();
    // The template goes before its copy, which shows that the copy can outlive it.
    made->Destroy();
    DestroyIfAlive(copy);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The comma runs `Register` before the count, and the static does both once per process. Each
    // later input is measured against this same number.
    static const int before = (Register(), CountObjects());
    const auto file = Json::TryParse({reinterpret_cast<const char*>(data), size});
    if (!file) return 0;
    // The `try` lies inside the loop, so a text that fails as a scene is still tried as a
    // template.
    for (const auto build : {BuildScene, BuildTemplate}) {
        try {
            build(*file);
        } catch (const Error&) {
            // The one way in which a bad file may end.
        }
    }
    // Destroyed objects wait to be freed, and have to be gone before the count below.
    Object::FreeDestroyed();
    // A file that fails leaves nothing behind.
    if (CountObjects() != before) std::abort();
    return 0;
}
