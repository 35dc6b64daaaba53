#include "client/core/util/FileUtils.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace lumora {
namespace {

TEST(FileUtils, WritesEachFormOverStaleFilesAndIntoNewFolders) {
    engine::TempFolder folder;
    const std::string path = folder / "a/b/file";
    EXPECT_TRUE(FileUtils::WriteFile(path, std::vector<std::string>{"一", "", "c"}));
    EXPECT_FALSE(FileUtils::WriteFile(path, ""));
    EXPECT_EQ(folder.Read("a/b/file"), "一\n\nc\n");

    folder.Write("a/b/file_Temp", "left by an earlier failure");
    EXPECT_TRUE(FileUtils::WriteBytes(path, ""));
    EXPECT_EQ(folder.Read("a/b/file"), "");
    EXPECT_FALSE(folder.Has("a/b/file_Temp"));
    EXPECT_FALSE(FileUtils::WriteFile("", "text"));
}

TEST(FileUtils, AFailedWriteIsLoggedAndKeepsTheOldFile) {
    engine::TempFolder folder;
    engine::LogCapture log;
    const std::string path = folder.Write("file", "old");
    folder.Write("file_Temp/in the way", "");

    EXPECT_FALSE(FileUtils::WriteFile(path, "new"));
    EXPECT_EQ(folder.Read("file"), "old");
    EXPECT_TRUE(log.Has("FileUtils.WriteFile is Error : "));
}

TEST(FileUtils, ListsMatchingFilesAtAnyDepth) {
    engine::TempFolder folder;
    for (const char* name : {"a.txt", "sub/b.txt", "sub/c.bin", "d.txt/e"}) folder.Write(name, "");

    EXPECT_EQ(FileUtils::GetFilesByDirectory(folder.Path(), "*.txt"), "a.txt&sub/b.txt");
    EXPECT_EQ(FileUtils::GetFilesByDirectory(folder / "", "?.bin"), "sub/c.bin");
    EXPECT_EQ(FileUtils::GetFilesByDirectory(folder.Path(), "*.png"), "");
    EXPECT_EQ(FileUtils::GetFilesByDirectory(folder / "missing", "*"), std::nullopt);
}

}  // namespace
}  // namespace lumora
