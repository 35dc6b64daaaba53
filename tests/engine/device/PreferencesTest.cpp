/*
 * Checks that preferences survive a restart and that damage or a failed save costs no other value.
 * Each test works in its own data folder, and Relaunch stands for the restart by switching the
 * folder away and back.
 */
#include "engine/device/Preferences.h"

#include <gtest/gtest.h>

#include "engine/device/Application.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

class PreferencesTest : public testing::Test {
protected:
    // The folder is a member and thus exists before this body runs, although it is declared
    // further down.
    PreferencesTest() { Application::Configure({.dataFolder = folder.Path()}); }

    void Relaunch() {
        Application::Configure({});
        // Proves that the values in memory are gone, so what is read later must come from the
        // file.
        ASSERT_FALSE(Preferences::HasKey("level"));
        Application::Configure({.dataFolder = folder.Path()});
    }

    TempFolder folder;
};

TEST_F(PreferencesTest, SavedValuesComeBackByteForByte) {
    // The length is given because the text contains a zero byte, which would otherwise end it.
    const std::string awkward("a b\n%20\xFF\0z", 10);
    Preferences::SetInt("level", -7);
    Preferences::SetString(awkward, awkward);
    Preferences::SetString("empty", "");
    Preferences::Save();
    Preferences::SetInt("unsaved", 1);
    Relaunch();

    EXPECT_EQ(Preferences::GetInt("level"), -7);
    // A value of another kind counts as absent, so the default is returned.
    EXPECT_EQ(Preferences::GetString("level", "other kind"), "other kind");
    EXPECT_EQ(Preferences::GetString(awkward), awkward);
    EXPECT_EQ(Preferences::GetString("empty", "absent"), "");
    EXPECT_FALSE(Preferences::HasKey("unsaved"));
}

TEST_F(PreferencesTest, ADamagedLineAndAFailedSaveLoseNothingElse) {
    folder.Write("preferences.txt", "int broken x\nint level 3\n");
    // A folder in the place of the temporary file makes the save fail before the old file is
    // touched.
    folder.Write("preferences.txt_Temp/in the way", "");
    Preferences::SetInt("gold", 5);
    Preferences::Save();
    EXPECT_EQ(folder.Read("preferences.txt"), "int broken x\nint level 3\n");

    folder.Run("rm -r preferences.txt_Temp");
    // The unsaved gold is still in memory after the failure, so a second attempt writes it.
    Preferences::Save();
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("level"), 3);
    EXPECT_EQ(Preferences::GetInt("gold"), 5);
}

}  // namespace
}  // namespace engine
