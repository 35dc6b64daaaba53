#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/SceneObject.h"

namespace engine {

enum class SceneMode { Single, Additive };

struct SceneInfo {
    std::string name;
    int buildIndex = -1;  ///< Its place among the built-in scenes; -1 for one from a bundle.
};

/// A scene as a source hands it over.
struct SceneContent {
    int buildIndex = -1;
    std::vector<Ref<SceneObject>> dormantRoots;
};

/// The loaded scenes. A root belongs to the scene that brought it or was current when it was made.
class Scenes {
public:
    /// Gives none for a name that it does not have.
    using Source = std::function<std::optional<SceneContent>(const std::string& name)>;

    static void Describe(TypeBuilder<Scenes>& type);

    /// Sources are asked in the order of adding.
    static void AddSource(Source source);

    /// Loads at the start of the next frame. `Single` first destroys every root that is not kept across
    /// scenes. A missing or bad scene is logged and changes nothing; the operation ends either way.
    static std::shared_ptr<AsyncOperation> Load(std::string name, SceneMode mode = SceneMode::Single);
    /// Destroys the scene's roots at the start of the next frame.
    static std::shared_ptr<AsyncOperation> Unload(std::string name);

    static bool IsLoaded(std::string_view name);
    /// The scene of the last `Single` load.
    static const SceneInfo& Current();

    /// Raised after a scene's objects have been created and enabled, and before they start.
    static Signal<const SceneInfo&, SceneMode>& Loaded();

private:
    static void LoadNow(const std::string& name, SceneMode mode);
    static void UnloadNow(const std::string& name);
    static void DestroyRoots(const std::function<bool(int scene)>& isLeaving);
};

}  // namespace engine
