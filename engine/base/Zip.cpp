#include "engine/base/Zip.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <mutex>

#include "engine/base/Error.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using ArchiveHandle = std::unique_ptr<zip, void (*)(zip*)>;

constexpr std::size_t pieceSize = 64 * 1024;
constexpr int highestLevel = 9;
constexpr std::size_t endRecordSize = 22;
constexpr zip_uint32_t plainFileAttributes = zip_uint32_t{S_IFREG | 0644} << 16;

/// Takes ownership of the source that `makeSource` gives.
template <class MakeSource>
ArchiveHandle Open(const std::string& label, int flags, MakeSource makeSource) {
    zip_error_t error;
    zip_error_init(&error);
    const std::unique_ptr<zip_error_t, void (*)(zip_error_t*)> errorOwner(&error, zip_error_fini);
    zip_source_t* source = makeSource(&error);
    zip* archive = source ? zip_open_from_source(source, flags, &error) : nullptr;
    if (!archive) {
        zip_source_free(source);
        throw Error("cannot open {}: {}", label, zip_error_strerror(&error));
    }
    return {archive, zip_discard};
}

ArchiveHandle OpenFile(const fs::path& path, int flags) {
    return Open(path.string(), flags,
                [&](zip_error_t* error) { return zip_source_file_create(path.c_str(), 0, -1, error); });
}

/// The library would refuse an unknown cipher too, but it leaks the entry when it does.
bool IsCipherSupported(zip* archive, std::size_t index) {
    zip_stat_t entry;
    return zip_stat_index(archive, index, 0, &entry) == 0 &&
           zip_encryption_method_supported(entry.encryption_method, 0) != 0;
}

/// Archives hold local time, so the fixed date is made in local time too.
std::time_t FixedDate() {
    std::tm date{};
    date.tm_year = 100;
    date.tm_mday = 1;
    date.tm_hour = 12;
    date.tm_isdst = -1;
    return std::mktime(&date);
}

}  // namespace

struct ZipReader::Archive {
    std::string label;
    std::string bytes;
    ArchiveHandle handle{nullptr, zip_discard};
    std::vector<std::string> names;
    std::mutex mutex;

    void Adopt(ArchiveHandle opened, const std::string& password) {
        handle = std::move(opened);
        if (!password.empty()) zip_set_default_password(handle.get(), password.c_str());
        for (zip_int64_t index = 0; index < zip_get_num_entries(handle.get(), 0); ++index) {
            const char* name = zip_get_name(handle.get(), static_cast<zip_uint64_t>(index), ZIP_FL_ENC_GUESS);
            if (!name) throw Error("cannot list {}: {}", label, zip_strerror(handle.get()));
            names.emplace_back(name);
        }
    }

    zip_int64_t Locate(const std::string& name) {
        const std::lock_guard lock(mutex);
        return zip_name_locate(handle.get(), name.c_str(), ZIP_FL_ENC_GUESS);
    }
};

ZipReader::ZipReader(std::shared_ptr<Archive> archive) : archive(std::move(archive)) {}

ZipReader ZipReader::FromFile(const fs::path& path, const std::string& password) {
    auto archive = std::make_shared<Archive>();
    archive->label = path.string();
    archive->Adopt(OpenFile(path, ZIP_RDONLY), password);
    return ZipReader(std::move(archive));
}

ZipReader ZipReader::FromBytes(std::string bytes, const std::string& password) {
    if (bytes.size() < endRecordSize) throw Error("{} bytes are too few for an archive", bytes.size());
    auto archive = std::make_shared<Archive>();
    archive->label = "the archive in memory";
    archive->bytes = std::move(bytes);
    const auto makeSource = [&](zip_error_t* error) {
        return zip_source_buffer_create(archive->bytes.data(), archive->bytes.size(), 0, error);
    };
    archive->Adopt(Open(archive->label, ZIP_RDONLY, makeSource), password);
    return ZipReader(std::move(archive));
}

const std::vector<std::string>& ZipReader::Names() const {
    return archive->names;
}

bool ZipReader::Contains(const std::string& name) const {
    return archive->Locate(name) >= 0;
}

std::string ZipReader::Read(const std::string& name) const {
    const zip_int64_t index = archive->Locate(name);
    if (index < 0) throw Error("{} has no entry {}", archive->label, name);
    // The size that the archive declares is not trusted: memory follows the bytes that really come.
    std::string bytes;
    ReadEntry(static_cast<std::size_t>(index), [&](std::string_view piece) { bytes += piece; });
    return bytes;
}

