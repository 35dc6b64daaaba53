#include "standins/phone/VendorDownloads.h"

#include <filesystem>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/net/HttpStream.h"

namespace standin {

using namespace engine;

namespace {

const std::string Package = "lumora.vendor.download.";
constexpr std::size_t WorkerThreads = 8;
constexpr std::size_t BufferBytes = std::size_t{256} * 1024;

// Returned as the object rather than a handle, so that Response can still add its content.
std::shared_ptr<StandInObject> Coded(const std::string& className, int code, const std::string& message) {
    const auto object = StandInObject::Make(Package + className);
    object->Getter("getCode", code).Getter("getMessage", message);
    return object;
}

JavaObject Result(int code, const std::string& message = {}) {
    return Coded("Result", code, message)->Handle();
}

JavaObject Response(int code, const std::string& message, const JavaObject& content = {}) {
    return Coded("Response", code, message)->Getter("getContent", content).Handle();
}

JavaObject File(const std::string& path) {
    return StandInObject::Make("java.io.File")
        ->Getter("getAbsolutePath", std::filesystem::absolute(path).string())
        .Handle();
}

JavaObject Exception(const std::string& message) {
    return StandInObject::Make("java.io.IOException")
        ->Getter("getMessage", message)
        .Method("printStackTrace", [message] { Log::Info("java.io.IOException: {}", message); })
        .Handle();
}

// Sizes are in bytes and speed in bytes per second. With 262144 of 1048576 bytes after 500 ms,
// progress is 25 and speed 524288. An unknown total, given as 0, shows as 0 percent, and time
// counts as at least 1 ms, so neither division is by zero.
JavaObject Progress(std::int64_t finished, std::int64_t total, std::chrono::steady_clock::duration elapsed) {
    const std::int64_t milliseconds = std::chrono::ceil<std::chrono::milliseconds>(elapsed).count();
    return StandInObject::Make(Package + "Progress")
        ->Getter("getProgress", static_cast<int>(total > 0 ? finished * 100 / total : 0))
        .Getter("getFinishedSize", finished)
        .Getter("getTotalSize", total)
        .Getter("getSpeed", finished * 1000 / std::max<std::int64_t>(milliseconds, 1))
        .Handle();
}

}  // namespace

struct VendorDownloads::Run {
    JavaObject request;
    JavaObject callback;
    std::chrono::milliseconds patience{};
    std::stop_source stop;
    // Holds unless Stop sets another reason, so a run ended by the pool's shutdown counts as
    // paused and its callback hears nothing more.
    std::atomic<Code> stopReason = Paused;

    std::int64_t Id() const { return request.Call<std::int64_t>("getId"); }
    std::string Path() const { return request.Call<std::string>("getFilePath"); }

