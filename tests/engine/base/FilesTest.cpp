/*
 * Covers replacing, reading and path checking where they have to fail cleanly. A size limit stands
 * in for a full disk.
 */
#include "engine/base/Files.h"

#include <gmock/gmock.h>
#include "engine/base/Error.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

TEST(Files, AReplacementThatRunsOutOfSpaceKeepsTheOldBytes) {
    TempFolder folder;
    const auto path = folder.Write("save", "old");

    {
        // The limit ends with this block, before the checks. The folder must then hold "save"
        // alone, with no half-written temporary left over.
        const FileSizeLimit full(100);
        EXPECT_THROW(ReplaceFile(path, std::string(1000, 'x')), Error);
    }

    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_THAT(ListFiles(folder.Path()), testing::ElementsAre("save"));
}

TEST(Files, WhatIsNoFileCannotBeRead) {
    TempFolder folder;
    // A device opens like a file but never ends, so reading it must be refused up front.
    for (const std::string& path : {folder / "missing", folder.Path(), std::string("/dev/zero")}) {
        EXPECT_THAT([&] { ReadFile(path); }, testing::ThrowsMessage<Error>(testing::HasSubstr(path)));
    }
}

TEST(Files, TellsPathsThatLeaveTheirFolder) {
    for (const char* path : {"a", "a/b.ab", "a/../b", "..a/b..", "./a/", "中文/a b"}) {
        EXPECT_TRUE(IsSafeRelativePath(path)) << path;
    }
    for (const char* path :
         {"", "/a", "..", "../a", "a/../../a", "a\\..\\..\\b", "\\a", "C:a", "a\\b/../../c"}) {
        EXPECT_FALSE(IsSafeRelativePath(path)) << path;
    }
    // The explicit length keeps the zero byte, where a C string would end at "..".
    EXPECT_FALSE(IsSafeRelativePath(std::string_view("..\0/a", 5)));
}

}  // namespace
}  // namespace engine
