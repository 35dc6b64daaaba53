#include "client/resources/download/AssetBundleDownloader.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

#include "client/resources/download/DownloadSupport.h"
#include "engine/base/Error.h"
#include "engine/base/Hashes.h"
#include "engine/base/ThreadPool.h"
#include "engine/net/HttpStream.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;
using std::chrono::milliseconds;

namespace {

using Settings = AssetBundleDownloader::Settings;
using Status = AssetBundleDownloader::Status;

constexpr int NoLength = -1;

template <auto Field>
void DescribeSetting(TypeBuilder<AssetBundleDownloader>& type, std::string_view name) {
    using Held = std::remove_cvref_t<decltype(Settings().*Field)>;
    type.Property(
        name, [](const AssetBundleDownloader& self) { return self.settings.*Field; },
        [](AssetBundleDownloader& self, Held value) { self.settings.*Field = value; });
}

template <auto Field>
void DescribeStatus(TypeBuilder<AssetBundleDownloader>& type, std::string_view name) {
    type.Property(name, [](const AssetBundleDownloader& self) { return self.CurrentStatus().*Field; });
}

void SetThisThreadsPriority(int priority) {
    constexpr int Normal = 2;
    constexpr int NicenessPerStep = 5;
    const int stepsDown = Normal - std::clamp(priority, 0, 2 * Normal);
    if (stepsDown != 0) setpriority(PRIO_PROCESS, gettid(), stepsDown * NicenessPerStep);
}

HttpStreamRequest RequestFor(const std::string& url, const Settings& settings) {
    return {.url = url,
            .headers = {{"Content-Type", "application/octet-stream"}},
            .keepAlive = false,
            .useProxy = false,
            .connectionLimit = settings.ConnectionLimit,
            .timeout = milliseconds(settings.Timeout),
            .readTimeout = milliseconds(settings.ReadWriteTimeout)};
}

}  // namespace

void AssetBundleDownloader::Describe(TypeBuilder<AssetBundleDownloader>& type) {
    type.Constructor<std::string, std::string>()
        .Method("StartDownload", &AssetBundleDownloader::StartDownload)
        .Method("Dispose", &AssetBundleDownloader::Dispose);
    DescribeSetting<&Settings::Timeout>(type, "Timeout");
    DescribeSetting<&Settings::ReadWriteTimeout>(type, "ReadWriteTimeout");
    DescribeSetting<&Settings::BufferSize>(type, "BufferSize");
    DescribeSetting<&Settings::ThreadPriority>(type, "ThreadPriority");
    DescribeSetting<&Settings::ConnectionLimit>(type, "ConnectionLimit");
    DescribeSetting<&Settings::DownloadSpeedLimit>(type, "DownloadSpeedLimit");
    DescribeSetting<&Settings::UseMD5Compare>(type, "UseMD5Compare");
    DescribeStatus<&Status::DownloadedSize>(type, "DownloadedSize");
    DescribeStatus<&Status::TotalSize>(type, "TotalSize");
    DescribeStatus<&Status::Progress>(type, "Progress");
    DescribeStatus<&Status::isDone>(type, "isDone");
    DescribeStatus<&Status::StatusCode>(type, "StatusCode");
    DescribeStatus<&Status::ErrorMessage>(type, "ErrorMessage");
    DescribeStatus<&Status::MD5>(type, "MD5");
}

AssetBundleDownloader::AssetBundleDownloader(std::string url, const std::string& savePath)
    : m_URL(std::move(url)), m_SavePath(savePath), m_TempSavePath(savePath + TempPrefix) {}

Status AssetBundleDownloader::CurrentStatus() const {
    const std::scoped_lock lock(mutex);
    return status;
}

void AssetBundleDownloader::StartDownload() {
    if (worker.joinable() || CurrentStatus().isDone)
        throw Error("The download of {} cannot run again", m_URL);
    worker = std::jthread([this, chosen = settings](const std::stop_token& stop) { Work(chosen, stop); });
}

void AssetBundleDownloader::Dispose() {
    worker = {};
    const std::scoped_lock lock(mutex);
    status.isDone = true;
}

void AssetBundleDownloader::Work(const Settings& chosen, const std::stop_token& stop) {
    SetThisThreadsPriority(chosen.ThreadPriority);
    try {
        const std::string md5 = Receive(chosen, stop);
        if (stop.stop_requested()) return;
        MoveFile(m_TempSavePath, m_SavePath);
        PublishEnd(0, "", md5);
    } catch (const HttpError& failure) {
        if (!stop.stop_requested()) PublishEnd(static_cast<int>(failure.Failure()), failure.what(), "");
    } catch (const std::exception& failure) {
        PublishEnd(Status().StatusCode, failure.what(), "");
    }
}

std::string AssetBundleDownloader::Receive(const Settings& chosen, const std::stop_token& stop) {
    FileWriter file = OpenAfresh(m_TempSavePath);
    std::vector<char> buffer(CheckedBufferSize(chosen.BufferSize));
    Md5 hash;

    HttpStream stream(RequestFor(m_URL, chosen), stop);
    const auto total = stream.ContentLength() ? static_cast<std::int64_t>(*stream.ContentLength()) : NoLength;
    std::int64_t downloaded = 0;
    PublishSizes(downloaded, total);
    while (const std::size_t count = stream.Read(buffer)) {
        const std::string_view chunk(buffer.data(), count);
        file.Write(chunk);
        if (chosen.UseMD5Compare) hash.Add(chunk);
        downloaded += std::ssize(chunk);
        PublishSizes(downloaded, total);
        if (chosen.DownloadSpeedLimit > 0) SleepUnlessStopped(milliseconds(chosen.DownloadSpeedLimit), stop);
    }
    file.Close();
    if (downloaded != total) throw HttpError(HttpFailure::Unclassified, HttpStream::ShortBodyText);
    return chosen.UseMD5Compare ? hash.Hex() : "";
}

void AssetBundleDownloader::PublishSizes(std::int64_t downloaded, std::int64_t total) {
    const std::scoped_lock lock(mutex);
    status.DownloadedSize = downloaded;
    status.TotalSize = total;
    if (total > 0)
        status.Progress = static_cast<float>(static_cast<double>(downloaded) / static_cast<double>(total));
}

void AssetBundleDownloader::PublishEnd(int code, const std::string& error, const std::string& md5) {
    const std::scoped_lock lock(mutex);
    if (code == 0) status.Progress = 1;
    status.StatusCode = code;
    status.ErrorMessage = error;
    status.MD5 = md5;
    status.isDone = true;
}

}  // namespace lumora
