/*
 * Checks how packaged files are found on each platform and how the forms of a location lead to one
 * file. Real archives and folders are built first, then read through the same functions a game
 * would call. Application::Configure decides which layout ReadPackagedFile uses, so it has to come
 * before the reads.
 */
#include "engine/device/Locations.h"

#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "engine/device/Application.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

TEST(Locations, EachPlatformFindsItsPackagedFiles) {
    TempFolder folder;
    folder.Write("assets/sub/config.txt", "android");
    // The archive's name holds a space and an exclamation mark, so only "!/" may end it. The loose
    // files are removed so that the text can only come from the archive.
    folder.Run("zip -qr 'hey! game.apk' assets && rm -r assets");
    folder.Write("game/Raw/sub/config.txt", "ios");
    folder.Write("game/StreamingAssets/sub/config.txt", "windows");

    // In the paths below, / binds tighter than +, so the folder is joined before the scheme is put
    // in front.
    const struct {
        Platform platform;
        std::string package, packageFolder, text;
    } cases[] = {
        {Platform::Android, "hey! game.apk", "jar:file://" + folder / "hey! game.apk!/assets", "android"},
        {Platform::Ios, "game/", folder / "game/Raw", "ios"},
        {Platform::Windows, "x/../game", folder / "game/StreamingAssets", "windows"},
    };
    for (const auto& [platform, package, packageFolder, text] : cases) {
        Application::Configure({platform, folder / package, folder / "data"});
        EXPECT_EQ(Application::PackageFolder(), packageFolder);
        // A doubled slash is tolerated, while a folder does not count as a file.
        EXPECT_EQ(ReadPackagedFile("sub//config.txt"), text);
        EXPECT_FALSE(PackagedFileExists("sub/"));
        EXPECT_THROW(ReadPackagedFile("missing"), Error);
    }
    // Configure has created the data folder, which the test never made itself.
    EXPECT_TRUE(folder.Has("data"));
}

TEST(Locations, EveryLocalFormNamesTheSameFile) {
    TempFolder folder;
    const std::string path = folder.Write("a b", "blank");
    // The scheme may be in capitals, an extra slash does no harm, and %20 is decoded to find "a
    // b".
    for (const std::string& location :
         {path, "file://" + path, "file:///" + path, "FILE://" + folder / "a%20b"}) {
        EXPECT_TRUE(IsLocalLocation(location)) << location;
        EXPECT_EQ(ReadLocation(location), "blank") << location;
    }
    // A file whose name really contains %20 comes before the decoded name, although "a b" exists
    // as well.
    EXPECT_EQ(ReadLocation("file://" + folder.Write("a%20b", "as written")), "as written");
    // The scheme counts only at the start of the location.
    EXPECT_FALSE(IsLocalLocation("https://example.test/file://a"));
}

TEST(Locations, AReplacedArchiveIsOpenedAgain) {
    TempFolder folder;
    // The texts differ in length, so the archives differ in size even if both are written at the
    // same moment.
    for (const std::string text : {"first", "the second"}) {
        folder.Write("entry", text);
        // The old archive is removed first because zip would otherwise update it in place.
        folder.Run("rm -f a.zip && zip -q a.zip entry");
        EXPECT_EQ(ReadLocation("jar:file://" + folder / "a.zip!/entry"), text);
    }
}

}  // namespace
}  // namespace engine
