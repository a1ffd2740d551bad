/*
 * Reads stored values through three free functions, which pass each request to the one store
 * object that Impl picks. The Android store sends its getters through the GetValue template, and
 * the dummy store sends its own through Announced. The caller's default travels the whole way
 * down, since it is the answer wherever there is nothing to read.
 */
#include "ads/consent/form/native_data_store.h"

#include <fmt/format.h>

#include "device/consent/shared_preferences.h"
#include "engine/base/console.h"
#include "platform/application_util.h"
#include "platform/util/singleton.h"

namespace {

using Text = const std::string&;

// T follows from the default value, which thus decides the type that is read: -1 asks for an int,
// a std::string for text.
template <class T>
T GetValue(Text key, const T& defaultValue) {
    // Comes first, so that the shared preferences are opened on Android alone.
    if (!ApplicationUtil::IsRuntimeAndroid()) return defaultValue;
    return device::SharedPreferences::OpenDefault().Get(key, defaultValue);
}

template <class T>
T Announced(const char* operation, const T& defaultValue) {
    Console::Info(fmt::format("this is DummyNativeDataStore :: {}", operation));
    return defaultValue;
}

// The free functions reach their store only through here.
INativeDataStoreInterface& Impl() { return Singleton<AndroidNativeDataStore>::Instance(); }

}  // namespace

int AndroidNativeDataStore::GetInt(Text key, int defaultValue) { return GetValue(key, defaultValue); }
float AndroidNativeDataStore::GetFloat(Text key, float defaultValue) { return GetValue(key, defaultValue); }
std::string AndroidNativeDataStore::GetString(Text key, Text defaultValue) { return GetValue(key, defaultValue); }

int DummyNativeDataStore::GetInt(Text, int defaultValue) { return Announced("GetInt", defaultValue); }
float DummyNativeDataStore::GetFloat(Text, float defaultValue) { return Announced("GetFloat", defaultValue); }
std::string DummyNativeDataStore::GetString(Text, Text defaultValue) { return Announced("GetString", defaultValue); }

int NativeDataStore::GetInt(Text key, int defaultValue) { return Impl().GetInt(key, defaultValue); }
float NativeDataStore::GetFloat(Text key, float defaultValue) { return Impl().GetFloat(key, defaultValue); }
std::string NativeDataStore::GetString(Text key, Text defaultValue) { return Impl().GetString(key, defaultValue); }
