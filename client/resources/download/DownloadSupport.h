#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"

// What the downloaders have in common.

namespace lumora {

/// The scene object that carries the download-file service. Spelled as the scenes have it.
inline const std::string ServiceObjectName = "MainScritp";

/// The one `T`, on the scene object of that name; it is added when missing. None when there is no such
/// object. A restart deactivates the old objects well before it destroys them, so an inactive one gives way
/// to a new one.
template <class T>
engine::Ref<T> HeldOrFound(const std::string& objectName) {
    static engine::Ref<T> instance;
    if (instance && instance->Owner().IsActive()) return instance;
    if (const auto object = engine::SceneObject::Find(objectName))
        instance = object->template GetOrAddComponent<T>();
    return instance;
}

/// The same, but the scene object is made when there is none.
template <class T>
engine::Ref<T> FoundOrCreated(const std::string& objectName) {
    if (!HeldOrFound<T>(objectName)) engine::SceneObject::New(objectName);
    return HeldOrFound<T>(objectName);
}

/// Calls a download's callback, when it is set. Its error is logged, so that it harms no download.
template <class Signature, class... Values>
void Notify(std::function<Signature> callback, const Values&... values) {
    if (callback) engine::Guarded([&] { callback(values...); });
}

/// An unsent POST of the form, or a GET when there is none.
std::shared_ptr<engine::WebRequest> NewRequest(const std::string& url,
                                               const std::optional<engine::WebForm>& form);

void LogFailedDownload(const std::string& url, const std::string& error, std::int64_t code);

/// For a file that may be left over: one that cannot be deleted is no failure.
void DeleteQuietly(const std::string& path);

/// Deletes what is at `path`, makes its folder and opens it for writing.
engine::FileWriter OpenAfresh(const std::string& path);

}  // namespace lumora
