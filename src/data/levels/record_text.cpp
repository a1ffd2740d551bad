/*
 * Turns the player's records into JSON text and back. One VisitFields overload per record lists
 * its names and members; writing runs it with WriteField over a copy, reading runs it with
 * ReadField over a fresh record, so both directions share the same list and order. Optional
 * members go through their own overloads, which keep an absent list apart from an empty one. The
 * dumped text is then adjusted by InRecordDialect, while reading takes any JSON spelling of the
 * escapes.
 */
#include "data/levels/level_json.h"
#include "data/levels/records.h"
#include "engine/base/strings.h"

namespace Data {

using Json = nlohmann::ordered_json;

void to_json(Json& json, const NameFlags& names) {
    json = Json::object();
    for (const auto& [name, flag] : names.entries) json[name] = flag;
}

void from_json(const Json& json, NameFlags& names) {
    // A flag that is not a boolean throws, which makes FromRecordText give nothing for the whole
    // record.
    for (const auto& [name, flag] : json.get_ref<const Json::object_t&>()) names.Add(name, flag.get<bool>());
}

namespace {

void VisitFields(PackageRecord& record, auto field) {
    field("isClear", record.isClear);
    field("isLocked", record.isLocked);
    field("isAllowFreeTrial", record.isAllowFreeTrial);
}

void VisitFields(LevelRecord& record, auto field) {
    field("isClear", record.isClear);
    field("extraWords", record.extraWords);
    field("markedKeywords", record.markedKeywords);
    field("hiddenWords", record.hiddenWords);
    field("board", record.board);
    field("keywords", record.keywords);
    field("category", record.category);
}

void VisitFields(SaveData& save, auto field) {
    field("recentPlayPackIdx", save.recentPlayPackIdx);
    field("recentPlayLevelIdx", save.recentPlayLevelIdx);
    field("recentPlayHardPackIdx", save.recentPlayHardPackIdx);
    field("recentPlayHardLevelIdx", save.recentPlayHardLevelIdx);
    field("recentPlayProPackIdx", save.recentPlayProPackIdx);
    field("recentPlayProLevelIdx", save.recentPlayProLevelIdx);
    field("recentPlayPopPackIdx", save.recentPlayPopPackIdx);
    field("recentPlayPopLevelIdx", save.recentPlayPopLevelIdx);
    field("findHiddenWordsCount", save.findHiddenWordsCount);
    field("enableNoti", save.enableNoti);
    field("isSureHavingFun", save.isSureHavingFun);
    field("clearGroups", save.clearGroups);
    field("totalHiddenWords", save.totalHiddenWords);
    field("isClearHiddenWordsBonus", save.isClearHiddenWordsBonus);
    field("isFirstRewardVideo", save.isFirstRewardVideo);
    field("isFirstHintRewardVideo", save.isFirstHintRewardVideo);
    field("isFirstHMChanceRewardVideo", save.isFirstHMChanceRewardVideo);
    field("hiddenWordsBook", save.hiddenWordsBook);
    field("isCompleteCollectHiddenWords", save.isCompleteCollectHiddenWords);
    field("isClearHWBonusByBook", save.isClearHWBonusByBook);
    field("themeIndex", save.themeIndex);
    field("isShowWhatsNewPopup", save.isShowWhatsNewPopup);
    field("isSendFirstSelectLog", save.isSendFirstSelectLog);
    field("enterDMPopupCount", save.enterDMPopupCount);
    field("isBonusDoneEvenMonth", save.isBonusDoneEvenMonth);
    field("isBonusDoneOddMonth", save.isBonusDoneOddMonth);
    field("isFirstExtremeLevelPlay", save.isFirstExtremeLevelPlay);
    field("findExtraWordsCount", save.findExtraWordsCount);
    field("isUnlockWand", save.isUnlockWand);
    field("isUnlockPinwheel", save.isUnlockPinwheel);
}

template <class T>
void WriteField(Json& object, const char* name, const T& value) {
    WriteMember(object, name, value);
}

template <class T>
void WriteField(Json& object, const char* name, const std::optional<T>& value) {
    // An empty list that is present is still written, as [] or {}, and so comes back present.
    if (value) object[name] = *value;
}

// A null inside a list costs that element, not the whole record.
void DropNullElements(Json& json) {
    if (!json.is_array()) return;
    // Nulls go first, then the remaining lists are searched: [["a", null], null] becomes [["a"]].
    // Objects are not entered.
    std::erase_if(json.get_ref<Json::array_t&>(), [](const Json& element) { return element.is_null(); });
    for (Json& element : json) DropNullElements(element);
}

template <class T>
void ReadField(Json& object, const char* name, T& value) {
    ReadMember(object, name, value);
}

template <class T>
void ReadField(Json& object, const char* name, std::optional<T>& value) {
    // On a missing name this adds a null to the parsed copy, so missing and null take the same
    // path and leave the value absent.
    Json& stored = object[name];
    DropNullElements(stored);
    if (!stored.is_null()) value = stored.get<T>();
}

// Records escape "<" too, and write their escapes in capitals.
std::string InRecordDialect(std::string_view json) {
    std::string text;
    for (size_t i = 0; i < json.size(); ++i) {
        if (json[i] == '<') {
            text += "\\u003C";
        } else if (json[i] != '\\') {
            text += json[i];
        } else if (json[++i] == 'u') {
            text += "\\u" + Strings::ToUpper(json.substr(i + 1, 4));
            // Stops on the last hex digit; the loop's own step then moves past it.
            i += 4;
        } else {
            text += json.substr(i - 1, 2);
        }
    }
    return text;
}

}  // namespace

template <class Record>
std::string ToRecordText(const Record& record) {
    Json json = Json::object();
    Record fields = record;
    VisitFields(fields, [&](const char* name, const auto& value) { WriteField(json, name, value); });
    // Invalid UTF-8 becomes a replacement character here instead of throwing.
    return InRecordDialect(json.dump(-1, ' ', /*ensure_ascii=*/true, Json::error_handler_t::replace));
}

// Broken JSON, a top value that is no object and a value of the wrong kind all throw Json
// exceptions, which the function's own handler turns into an empty result.
template <class Record>
std::optional<Record> FromRecordText(std::string_view text) try {
    Json json = Json::parse(text);
    Record record;
    VisitFields(record, [&](const char* name, auto& value) { ReadField(json, name, value); });
    return record;
} catch (const Json::exception&) {
    return std::nullopt;
}

// The templates are defined only in this file, so a new record type needs its VisitFields and both
// instantiations here.
template std::string ToRecordText(const PackageRecord&);
template std::string ToRecordText(const LevelRecord&);
template std::string ToRecordText(const SaveData&);
template std::optional<PackageRecord> FromRecordText(std::string_view);
template std::optional<LevelRecord> FromRecordText(std::string_view);
template std::optional<SaveData> FromRecordText(std::string_view);

}  // namespace Data
