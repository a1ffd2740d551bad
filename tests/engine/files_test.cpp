/*
 * Checks writing and reading files, and finding resources by name in several folders. Both tests
 * work in real folders below the application's data folder and compare contents, listings and
 * permissions.
 */
#include "engine/io/files.h"

#include <gmock/gmock.h>

#include "engine/io/resources.h"
#include "engine/loop/application.h"

namespace {

namespace fs = std::filesystem;

TEST(Files, WritingMakesFoldersAndLeavesNoDraftBehind) {
    const fs::path file = Application::DataFolder() / "a/b/secret";
    ASSERT_TRUE(Files::Write(file, "old and longer"));
    // The shorter text must replace the longer one without leaving its end behind, and the file's
    // permissions must become those asked for.
    ASSERT_TRUE(Files::Write(file, "new", Files::Access::OwnerOnly));
    EXPECT_EQ(Files::Read(file), "new");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    const fs::path folder = file.parent_path();
    EXPECT_FALSE(Files::Write(folder, "a folder is in the way"));
    EXPECT_EQ(Files::Read(folder), std::nullopt);
    // Counts the folder "b" and the file in it. A draft left over from any of the writes would
    // make it three.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(folder.parent_path()), {}), 2);
}

TEST(Resources, TheLatestFolderWinsAndNoNameLeadsOutside) {
    const fs::path root = Application::DataFolder();
    // Each file holds its own path, so what is read tells which folder it came from.
    for (const char* file : {"base/set/a", "base/set/deep/b", "extra/set/a", "outside"})
        ASSERT_TRUE(Files::Write(root / file, file));
    Resources::AddFolder(root / "base");
    Resources::AddFolder(root / "extra/");

    EXPECT_EQ(Resources::Read("set/a"), "extra/set/a");
    EXPECT_EQ(Resources::Require("set/deep/b"), "base/set/deep/b");
    EXPECT_THAT(Resources::List("set"), testing::ElementsAre("set/a", "set/deep/b"));
    EXPECT_THAT(Resources::List(".."), testing::IsEmpty());
    // Joining a folder with an absolute path gives just the absolute path, so such a name has to
    // be refused even though the file exists.
    const std::string absolute = root / "outside";
    for (const char* name : {"../outside", "set/../../outside", absolute.c_str(), "set", ""})
        EXPECT_EQ(Resources::PathOf(name), std::nullopt) << name;
    EXPECT_THAT([] { Resources::Require("lost"); },
                testing::ThrowsMessage<Resources::Missing>(testing::HasSubstr("lost")));
}

}  // namespace
