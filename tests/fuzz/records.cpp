// The progress records in the preference store: any text reads as a record or as nothing, and a stored record reads
// back as itself.

#include "data/levels/records.h"
#include "fuzz/fuzz_target.h"

namespace {

template <class Record>
void ReadsBack(std::string_view text) {
    const std::optional<Record> record = Data::FromRecordText<Record>(text);
    if (!record) return;
    // An empty text is left out and reads back at its default, so the stored text settles at the second write.
    const std::optional<Record> written = Data::FromRecordText<Record>(Data::ToRecordText(*record));
    fuzz::Check(written.has_value(), "A stored record can be read");
    const std::string stored = Data::ToRecordText(*written);
    const std::optional<Record> again = Data::FromRecordText<Record>(stored);
    fuzz::Check(again.has_value(), "A stored record can be read");
    fuzz::Check(Data::ToRecordText(*again) == stored, "A stored record reads back as itself");
}

}  // namespace

std::vector<std::string> fuzz::Seeds() {
    Data::LevelRecord level;
    level.isClear = true;
    level.extraWords.emplace().Add("TEA", true);
    level.markedKeywords = {{"CAT", "DOG"}};
    level.hiddenWords.emplace().Add("CODE");
    level.board = "CATSDOGX";
    level.keywords = {{{"CAT", {0, 0, GameUtility::DIRECTION::E}}}};
    level.category = 4;

    Data::SaveData save;
    save.recentPlayPackIdx = 2;
    save.clearGroups.emplace().Add("Meadow");
    save.hiddenWordsBook = {{"ONE", "TWO"}, {}};
    save.isClearHWBonusByBook = {{true, false}};
    save.isBonusDoneOddMonth = {{false, true}};
    save.themeIndex = 1;

    return {Data::ToRecordText(level), Data::ToRecordText(save),
            Data::ToRecordText(Data::PackageRecord{.isClear = true, .isAllowFreeTrial = true}),
            R"({"isClear":true,"extraWords":{"A":null},"markedKeywords":["X",null,3]})"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    ReadsBack<Data::PackageRecord>(text);
    ReadsBack<Data::LevelRecord>(text);
    ReadsBack<Data::SaveData>(text);
    return 0;
}