    void Download() const {
        const auto start = std::chrono::steady_clock::now();
        callback.Call("onStart", request);
        HttpStream stream(
            {.url = request.Call<std::string>("getUrl"), .timeout = patience, .readTimeout = patience},
            stop.get_token());
        CreateFolder(std::filesystem::path(Path()).parent_path());
        FileWriter file(Path());

        const auto total = static_cast<std::int64_t>(stream.ContentLength().value_or(0));
        std::int64_t finished = 0;
        std::vector<char> buffer(BufferBytes);
        while (const std::size_t count = stream.Read(buffer)) {
            file.Write({buffer.data(), count});
            finished += static_cast<std::int64_t>(count);
            callback.Call("onProgress", request,
                          Progress(finished, total, std::chrono::steady_clock::now() - start));
        }
        file.Close();
    }
};

VendorDownloads::VendorDownloads(StandInJava& java) : workers(WorkerThreads) {
    // These have no members, but looking up a class or making a proxy for the callback interface
    // throws unless the name is in the table.
    for (const char* name : {"DownloadManager", "GetRequest", "Callback"}) java.Class(Package + name);
    java.Class("java.io.File");
    java.Class(Package + "Result")
        .SetField("SUCCESS", int{Success})
        .SetField("PAUSE", int{Paused})
        .SetField("CANCEL", int{Cancelled});
    java.Class(Package + "GetRequest$Builder").Method(StandInObject::Constructor, [this] {
        return NewRequestBuilder();
    });
    java.Class(Package + "DownloadManager$Builder").Method(StandInObject::Constructor, [this] {
        // The fault is read at each build, so a test can set it after construction.
        return StandInObject::Make(Package + "DownloadManager$Builder")
            ->Method("build", [this] { return fault == Fault::NoManager ? JavaObject() : NewManager(); })
            .Handle();
    });
}

JavaObject VendorDownloads::NewManager() {
    // Resuming shares this function, so it needs the request and a callback again and makes a
    // fresh Run.
    const auto start = [this](const Arguments& call) {
        return Start(call.Get<JavaObject>(0), call.Get<JavaObject>(1));
    };
    return StandInObject::Make(Package + "DownloadManager")
        ->Method("start", start)
        .Method("resumeRequest", start)
        .Method("pauseRequest",
                [this](const Arguments& call) { return Stop(call.Get<std::int64_t>(0), Paused); })
        .Method("cancelRequest",
                [this](const Arguments& call) { return Stop(call.Get<std::int64_t>(0), Cancelled); })
        .Handle();
}

JavaObject VendorDownloads::NewRequestBuilder() {
    const auto made = StandInObject::Make(Package + "GetRequest$Builder");
    // The methods are stored in the builder itself. Capturing the shared pointer would make it own
    // itself and never be freed; the plain pointer is valid because the methods live no longer
    // than the builder.
    StandInObject* builder = made.get();
    for (const char* setting : {"url", "filePath"}) {
        builder->Method(setting, [builder, setting](const Arguments& arguments) {
            return builder->SetField(setting, arguments.Text(0)).Handle();
        });
    }
    builder->Method("build", [this, builder] {
        // A setting that was never given has no field, so build throws NoSuchFieldException.
        const std::filesystem::path path = builder->Handle().Field<std::string>("filePath");
        return StandInObject::Make(Package + "GetRequest")
            ->Getter("getId", ++lastRequestId)
            .Getter("getUrl", builder->Field("url"))
            .Getter("getFilePath", path.string())
            .Getter("getName", path.filename().string())
            .Getter("getFileSize", std::int64_t{0})
            .Handle();
    });
    return made->Handle();
}

JavaObject VendorDownloads::Start(const JavaObject& request, const JavaObject& callback) {
    if (fault == Fault::NoResult) return {};
    if (fault == Fault::RefusesRequests) return Result(Refused, "The service takes no requests");

    const auto run = std::make_shared<Run>();
    run->request = request;
    run->callback = callback;
    run->patience = patience;
    // Checking and adding are one step, so of two starts with the same id only one gets a Run; the
    // other is answered with 102 while the first is in the table.
    const std::scoped_lock lock(mutex);
    if (!running.emplace(run->Id(), run).second) return Result(Refused, "The request is running");
    workers.Run([this, run](const std::stop_token& ending) { Work(run, ending); });
    return Result(Success);
}

// Takes the entry out at once, so the same request can be resumed before the old worker has wound
// down. Success means that the stop was requested, not that the worker has finished. A second
// pause of the same run finds no entry and is refused.
JavaObject VendorDownloads::Stop(std::int64_t requestId, Code reason) {
    const std::scoped_lock lock(mutex);
    const auto stopped = running.extract(requestId);
    if (!stopped) return Result(Refused, "The request is not running");
    // Set before the stop is requested, because the worker reads the reason once it sees the
    // request.
    stopped.mapped()->stopReason = reason;
    stopped.mapped()->stop.request_stop();
    return Result(Success);
}

void VendorDownloads::Work(const std::shared_ptr<Run>& run, const std::stop_token& ending) {
    // Passes the pool's stop on to this run's own stop source, which is the one the stream
    // watches.
    const std::stop_callback stopAtEnd(ending, [&] { run->stop.request_stop(); });
    try {
        run->Download();
    } catch (const std::exception& failure) {
        // Done before the callback is told, so that it can start the same request again from
        // within the notification.
        Forget(run);
        const auto* httpError = dynamic_cast<const HttpError*>(&failure);
        int code = static_cast<int>(httpError ? httpError->Failure() : HttpFailure::Unclassified);
        // A stop surfaces as some failure of the download, so its reason replaces the failure's
        // code. A pause ends silently; a cancel reaches onException with code 101.
        if (run->stop.stop_requested()) code = run->stopReason;
        if (code == Paused) return;
        const JavaObject response =
            fault == Fault::NoResponseOnFailure ? JavaObject() : Response(code, failure.what());
        run->callback.Call("onException", run->request, Exception(failure.what()), response);
        return;
    }
    Forget(run);
    run->callback.Call("onSuccess", Response(Success, "", File(run->Path())));
}

void VendorDownloads::Forget(const std::shared_ptr<Run>& run) {
    const std::scoped_lock lock(mutex);
    const auto found = running.find(run->Id());
    // After a pause and resume, the id may already belong to a newer Run. Comparing the pointers
    // keeps the old worker from removing it.
    if (found != running.end() && found->second == run) running.erase(found);
}

}  // namespace standin
