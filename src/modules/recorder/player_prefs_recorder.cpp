#include "modules/recorder/player_prefs_recorder.h"

#include "engine/io/prefs.h"
#include "modules/utility/time_extensions.h"
#include "platform/diagnostics/debugger.h"
#include "platform/util/type_name.h"

namespace {

using Json = IRecorder::Json;
using namespace Utility::DateTimeExtension;

bool ReadEntry(const std::string& key, bool fallback) { return Prefs::GetInt(key, fallback) == 1; }
int ReadEntry(const std::string& key, int fallback) { return Prefs::GetInt(key, fallback); }
float ReadEntry(const std::string& key, float fallback) { return Prefs::GetFloat(key, fallback); }
std::string ReadEntry(const std::string& key, const std::string& fallback) { return Prefs::GetString(key, fallback); }
Json ReadEntry(const std::string& key, const Json&) { return Json::parse(Prefs::GetString(key)); }
DateTime ReadEntry(const std::string& key, DateTime fallback) {
    return ToExactDateTime(Prefs::GetString(key, ToExactString(fallback)));
}

void WriteEntry(const std::string& key, bool value) { Prefs::SetInt(key, value); }
void WriteEntry(const std::string& key, int value) { Prefs::SetInt(key, value); }
void WriteEntry(const std::string& key, float value) { Prefs::SetFloat(key, value); }
void WriteEntry(const std::string& key, const std::string& value) { Prefs::SetString(key, value); }
void WriteEntry(const std::string& key, const Json& value) { Prefs::SetString(key, value.dump()); }
void WriteEntry(const std::string& key, DateTime value) { Prefs::SetString(key, ToExactString(value)); }

}  // namespace

bool PlayerPrefsRecorder::HasKey(const std::string& key) const { return Prefs::HasKey(key); }
void PlayerPrefsRecorder::DeleteKey(const std::string& key) { Prefs::DeleteKey(key); }
void PlayerPrefsRecorder::SaveAll() { Prefs::Save(); }
void PlayerPrefsRecorder::DeleteAll() { Prefs::DeleteAll(); }

IRecorder::Value PlayerPrefsRecorder::Read(const std::string& key, const Value& defaultValue) const {
    return std::visit(
        [&]<class T>(const T& fallback) { return Value(std::in_place_type<T>, ReadEntry(key, fallback)); },
        defaultValue);
}

void PlayerPrefsRecorder::Write(const std::string& key, const Value& value) {
    std::visit([&](const auto& held) { WriteEntry(key, held); }, value);
}

void PlayerPrefsRecorder::ReportFailedRead(const std::string&, const std::type_info& type, const char*) const {
    Debugger::Verbose("PlayerPrefsRecorder.Get: Invalid Type. {0}", TypeName(type));
}

void PlayerPrefsRecorder::ReportFailedWrite(const std::type_info& type) const {
    Debugger::Verbose("PlayerPrefsRecorder.Set: Invalid Type. {0}", TypeName(type));
}

void PlayerPrefsDocument::DeleteKey(const std::string& key) {
    std::erase(Keys(), key);
    PlayerPrefsRecorder::DeleteKey(key);
}

void PlayerPrefsDocument::SaveAll() {
    Set(versionKey, Version() + 1);
    AddKey(keysKey);
    Set(keysKey, Keys());
    PlayerPrefsRecorder::SaveAll();
}

void PlayerPrefsDocument::DeleteAll() {
    for (const std::string& key : GetKeys()) DeleteKey(key);
    DeleteKey(versionKey);
    DeleteKey(keysKey);
    PlayerPrefsRecorder::SaveAll();
}

Json PlayerPrefsDocument::Export(const std::string& key) const {
    const auto stored = Prefs::Find(key);
    if (!stored) return nullptr;
    if (const auto* text = std::get_if<std::string>(&*stored)) {
        const Json parsed = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
        if (parsed.is_structured() || parsed.is_null()) return parsed;
    }
    return std::visit([](const auto& value) { return Json(value); }, *stored);
}

void PlayerPrefsDocument::Write(const std::string& key, const Value& value) {
    PlayerPrefsRecorder::Write(key, value);
    AddKey(key);
}

std::vector<std::string>& PlayerPrefsDocument::Keys() const {
    if (!keys) keys = Get(keysKey, std::vector<std::string>());
    return *keys;
}

void PlayerPrefsDocument::AddKey(const std::string& key) {
    if (std::ranges::count(Keys(), key) == 0) Keys().push_back(key);
}
