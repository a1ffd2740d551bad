/*
 * Stores a run as up to three JSON texts, one for each part, and reads them back. The Fields
 * overloads name a part's members once, and Writer and Reader pass them a callback that writes or
 * reads each, so both directions stay in step. SaveLog and RemoveSavedLog flush the store once,
 * after their last key. Loading gives the whole run or nothing.
 */
#include "analytics/logs/clear_info_data_serializer.h"

#include "engine/io/prefs.h"
#include "platform/diagnostics/debugger.h"
#include "platform/json/simple_json_converter.h"

namespace ClearInfoDataSerializer {
namespace {

using Json = nlohmann::ordered_json;

// The main key doubles as the mark that a run is parked. A changed key would leave runs parked
// under the old one unfound.
constexpr char kMainKey[] = "ClearInfoLogger_SaveKey";
constexpr char kStartKey[] = "ClearInfoMaker_SaveStartLogKey";
constexpr char kEndKey[] = "ClearInfoMaker_SaveEndLogKey";

// Each part's stored fields, in order, for both writing and reading.

void Fields(ClearMissionInfo& mission, auto field) {
    field("Name", mission.Name);
    field("Count", mission.Count);
}

// These names are the stored keys. After a rename, the old value reads as absent and the member
// keeps its default.
void Fields(ClearInfoDataMain& main, auto field) {
    field("earnMoveCount", main.earnMoveCount);
    field("continueCount", main.continueCount);
    field("assetBundleVersion", main.assetBundleVersion);
    field("dynamicDifficulty", main.dynamicDifficulty);
    field("stageName", main.stageName);
    field("narrowness", main.narrowness);
    field("usedItems", main.usedItems);
    field("inventoryItems", main.inventoryItems);
    field("failReason", main.failReason);
    field("customData", main.customData);
}

void Fields(ClearInfoDataOnStart& start, auto field) {
    field("previousStar", start.previousStar);
    field("IsLastLv", start.IsLastLv);
    field("givenMove", start.givenMove);
    field("startMissionInfo", start.startMissionInfo);
    field("playStart", start.playStart);
}

void Fields(ClearInfoDataOnFinish& finish, auto field) {
    // Stored as the enum's number, CANCEL as -1, so renumbering WinInfo would change what a parked
    // run means.
    field("winInfo", finish.winInfo);
    field("currentStar", finish.currentStar);
    field("leftMove", finish.leftMove);
    field("finishMissionInfos", finish.finishMissionInfos);
    field("endScore", finish.endScore);
    field("playEnd", finish.playEnd);
}

struct Writer {
    // Takes a copy because Fields wants a modifiable reference, which a const part cannot give.
    static Json Object(auto part) {
        Json object = Json::object();
        Fields(part, [&](const char* name, const auto& value) { object[name] = Write(value); });
        return object;
    }

    static Json Write(const auto& plain) { return Json(plain); }
    template <class T>
    static Json Write(const std::optional<T>& value) {
        // Nothing is written as null, which the Reader skips, so the member is still empty after
        // loading.
        return value ? Write(*value) : Json();
    }
    static Json Write(const std::vector<ClearMissionInfo>& missions) {
        // Made as an array at once, so that a list without missions is stored as [] and not as
        // null, and stays distinct from an absent list.
        Json list = Json::array();
        for (const ClearMissionInfo& mission : missions) list.push_back(Object(mission));
        return list;
    }
};

// What is absent or null keeps its default; a value of another type throws.
struct Reader {
    static void Object(const Json& object, auto& part) {
        Fields(part, [&](const char* name, auto& value) {
            if (const Json stored = object.value(name, Json()); !stored.is_null()) Read(stored, value);
        });
    }

    static void Read(const Json& json, auto& plain) { json.get_to(plain); }
    template <class T>
    static void Read(const Json& json, std::optional<T>& value) {
        // Reached only for a stored value that is not null, so an optional gets a value just when
        // one was saved.
        Read(json, value.emplace());
    }
    static void Read(const Json& json, std::vector<ClearMissionInfo>& missions) {
        // Asking for an array makes any other kind throw; looping over the Json itself would also
        // accept an object or a single value.
        for (const Json& mission : json.get<Json::array_t>()) Object(mission, missions.emplace_back());
    }
};

void SavePart(const char* key, const auto& part) {
    Prefs::SetString(key, SimpleJsonConverter::Serialize(Writer::Object(part)));
}

void LoadPart(const char* key, std::string_view label, auto& part) {
    const std::string text = Prefs::GetString(key);
    // Logged before parsing, so that a text that fails to parse can still be seen.
    Debugger::Log("LoadSavedLog: {}: {}", label, text);
    Reader::Object(SimpleJsonConverter::Serializer().Deserialize(text), part);
}

}  // namespace

bool HasSavedLog() { return Prefs::HasKey(kMainKey); }

void SaveLog(const ClearInfoData& data) {
    SavePart(kMainKey, data.Main);
    if (data.OnStart) SavePart(kStartKey, *data.OnStart);
    if (data.OnFinish) SavePart(kEndKey, *data.OnFinish);
    Prefs::Save();
}

std::optional<ClearInfoData> LoadSavedLog() try {
    if (!HasSavedLog()) return std::nullopt;
    ClearInfoData data;
    LoadPart(kMainKey, "mainString", data.Main);
    // The key is checked first because emplace alone would make a run that never started look
    // started.
    if (Prefs::HasKey(kStartKey)) LoadPart(kStartKey, "startString", data.OnStart.emplace());
    if (Prefs::HasKey(kEndKey)) LoadPart(kEndKey, "endString", data.OnFinish.emplace());
    return data;
} catch (const Json::exception& failure) {
    Debugger::Error("LoadSavedLog: Exception: {}", failure.what());
    return std::nullopt;
}

void RemoveSavedLog() {
    // The main key goes last, so HasSavedLog holds until the other parts are gone.
    for (const char* key : {kStartKey, kEndKey, kMainKey}) Prefs::DeleteKey(key);
    Prefs::Save();
}

}  // namespace ClearInfoDataSerializer
