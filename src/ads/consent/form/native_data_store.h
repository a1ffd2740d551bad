// The values that the system keeps for the app and its SDKs, apart from the game's own preferences.
#pragma once

#include <string>

class INativeDataStoreInterface {
public:
    virtual ~INativeDataStoreInterface() = default;

    virtual int GetInt(const std::string& key, int defaultValue) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
};

// The app's default shared preferences, opened anew for every read. Off Android it gives the defaults.
class AndroidNativeDataStore final : public INativeDataStoreInterface {
public:
    int GetInt(const std::string& key, int defaultValue) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
};

// Logs, and gives the defaults.
class DummyNativeDataStore final : public INativeDataStoreInterface {
public:
    int GetInt(const std::string& key, int defaultValue) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
};

namespace NativeDataStore {

int GetInt(const std::string& key, int defaultValue);
float GetFloat(const std::string& key, float defaultValue);
std::string GetString(const std::string& key, const std::string& defaultValue = {});

}  // namespace NativeDataStore
