#include <gmock/gmock.h>

#include "device/app_info.h"
#include "platform/application_util.h"
#include "platform/config/config_manager.h"
#include "support/frames.h"

namespace {

using namespace TorvikConfig;

struct Section {
    std::string url;
};
void from_json(const nlohmann::ordered_json& json, Section& section) { json.at("url").get_to(section.url); }

TEST(Configuration, TheShippedFilesDescribeThisAppAndNameNoServer) {
    EXPECT_EQ(PlatformContext::ConfigurationTable().bundle, device::AppInfo::kIdentifier);
    EXPECT_EQ(PlatformContext::AppID(), "glyphwood");
    EXPECT_TRUE(ApplicationUtil::IsRuntimeGoogleStore());
    EXPECT_EQ(ConfigManager::GetConfig<Section>(ConfigKey::Tollimer).value().url, "");
}

TEST(Configuration, EveryFailedLookUpIsLoggedAndABrokenFileIsTriedAgain) {
    test::PutResource("torvik.configuration", "{");
    EXPECT_FALSE(ConfigManager::GetConfig<Section>("gifts"));
    EXPECT_EQ(test::Logged("fail load config // env : staging, key : gifts"), 1);

    test::PutResource("torvik.configuration", R"({"TargetEnv": "production",
        "configs": {"production": {"gifts": {"url": "live"}, "odd": {"url": 5}}}})");
    EXPECT_EQ(ConfigManager::GetConfig<Section>("gifts").value().url, "live");
    EXPECT_THAT(ConfigManager::TargetServices().value(), testing::ElementsAre("gifts", "odd"));
    EXPECT_FALSE(ConfigManager::GetConfig<Section>("odd"));
    EXPECT_FALSE(ConfigManager::GetConfig<Section>("absent"));
    EXPECT_FALSE(ConfigManager::GetConfig<Section>(TorvikConfig::Environment::Staging, "gifts"));
    for (const char* line : {"key : odd", "not contains config key : absent", "not contains env key : staging"})
        EXPECT_EQ(test::Logged(line), 1) << line;
}

}  // namespace
