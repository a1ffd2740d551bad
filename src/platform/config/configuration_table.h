#pragma once

#include <string>

#include "platform/config/store_type.h"

// The resource "vantorplatform.configuration": who publishes this build, and its ids with outside services.
// What the file leaves out is empty.
struct ConfigurationTable {
    // An unreadable file is logged and gives an empty table.
    static ConfigurationTable Load();

    std::string appname;
    std::string flurrykey;
    std::string helpshift_apikey;
    std::string admob_appid;
    std::string auto_campaign_mgr;
    std::string team;
    std::string kochava_appid;
    std::string storekey;
    std::string pubid;
    std::string helpshift_domain;
    std::string googleplaygames_key;
    std::string facebook_secret;
    std::string fabrickey;
    std::string bundle;
    StoreType storeType = StoreType::None;
    std::string facebook_appid;
    std::string facebook_clienttoken;
    std::string helpshift_appid;
    std::string appsflyer_appid;
    std::string backtrace_address;
    std::string vungle_appid;
};
