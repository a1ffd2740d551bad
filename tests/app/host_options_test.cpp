/*
 * Checks that the host's own options are taken out of the command line, and that the other words
 * reach the game in their order.
 */
#include "app/host_options.h"

#include <gmock/gmock.h>

TEST(HostOptions, TakesItsOwnAndLeavesTheRestToTheGame) {
    const HostOptions host =
        HostOptions::Parse({"-editor", "--size", "300x400", "--data-dir", "saves", "7", "--resources", "/"});
    EXPECT_THAT(host.engine.arguments, testing::ElementsAre("-editor", "7"));
    EXPECT_EQ(std::pair(host.engine.width, host.engine.height), std::pair(300, 400));
    // A relative folder is resolved against the current directory.
    EXPECT_EQ(host.engine.dataFolder, std::filesystem::current_path() / "saves");
    EXPECT_THAT(host.engine.resourceFolders, testing::ElementsAre("/"));
    EXPECT_FALSE(host.wantsHelp);

    // A missing value, half a size, a zero width, a size without numbers and an absent folder are
    // all refused.
    const std::vector<std::string> badLines[] = {
        {"--data-dir"}, {"--size", "300"}, {"--size", "0x400"}, {"--size", "axb"}, {"--resources", "/no/such/folder"}};
    for (const auto& bad : badLines) EXPECT_THROW(HostOptions::Parse(bad), std::invalid_argument) << bad.back();
}
