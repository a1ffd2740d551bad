/*
 * Turns the sheets of a content folder into one Content value whose references are already
 * resolved. ReadContent goes first through themes and layouts, then the curve, then the data sets,
 * because a package looks up its step and its levels in what was read before it. The small readers
 * each take an Entry and either return a filled value or throw through Entry::Fail, so a caller
 * gets whole content or none.
 */
#include "levels/reading/content.h"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/base/strings.h"
#include "levels/reading/sheet.h"

namespace levels {
namespace {

namespace fs = std::filesystem;
using GameUtility::CATEGORY;
using GameUtility::DIRECTION;
using GameUtility::MODE;
using Curve = std::map<std::string, Step>;

// directory_iterator gives files in no fixed order. The sorted set makes the reading order the
// same on each run, and with it which of two equal definitions gets reported.
std::set<fs::path> SheetsIn(const fs::path& folder) {
    std::set<fs::path> files;
    for (const fs::path& file : fs::directory_iterator(folder))
        if (file.extension() == ".txt") files.insert(file);
    return files;
}

// emplace leaves an existing value alone and returns false, so a repeated name fails instead of
// replacing the first. Theme files share one table, so this also holds across files.
template <class Value>
void Define(std::map<std::string, Value>& table, const Entry& entry, Value value) {
    if (!table.emplace(entry.name, std::move(value)).second) entry.Fail(entry.name + " is defined twice");
}

// Relies on the enum's values running from 0 to count - 1 without gaps. The match is exact, upper
// and lower case included.
template <class Enum>
Enum MemberNamed(const Entry& entry, const std::string& name, int count) {
    for (int i = 0; i < count; ++i)
        if (GameUtility::NameOf(Enum(i)) == name) return Enum(i);
    entry.Fail("unknown name " + name);
}

CATEGORY CategoryOf(const Entry& entry) {
    return MemberNamed<CATEGORY>(entry, entry.Field(1), GameUtility::kCategoryCount);
}

// Items are split at blanks, so a word of two parts is written with an underscore: "ice_cream"
// becomes "ICE CREAM".
std::string WordOf(std::string_view item) { return Strings::ToUpper(Strings::Replace(item, "_", " ")); }

std::vector<std::string> WordsOf(const Entry& entry) {
    std::vector<std::string> words;
    for (const std::string& item : entry.items) words.push_back(WordOf(item));
    return words;
}

// Items come in threes: word, cell, direction. "?cat" with "1,2" is the hidden word CAT that
// starts in column 1 of row 2, both counted from 0.
Data::Level ReadLayout(const Entry& entry) {
    Data::Level level;
    level.description = entry.Field(0);
    level.category = static_cast<int>(CategoryOf(entry));
    level.size = entry.Number(2);
    // Must come before the loop, which reads items i + 1 and i + 2 without looking at the end.
    if (entry.items.size() % 3 != 0) entry.Fail("each word needs a cell and a direction");
    for (size_t i = 0; i < entry.items.size(); i += 3) {
        const bool isHidden = entry.items[i].starts_with('?');
        const std::vector<int> cell = entry.Numbers(entry.items[i + 1], ',', 2);
        const auto direction = MemberNamed<DIRECTION>(entry, entry.items[i + 2], GameUtility::kDirectionCount);
        // isHidden counts as 0 or 1 here, so substr drops the "?" and nothing else.
        const Data::Keyword word{WordOf(entry.items[i].substr(isHidden)), {cell[0], cell[1], direction}};
        for (const Point at : word.Cells())
            if (std::min(at.x, at.y) < 0 || std::max(at.x, at.y) >= level.size)
                entry.Fail(word.text + " leaves the board");
        (isHidden ? level.hiddenWords : level.keywords).push_back(word);
    }
    return level;
}

Step ReadStep(const Entry& entry) {
    const auto rangeAt = [&](size_t field) {
        const std::vector<int> ends = entry.Numbers(entry.Field(field), '-', 2);
        return Range{ends[0], ends[1]};
    };
    // The values follow the order of Step's members. The directions stay empty here, since field 3
    // holds several numbers and is copied in below.
    Step step{entry.Number(0), rangeAt(1), rangeAt(2), {}, entry.Number(4), entry.Number(5)};
    // Numbers insists on as many values as the array has places, so the copy fills it exactly and
    // cannot run over.
    std::ranges::copy(entry.Numbers(entry.Field(3), ' ', step.directions.size()), step.directions.begin());
    // Numbers refuses negatives, so a maximum of 0 means that all the shares are 0.
    if (std::ranges::max(step.directions) == 0) entry.Fail("no direction has a share");
    return step;
}

// The first character picks the kind: "@name" is a layout, "+name" a bonus level on a theme, a
// plain name a themed level. The sign is cut off before the lookup.
LevelPlan ReadLevel(const Entry& entry, const std::string& item, const Content& content) {
    using enum LevelPlan::Kind;
    const auto kind = item.starts_with('@') ? HandLaid : item.starts_with('+') ? Bonus : Themed;
    const std::string name = item.substr(kind == Themed ? 0 : 1);
    if (kind == HandLaid ? !content.layouts.contains(name) : !content.themes.contains(name))
        entry.Fail("no theme or layout is called " + item);
    return {kind, name};
}

PackagePlan ReadPackage(const Entry& entry, const Curve& curve, const Content& content) {
    const auto step = curve.find(entry.Field(2));
    if (step == curve.end()) entry.Fail("the curve has no step " + entry.Field(2));
    // The step is copied into the package, so the plan does not depend on the curve, which ends
    // with ReadContent.
    PackagePlan package{entry.Field(0), entry.Number(1), entry.name == "hidden package", step->second};
    for (const std::string& item : entry.items) package.levels.push_back(ReadLevel(entry, item, content));
    return package;
}

std::optional<MODE> ModeOfGroup(const Entry& entry) {
    if (entry.name == "normal") return MODE::DEFAULT;
    if (entry.name == "hard") return MODE::HARD_MODE;
    if (entry.name == "pro") return MODE::PRO_MODE;
    return std::nullopt;
}

// A package belongs to the nearest group heading above it, so the order of entries in the sheet
// matters.
std::vector<GroupPlan> ReadDataSet(const fs::path& file, const Curve& curve, const Content& content) {
    std::vector<GroupPlan> groups;
    for (const Entry& entry : ReadSheet(file)) {
        if (const auto mode = ModeOfGroup(entry))
            groups.push_back({*mode, entry.Field(0), entry.Field(1)});
        else if (!groups.empty() && (entry.name == "package" || entry.name == "hidden package"))
            groups.back().packages.push_back(ReadPackage(entry, curve, content));
        else
            entry.Fail("expected a group, or a package after one");
    }
    return groups;
}

}  // namespace

Content ReadContent(const fs::path& folder) {
    Content content;
    for (const fs::path& file : SheetsIn(folder / "themes"))
        for (const Entry& entry : ReadSheet(file))
            Define(content.themes, entry, Theme{entry.Field(0), CategoryOf(entry), WordsOf(entry)});
    for (const Entry& entry : ReadSheet(folder / "layouts.txt")) Define(content.layouts, entry, ReadLayout(entry));

    Curve curve;
    for (const Entry& entry : ReadSheet(folder / "curve.txt")) Define(curve, entry, ReadStep(entry));
    // The file's stem becomes the key: "sets/main.txt" is stored under "main".
    for (const fs::path& file : SheetsIn(folder / "sets"))
        content.dataSets[file.stem()] = ReadDataSet(file, curve, content);

    for (const Entry& entry : ReadSheet(folder / "daily_categories.txt"))
        content.dailyCategories.push_back({.name = entry.name, .keywords = WordsOf(entry)});
    // Headings only divide this sheet; their names are not kept.
    for (const Entry& entry : ReadSheet(folder / "forbidden_words.txt"))
        std::ranges::copy(WordsOf(entry), std::back_inserter(content.forbiddenWords));
    return content;
}

}  // namespace levels
