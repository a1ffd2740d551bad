/*
 * Turns the plans of one data set into its finished data. MakeDataSet goes through the groups once
 * for each mode and gives each package a PackageMaker of its own, which makes the levels in the
 * order of the plan. Hand-laid levels go through FinishLayout, the others through MakeLevel with a
 * recipe that names the words already taken in the package. Level keys come from the data set, the
 * package name and the place in the list, and they also seed the levels, so moving or inserting a
 * level changes those after it.
 */
#include "levels/making/data_set_maker.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/strings.h"
#include "levels/making/level_maker.h"
#include "levels/rules/board.h"
#include "levels/rules/validator.h"

namespace levels {
namespace {

using GameUtility::MODE;
using Kind = LevelPlan::Kind;

constexpr std::string_view kAuthor = "glyphwood";

// Players' progress is stored under these keys: "MASTER.old_oak", and "MASTER.old_oak.1" for its first level.
std::string KeyOf(const std::string& dataSet, const std::string& name) {
    // Only the name is lowered, not the data set. Renaming a package changes its key and so cuts
    // players off from their stored progress.
    return dataSet + '.' + Strings::Replace(Strings::ToLower(name), " ", "_");
}

// A bonus level pays for letters that only one hidden word has, so it has few words, and many of them hidden.
Step BonusStepOf(Step step) {
    // A step of size 10 becomes a board of 8 with 7 words, 3 of them hidden; a step of size 6
    // gives 5 words with 2 hidden.
    step.size = std::min(step.size, 8);
    step.words = {step.size - 1, step.size - 1};
    step.hidden = step.size == 6 ? Range{2, 2} : Range{3, 3};
    return step;
}

// Makes one package and is used once: Make fills `package` and `taken`, and a second call would
// add the levels again. The plans, content and lexicon are held by reference and must outlive it.
class PackageMaker {
public:
    PackageMaker(const PackagePlan& plan, const GroupPlan& group, const Content& content, const Lexicon& lexicon)
        : plan(plan), group(group), content(content), lexicon(lexicon) {}

    Data::Package Make(const std::string& dataSet) {
        package.key = KeyOf(dataSet, plan.name);
        package.name = package.display = plan.name;
        package.group = group.name;
        package.reward = plan.reward;
        package.isHard = group.mode == MODE::HARD_MODE;
        package.isHidden = plan.isHidden;

        // Words laid by hand cannot give way, so they are taken from the start.
        for (const LevelPlan& level : plan.levels)
            if (level.kind == Kind::HandLaid) TakeWordsOf(content.layouts.at(level.name));
        // The position counts all levels of the plan, bonus and hand-laid ones too, whereas keys
        // are numbered separately for levels and bonuses.
        for (int position = 0; const LevelPlan& level : plan.levels) Add(level, position++);
        return package;
    }

private:
    void Add(const LevelPlan& levelPlan, int position) {
        const bool isBonus = levelPlan.kind == Kind::Bonus;
        auto& list = isBonus ? package.bonuses : package.levels;
        // Read before the level is added, so numbers start at 1: "MASTER.old_oak.1" for a level,
        // "MASTER.old_oak.bonus1" for a bonus.
        const std::string key = fmt::format("{}.{}{}", package.key, isBonus ? "bonus" : "", list.size() + 1);

        Data::Level level = levelPlan.kind == Kind::HandLaid
                                ? FinishLayout(content.layouts.at(levelPlan.name), key, lexicon)
                                : MakeLevel(RecipeOf(levelPlan, key, position), lexicon);
        level.author = kAuthor;
        if (group.mode == MODE::PRO_MODE) level.vocaKeys = VocaKeysOf(level, lexicon);
        // Must happen before the next level is made, whose recipe leaves these words out.
        TakeWordsOf(level);
        // Holds how many ordinary levels come before the bonus: 3 for one planned right after the
        // third level.
        if (isBonus) package.bonusInsertIndex.push_back(package.levels.size());
        list.push_back(std::move(level));
    }

    Recipe RecipeOf(const LevelPlan& levelPlan, const std::string& key, int position) const {
        const bool isBonus = levelPlan.kind == Kind::Bonus;
        const Step step = isBonus ? BonusStepOf(plan.step) : plan.step;
        // Spreads the range of word counts evenly over the package. With 5 to 7 words and 9
        // levels, positions 0 to 2 get 5 words, 3 to 5 get 6, and 6 to 8 get 7. The position is
        // below the number of levels, so the count never passes the last. A bonus has a range of
        // one value and does not climb.
        const int climb = (step.words.last - step.words.first + 1) * position / std::ssize(plan.levels);
        const MODE mode = isBonus ? MODE::BONUS_CHALLENGE : group.mode;
        return {key, mode, content.themes.at(levelPlan.name), step, step.words.first + climb, taken};
    }

    void TakeWordsOf(const Data::Level& level) {
        for (const Data::Keyword& word : AllWords(level)) taken.insert(word.text);
    }

    const PackagePlan& plan;
    const GroupPlan& group;
    const Content& content;
    const Lexicon& lexicon;
    Data::Package package;
    std::set<std::string> taken;
};

// They only hold the player's progress: their boards are generated on the device.
std::vector<Data::Level> MakeDailyMissions(const std::string& keyPrefix) {
    std::vector<Data::Level> missions(kDailyMissionCount);
    for (int number = 1; Data::Level & level : missions) {
        level.key = fmt::format("{}.{}", keyPrefix, number++);
        level.author = kAuthor;
    }
    return missions;
}

}  // namespace

Data::Root MakeDataSet(const std::string& name, const Content& content, const Lexicon& lexicon) {
    Data::Root root;
    root.gameData.key = KeyOf(name, "game data");

    // Appends the groups of one mode in the order of the content. Names and clear titles are
    // pushed together, so the same index in both means the same group.
    const auto addGroups = [&](MODE mode, std::vector<Data::Package>& packages, Data::GroupInfo& info) {
        for (const GroupPlan& group : content.dataSets.at(name)) {
            if (group.mode != mode) continue;
            info.names.push_back(group.name);
            info.clearTitles.push_back(group.clearTitle);
            // A new maker for each package starts with no words taken, so a word may come back in
            // another package.
            for (const PackagePlan& plan : group.packages)
                packages.push_back(PackageMaker(plan, group, content, lexicon).Make(name));
        }
    };
    addGroups(MODE::DEFAULT, root.packages, root.groupInfo);
    addGroups(MODE::HARD_MODE, root.hardPackages, root.hardGroupInfo);
    addGroups(MODE::PRO_MODE, root.proPackages, root.proGroupInfo);

    root.oddMonthDailyMissions = MakeDailyMissions(KeyOf(name, "daily odd"));
    root.evenMonthDailyMissions = MakeDailyMissions(KeyOf(name, "daily even"));
    root.categories = content.dailyCategories;
    // The categories are shared by the data sets, so each copy gets keys of its own: "Trees"
    // becomes "MASTER.category_trees".
    for (Data::Category& category : root.categories) category.key = KeyOf(name, "category " + category.name);
    return root;
}

}  // namespace levels
