#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/java/JavaObject.h"

/// Thin wrappers around the Java objects of the phone vendor's download service. Usable on any thread.
namespace lumora::vendor {

/// The dotted name of one of the service's Java classes.
std::string ClassName(const std::string& simpleName);

class JavaObjectWrapper {
public:
    /// With a class name, an object that is not null is first cast to that class of the service.
    explicit JavaObjectWrapper(const engine::JavaObject& object, const std::string& simpleClassName = {});

    const engine::JavaObject& GetJavaObject() const { return mJavaObject; }
    void Dispose() { mJavaObject = {}; }

protected:
    engine::JavaObject mJavaObject;
};

class GetRequest : public JavaObjectWrapper {
public:
    explicit GetRequest(const engine::JavaObject& object) : JavaObjectWrapper(object, "GetRequest") {}

    std::string GetUrl() const;
    std::string GetFilePath() const;
    std::int64_t GetFileSize() const;
    std::int64_t GetId() const;
    std::string GetName() const;
};

class Response : public JavaObjectWrapper {
public:
    explicit Response(const engine::JavaObject& object) : JavaObjectWrapper(object) {}

    int GetCode() const;
    std::string GetMessage() const;
    /// The downloaded file.
    std::optional<std::filesystem::path> GetContent() const;
};

class Progress : public JavaObjectWrapper {
public:
    explicit Progress(const engine::JavaObject& object) : JavaObjectWrapper(object) {}

    /// In percent.
    int GetProgress() const;
    std::int64_t GetFinishedSize() const;
    std::int64_t GetSpeed() const;
    std::int64_t GetTotalSize() const;
};

class DownloadException : public JavaObjectWrapper {
public:
    explicit DownloadException(const engine::JavaObject& object) : JavaObjectWrapper(object) {}

    std::string GetMessage() const;
    void PrintStackTrace() const;
};

/// What the service's manager answers to a call.
class Result : public JavaObjectWrapper {
public:
    /// The service's own codes, read from it on first use.
    static int SUCCESS();
    static int PAUSE();
    static int CANCEL();

    explicit Result(const engine::JavaObject& object) : JavaObjectWrapper(object) {}

    int GetCode() const;
    std::string GetMessage() const;
};

}  // namespace lumora::vendor
