/*
 * Records the order in which a component's callbacks arrive and lets a test act from inside them.
 * Each callback goes through one function that writes the journal and then runs the hook, if there
 * is one.
 */
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/SceneObject.h"

namespace engine {

/// Writes its callbacks into a shared journal, as "name.Callback ", and runs what a test hangs on them.
class Probe : public Component {
public:
    static inline std::string journal;

    static std::string TakeJournal() { return std::exchange(journal, ""); }

    std::map<std::string, std::function<void(Probe&)>> on;

private:
    // The entry is written first and the probe is not touched after the hook, so a hook may
    // destroy it or throw without losing the entry.
    void Note(const std::string& callback) {
        journal += Owner().Name() + "." + callback + " ";
        if (const auto hook = on.find(callback); hook != on.end()) hook->second(*this);
    }

    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void OnFixedUpdate() override { Note("Fixed"); }
    void OnUpdate() override { Note("Update"); }
    void OnLateUpdate() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnParentChanged() override { Note("Parent"); }
};

}  // namespace engine
