#pragma once

#include "client/core/settings/SystemGlobalSetting.h"
#include "engine/scene/SceneObject.h"

namespace lumora {

/// Base of the singleton components, which share the object "GameManager". An instance is made at first use,
/// and again once it has been destroyed. Main thread only.
template <class T>
class SingletonManager : public engine::Component {
public:
    static T& Instance() {
        if (!instance) instance = ManagerObject()->template AddComponent<T>();
        return *instance;
    }

    virtual void Initialize() {}
    virtual void UnInitialize() {}

private:
    /// One that the scene brought is used as it is, and so ends with its scene.
    static engine::Ref<engine::SceneObject> ManagerObject() {
        if (const auto existing = engine::SceneObject::Find(SystemGlobalSetting::SCENE_MANAGER))
            return existing;
        const auto made = engine::SceneObject::New(SystemGlobalSetting::SCENE_MANAGER);
        made->KeepAcrossScenes();
        return made;
    }

    static inline engine::Ref<T> instance;
};

}  // namespace lumora