void ZipReader::ReadEntry(std::size_t index, const ByteSink& sink) const {
    const std::lock_guard lock(archive->mutex);
    const auto failure = [&](const char* reason) {
        return Error("cannot read {} in {}: {}", archive->names[index], archive->label, reason);
    };
    if (!IsCipherSupported(archive->handle.get(), index)) throw failure("its cipher is not supported");
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(
        zip_fopen_index(archive->handle.get(), index, 0), zip_fclose);
    if (!entry) throw failure(zip_strerror(archive->handle.get()));

    const auto piece = std::make_unique_for_overwrite<char[]>(pieceSize);
    while (const zip_int64_t count = zip_fread(entry.get(), piece.get(), pieceSize)) {
        if (count < 0) throw failure(zip_file_strerror(entry.get()));
        sink({piece.get(), static_cast<std::size_t>(count)});
    }
}

void ZipReader::ExtractTo(const fs::path& folder, bool overwrite,
                          const std::function<void()>& onEntry) const {
    for (std::size_t index = 0; index < archive->names.size(); ++index) {
        if (IsSafeRelativePath(archive->names[index])) ExtractEntry(index, folder, overwrite);
        if (onEntry) onEntry();
    }
}

void ZipReader::ExtractEntry(std::size_t index, const fs::path& folder, bool overwrite) const {
    const fs::path target = folder / fs::path(archive->names[index]).lexically_normal();
    CreateFolder(target.parent_path());
    if (!target.has_filename() || target.filename() == "." || (!overwrite && FileExists(target))) return;

    const fs::path temporary = target.string() + "_Temp";
    try {
        FileWriter writer(temporary);
        ReadEntry(index, [&](std::string_view piece) { writer.Write(piece); });
        writer.Close();
        MoveFile(temporary, target);
    } catch (const Error&) {
        ::unlink(temporary.c_str());
        throw;
    }
}

ZipWriter::ZipWriter(const fs::path& path) : path(path), archive(OpenFile(path, ZIP_CREATE | ZIP_TRUNCATE)) {}

void ZipWriter::Add(const std::string& name, std::string bytes, const ZipEntryOptions& options) {
    const std::string& kept = contents.emplace_back(std::move(bytes));
    AddSource(name, zip_source_buffer(Archive(), kept.data(), kept.size(), 0), options);
}

void ZipWriter::AddFile(const std::string& name, const fs::path& file, const ZipEntryOptions& options) {
    AddSource(name, zip_source_file(Archive(), file.c_str(), 0, -1), options);
}

void ZipWriter::AddSource(const std::string& name, zip_source* source, const ZipEntryOptions& options) {
    const auto failure = [&](const char* reason) {
        return Error("cannot add {} to {}: {}", name, path.string(), reason);
    };
    std::unique_ptr<zip_source, void (*)(zip_source*)> owner(source, zip_source_free);
    if (options.level < 0 || options.level > highestLevel) throw failure("the level is not from 0 to 9");
    const zip_int64_t added = source ? zip_file_add(Archive(), name.c_str(), source, ZIP_FL_ENC_GUESS) : -1;
    if (added < 0) throw failure(zip_strerror(Archive()));
    std::ignore = owner.release();

    const auto index = static_cast<zip_uint64_t>(added);
    const zip_int32_t method = options.level == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    if (zip_set_file_compression(Archive(), index, method, static_cast<zip_uint32_t>(options.level)) != 0 ||
        zip_file_set_mtime(Archive(), index, options.time != 0 ? options.time : FixedDate(), 0) != 0 ||
        zip_file_set_external_attributes(Archive(), index, 0, ZIP_OPSYS_UNIX, plainFileAttributes) != 0) {
        throw failure(zip_strerror(Archive()));
    }
}

void ZipWriter::Finish() {
    if (zip_get_num_entries(Archive(), 0) == 0) {
        // The library would write no file at all. An empty archive is just its end record.
        archive.reset();
        ReplaceFile(path, std::string("PK\5\6").append(endRecordSize - 4, '\0'));
        return;
    }
    if (zip_close(Archive()) != 0) throw Error("cannot write {}: {}", path.string(), zip_strerror(Archive()));
    std::ignore = archive.release();
}

zip* ZipWriter::Archive() const {
    if (!archive) throw Error("{} is already finished", path.string());
    return archive.get();
}

}  // namespace engine
