#include "client/core/util/ZipHelper.h"

#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "tests/support/TempFolder.h"

namespace lumora {
namespace {

class ZipHelperTest : public testing::Test {
protected:
    ZipHelperTest() {
        folder.Write("tree/a.txt", std::string(100'000, 'a'));
        folder.Write("tree/sub/b.bin", std::string("\0\1\2", 3));
        folder.Write("tree/sub/empty", "");
        folder.Run("mkdir tree/hollow");
    }

    engine::TempFolder folder;
};

TEST_F(ZipHelperTest, UnzipReadsWhatItPacks) {
    ZipHelper::ZipFileDirectory(folder / "tree", folder / "tree.zip");
    EXPECT_EQ(folder.Run("unzip -Z1 tree.zip"), "a.txt\nsub/b.bin\nsub/empty\n");
    EXPECT_EQ(folder.Run("unzip -q tree.zip -d out && diff -r -x hollow tree out"), "");

    ZipHelper::ZipFile(folder / "tree/sub/b.bin", folder / "one.zip");
    EXPECT_EQ(folder.Run("unzip -Z1 one.zip"), "b.bin\n");
    for (const int level : {0, 9}) {
        ZipHelper::ZipFile(folder / "tree/a.txt", "in/side", folder / "one.zip", level);
        EXPECT_EQ(folder.Run("unzip -p one.zip in/side | cmp - tree/a.txt && unzip -Z1 one.zip"),
                  "in/side\n");
        EXPECT_EQ(folder.Read("one.zip").size() > 100'000, level == 0);
    }

    ZipHelper::ZipFileDirectory(folder / "tree/hollow", folder / "none.zip");
    EXPECT_THAT(engine::ZipReader::FromFile(folder / "none.zip").Names(), testing::IsEmpty());
    EXPECT_THAT([&] { ZipHelper::ZipFile("no/such", folder / "x.zip"); },
                testing::ThrowsMessage<engine::Error>("file not exist: no/such"));
}

TEST_F(ZipHelperTest, ItReadsWhatZipPacksWithAndWithoutAPassword) {
    folder.Run("cd tree && zip -qr ../plain.zip . && zip -qr -P secret ../locked.zip .");
    ZipHelper::UnZip(folder / "plain.zip", folder / "plain", "", true);
    ZipHelper::UnZipBytes(folder.Read("locked.zip"), folder / "locked/", "secret", true);
    EXPECT_EQ(folder.Run("diff -r tree plain && diff -r tree locked"), "");

    for (const char* password : {"", "wrong"}) {
        EXPECT_THROW(ZipHelper::UnZip(folder / "locked.zip", folder / "locked", password, true),
                     engine::Error);
    }
    EXPECT_EQ(folder.Run("diff -r tree locked"), "");
}

TEST_F(ZipHelperTest, ExistingFilesAreReplacedOnlyWhenAsked) {
    ZipHelper::ZipFileDirectory(folder / "tree", folder / "tree.zip");
    folder.Write("out/a.txt", "mine");
    std::filesystem::current_path(folder / "out");

    ZipHelper::UnZip(folder / "tree.zip", "", "", false);
    EXPECT_EQ(folder.Read("out/a.txt"), "mine");
    EXPECT_TRUE(folder.Has("out/sub/b.bin"));
    ZipHelper::UnZip(folder / "tree.zip", "", "", true);
    EXPECT_EQ(folder.Read("out/a.txt").size(), 100'000u);
    std::filesystem::current_path("/");
}

}  // namespace
}  // namespace lumora
