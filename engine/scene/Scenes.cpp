/*
 * Loads and unloads scenes by name. Both requests are posted to the frame loop and carried out
 * there, so the caller gets an operation to wait for and no result yet. A load asks the sources
 * for dormant roots, gives the scene a fresh number and wakes the roots; an unload finds the
 * number by name and destroys the roots that bear it. The numbers link this list to the scene
 * objects, whose world holds the current one.
 */
#include "engine/scene/Scenes.h"

#include <map>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneWorld.h"

namespace engine {
namespace {

struct SceneList {
    std::vector<Scenes::Source> sources;
    std::map<int, SceneInfo> loadedByNumber;
    SceneInfo current;
    int lastNumber = 1;
    Signal<const SceneInfo&, SceneMode> loaded;
};

// The first source with an answer wins, so an earlier source hides a later one's scene of the same
// name.
SceneContent Fetch(const std::string& name) {
    for (const Scenes::Source& source : Immortal<SceneList>().sources) {
        if (auto content = source(name)) return std::move(*content);
    }
    throw Error("there is no scene \"{}\"", name);
}

std::shared_ptr<AsyncOperation> OnNextFrame(std::function<void()> work) {
    auto operation = std::make_shared<AsyncOperation>();
    FrameLoop::Post([operation, work = std::move(work)] {
        // Guarded keeps an error in the work from skipping the completion, on which others may be
        // waiting.
        Guarded(work);
        operation->Complete();
    });
    return operation;
}

}  // namespace

void Scenes::Describe(TypeBuilder<Scenes>& type) {
    type.StaticMethod("Load", &Scenes::Load, {ToValue(SceneMode::Single)})
        .StaticMethod("Unload", &Scenes::Unload)
        .StaticMethod("IsLoaded", &Scenes::IsLoaded)
        .StaticProperty("current", [] { return Current().name; });
}

void Scenes::AddSource(Source source) {
    Immortal<SceneList>().sources.push_back(std::move(source));
}

std::shared_ptr<AsyncOperation> Scenes::Load(std::string name, SceneMode mode) {
    return OnNextFrame([name = std::move(name), mode] { LoadNow(name, mode); });
}

std::shared_ptr<AsyncOperation> Scenes::Unload(std::string name) {
    return OnNextFrame([name = std::move(name)] { UnloadNow(name); });
}

bool Scenes::IsLoaded(std::string_view name) {
    const auto hasName = [&](const auto& entry) { return entry.second.name == name; };
    return std::ranges::any_of(Immortal<SceneList>().loadedByNumber, hasName);
}

const SceneInfo& Scenes::Current() {
    return Immortal<SceneList>().current;
}

Signal<const SceneInfo&, SceneMode>& Scenes::Loaded() {
    return Immortal<SceneList>().loaded;
}

void Scenes::LoadNow(const std::string& name, SceneMode mode) {
    SceneList& list = Immortal<SceneList>();
    auto& world = SceneObject::World::Get();
    // Fetched before anything is destroyed, so that a missing scene leaves the loaded ones as they
    // were.
    const SceneContent content = Fetch(name);
    const SceneInfo info{name, content.buildIndex};
    if (mode == SceneMode::Single) {
        DestroyRoots([](int scene) { return scene != SceneObject::World::KeptScene; });
        list.loadedByNumber.clear();
        list.current = info;
    }

    // Numbers are not reused, so loading a name twice gives two separate entries. The first load
    // gets 2, as 1 stands for what was made before any load.
    const int number = ++list.lastNumber;
    list.loadedByNumber[number] = info;
    // Roots made while the scene wakes join it, because its number is current by then. An additive
    // load hands the place back afterwards; a single one keeps it.
    const int formerScene = std::exchange(world.currentScene, number);
    SceneObject::Wake(content.dormantRoots);
    if (mode == SceneMode::Additive) world.currentScene = formerScene;
    EmitGuarded(list.loaded, info, mode);
}

void Scenes::UnloadNow(const std::string& name) {
    auto& loaded = Immortal<SceneList>().loadedByNumber;
    // The map is ordered by number, so among several loads of one name the oldest goes first.
    const auto found =
        std::ranges::find_if(loaded, [&](const auto& entry) { return entry.second.name == name; });
    if (found == loaded.end()) throw Error("the scene \"{}\" is not loaded", name);
    const int number = found->first;
    loaded.erase(found);
    DestroyRoots([&](int scene) { return scene == number; });
}

void Scenes::DestroyRoots(const std::function<bool(int scene)>& isLeaving) {
    const auto roots = SceneObject::Roots();
    // Works on a copy, as destroying a root changes the list behind the span. The parent is
    // checked again because a callback may have put a later root under another object, whose scene
    // then decides.
    for (SceneObject* root : std::vector(roots.begin(), roots.end())) {
        if (!root->parent && isLeaving(root->scene)) root->Destroy();
    }
}

}  // namespace engine
