/*
 * Writes small archives into temporary folders and reads them back. The tests cover equal output
 * for equal input, extraction that stays within its target, damaged archives and reading from
 * several threads. Extraction is judged by what is on disk afterwards, not just by whether it
 * throws.
 */
#include "engine/base/Zip.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/base/Error.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using testing::ElementsAre;

void WriteArchive(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries,
                  int level = 6) {
    ZipWriter writer(path);
    for (const auto& [name, bytes] : entries) writer.Add(name, bytes, {.level = level});
    writer.Finish();
}

TEST(Zip, TheSameEntriesGiveTheSameArchiveInEveryTimeZone) {
    TempFolder folder;
    // In this notation plus means west of UTC, so the zones are 17 hours apart and a local time
    // stored in the archive would differ.
    for (const char* zone : {"AAA+8", "BBB-9"}) {
        ::setenv("TZ", zone, 1);
        ::tzset();
        WriteArchive(folder / zone, {{"a/中.txt", std::string(5000, 'a')}, {"empty", ""}});
    }
    EXPECT_EQ(folder.Read("AAA+8"), folder.Read("BBB-9"));
    EXPECT_THAT(ZipReader::FromFile(folder / "AAA+8").Names(), ElementsAre("a/中.txt", "empty"));
}

TEST(Zip, NothingIsMadeOutsideTheTarget) {
    TempFolder folder;
    // The twin's path begins with the text of the target's path, so comparing bare prefixes would
    // let it through. Only x/../kept resolves to a place inside.
    WriteArchive(folder / "a.zip", {{"../out/a", "1"},
                                    {"in/../../out/", ""},
                                    {folder / "absolute/a", "2"},
                                    {"../target-twin/a", "3"},
                                    {"x/../kept", "4"}});
    int entries = 0;
    ZipReader::FromFile(folder / "a.zip").ExtractTo(folder / "target", true, [&] { ++entries; });
    EXPECT_EQ(folder.Run("find . -mindepth 1 | sort"), "./a.zip\n./target\n./target/kept\n");
    // The callback runs for skipped entries too, so progress still reaches the total.
    EXPECT_EQ(entries, 5);
}

TEST(Zip, ADamagedEntryIsAnErrorAndReplacesNothing) {
    TempFolder folder;
    // Level 0 stores the bytes uncompressed, which lets the test find and change them in the
    // archive.
    WriteArchive(folder / "a.zip", {{"save", "sound bytes"}}, 0);
    std::string bytes = folder.Read("a.zip");
    // "sound" becomes "round": the length still fits, but the checksum does not.
    bytes[bytes.find("sound")] = 'r';
    folder.Write("target/save", "old");

    EXPECT_THROW(ZipReader::FromBytes(bytes).ExtractTo(folder / "target", true), Error);
    // The failed extraction leaves no partial file beside the old one.
    EXPECT_THAT(ListFiles(folder / "target"), ElementsAre("save"));
    EXPECT_EQ(folder.Read("target/save"), "old");
    // The cut goes through the record at the archive's end, so opening already fails.
    EXPECT_THROW(ZipReader::FromBytes(bytes.substr(0, bytes.size() - 5)), Error);
}

TEST(Zip, ThreadsShareOneReader) {
    TempFolder folder;
    const std::vector<std::pair<std::string, std::string>> entries = {{"a", std::string(200'000, 'a')},
                                                                      {"b", std::string(300'000, 'b')}};
    WriteArchive(folder / "a.zip", entries);
    const ZipReader reader = ZipReader::FromFile(folder / "a.zip");
    // Declared after the entries and the reader, so the threads are joined before what they refer
    // to is destroyed.
    std::vector<std::jthread> threads;
    for (const auto& entry : entries) {
        threads.emplace_back([&] {
            // A read position shared between threads would mix up the two entries.
            for (int turn = 0; turn < 20; ++turn) EXPECT_TRUE(reader.Read(entry.first) == entry.second);
        });
    }
}

}  // namespace
}  // namespace engine
