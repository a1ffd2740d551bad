/*
 * Checks a finished data set, and separately the word lists behind it, collecting problems rather
 * than stopping at the first. DataSetCheck walks the root once, and its sets of keys, groups and
 * word sets last for the whole walk, so that clashes between modes show up too; the words of a
 * package are gathered afresh for each one. Checks that need just one package or list return their
 * own Problems, which the caller files under a key or name.
 */
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/base/strings.h"
#include "levels/rules/board.h"
#include "levels/rules/validator.h"

namespace levels {
namespace {

using GameUtility::MODE;

// Inclusive: a name of ten characters passes.
constexpr size_t kMaxPackageName = 10;

// Walks a data set, remembering what must be unique in it.
class DataSetCheck {
public:
    // Keeps a reference, so the lexicon must outlive the check. One object serves for one Run:
    // nothing is cleared, and a second would find its keys already taken.
    explicit DataSetCheck(const Lexicon& lexicon) : lexicon(lexicon) {}

    Problems Run(const Data::Root& root) {
        ClaimKey(root.gameData.key);
        CheckPackages(root.packages, root.groupInfo, MODE::DEFAULT);
        CheckPackages(root.hardPackages, root.hardGroupInfo, MODE::HARD_MODE);
        CheckPackages(root.proPackages, root.proGroupInfo, MODE::PRO_MODE);
        // The test for empty must stand first, as front() needs an element.
        problems.Require(!root.packages.empty() && root.packages.front().group == "WORD NEWBIE",
                         "groups: the first is not WORD NEWBIE");
        CheckDailyMissions(root.oddMonthDailyMissions);
        CheckDailyMissions(root.evenMonthDailyMissions);
        CheckCategories(root.categories);
        return problems;
    }

private:
    // Root, packages, levels, daily missions and categories all draw on one set, so a level may
    // not share a key with a package either. An empty key is refused before it can enter the set.
    void ClaimKey(const std::string& key) {
        problems.Require(!key.empty() && keys.insert(key).second, key + ": the key is empty or taken");
    }

    void CheckPackages(const std::vector<Data::Package>& packages, const Data::GroupInfo& groupInfo, MODE mode) {
        for (const Data::Package& package : packages) {
            ClaimKey(package.key);
            // The last package is known by its address, which works only because the loop takes
            // packages by reference.
            problems.Add(package.key, CheckPackage(package, mode, &package == &packages.back()));
            // Shared by the levels and bonuses of one package, so a bonus level may not repeat a
            // word of a normal one.
            std::set<std::string> packageWords;
            for (const Data::Level& level : package.levels) CheckLevelOf(level, mode, packageWords);
            for (const Data::Level& level : package.bonuses) CheckLevelOf(level, MODE::BONUS_CHALLENGE, packageWords);
        }
        problems.Add(fmt::format("groups of {}", GameUtility::NameOf(mode)), CheckGroups(packages, groupInfo));
    }

    static Problems CheckPackage(const Data::Package& package, MODE mode, bool isLast) {
        const int count = package.levels.size();
        Problems found;
        found.Require(!package.name.empty() && package.name == package.display &&
                          package.name.size() <= kMaxPackageName && package.name.find('_') == std::string::npos,
                      "the name must be short, without \"_\" and the one displayed");
        // The lower bound is needed because 0 and -5 also leave no remainder.
        found.Require(package.reward >= 5 && package.reward % 5 == 0, "the reward is not a multiple of 5");
        found.Require(package.isHard == (mode == MODE::HARD_MODE), "isHard is wrong");
        // Quick play stops short of the hidden package, and the menus show it as "Coming Soon".
        found.Require(package.isHidden == isLast, "the last package, and no other, must be hidden");
        // Reads as a choice between two rules: exactly one level if hidden, otherwise 5 to 15.
        found.Require(package.isHidden ? count == 1 : count >= 5 && count <= 15, fmt::format("has {} levels", count));

        found.Require(mode == MODE::DEFAULT || package.bonuses.empty(), "only normal packages have bonus levels");
        found.Require(package.bonusInsertIndex.size() == package.bonuses.size(), "each bonus level needs one place");
        // Starting from 0 and rising strictly, the places lie between 1 and count - 1. With six
        // levels, 2 and 5 pass, while 0, 6 or a second 2 fail.
        for (int previous = 0; const int index : package.bonusInsertIndex) {
            found.Require(index > previous && index < count, "bonus levels must stand apart, between other levels");
            previous = index;
        }
        return found;
    }

    // Looks at the level by itself, then at its words within the package, then at its whole word
    // set within the data set.
    void CheckLevelOf(const Data::Level& level, MODE mode, std::set<std::string>& packageWords) {
        ClaimKey(level.key);
        std::ranges::copy(CheckLevel(level, mode, lexicon), std::back_inserter(problems));
        // As a set, a word that occurs twice in one level is not reported as a repeat in the
        // package, and two levels with the same words in another order still compare equal.
        std::set<std::string> words;
        for (const Data::Keyword& word : AllWords(level)) words.insert(word.text);
        for (const std::string& word : words)
            problems.Require(packageWords.insert(word).second, level.key + ": " + word + " repeats in the package");
        // When the set of words is known already, emplace returns the earlier entry, whose value
        // names the level that had them first.
        const auto [first, isNew] = levelsByWords.emplace(words, level.key);
        problems.Require(isNew, level.key + ": has the same words as " + first->second);
    }

    // Neighbouring packages of one group fold into one name: A, A, B gives A, B. If a group
    // resumes later, as in A, B, A, its name stays in twice and the insert below catches it.
    Problems CheckGroups(const std::vector<Data::Package>& packages, const Data::GroupInfo& info) {
        std::vector<std::string> order;
        for (const Data::Package& package : packages)
            if (order.empty() || order.back() != package.group) order.push_back(package.group);
        Problems found;
        found.Require(order == info.names, "not listed in the order of their packages");
        found.Require(info.clearTitles.size() == info.names.size() && std::ranges::count(info.clearTitles, "") == 0,
                      "each needs a clear title");
        // The set outlives this call, so a hard group may not bear the name of a normal one.
        for (const std::string& name : order) found.Require(groups.insert(name).second, name + " comes twice");
        // The size test guards the index: with fewer than two packages, the unsigned size() - 2
        // would wrap round.
        found.Require(packages.size() >= 2 && packages.back().group != packages[packages.size() - 2].group,
                      "the hidden package must be alone in the last");
        return found;
    }

    void CheckDailyMissions(const std::vector<Data::Level>& missions) {
        problems.Require(missions.size() == kDailyMissionCount, "daily missions: a month needs three for 31 days");
        for (const Data::Level& level : missions) {
            ClaimKey(level.key);
            problems.Require(level.board.empty(), level.key + ": its board is the device's to generate");
        }
    }

    void CheckCategories(const std::vector<Data::Category>& categories) {
        problems.Require(categories.size() == GameUtility::kCategoryCount, "categories: some are missing");
        for (int index = 0; const Data::Category& category : categories) {
            ClaimKey(category.key);
            // Position decides: the category at index i must bear the name of enum value i.
            problems.Require(category.name == GameUtility::NameOf(GameUtility::CATEGORY(index++)),
                             category.key + ": out of order");
            problems.Add(category.key, CheckDailyWords(category.keywords));
        }
    }

    // Any of them may meet on a board, which is six letters wide.
    static Problems CheckDailyWords(const std::vector<std::string>& words) {
        Problems found;
        found.Require(words.size() >= 30, "fewer than 30 words");
        for (auto word = words.begin(); word != words.end(); ++word) {
            found.Require(IsCapitals(*word) && word->size() >= 3 && word->size() <= 6,
                          *word + " is not 3 to 6 capitals");
            // Stopping at `word` compares each pair once and no word with itself, so 30 words make
            // 435 comparisons.
            for (auto other = words.begin(); other != word; ++other)
                if (Overlap(*word, *other)) found.push_back(*other + " and " + *word + " read alike");
        }
        return found;
    }

    const Lexicon& lexicon;
    Problems problems;
    std::set<std::string> keys;
    std::set<std::string> groups;
    // From a level's set of words to the key of the first level that had it.
    std::map<std::set<std::string>, std::string> levelsByWords;
};

}  // namespace

Problems CheckDataSet(const Data::Root& root, const Lexicon& lexicon) { return DataSetCheck(lexicon).Run(root); }

// Holds each theme and daily category to the same rules. Both kinds of list come from ReadContent
// already in upper case, the form the spellings have too.
Problems CheckWordLists(const Content& content, const WordList::Words& spellings) {
    const std::set<std::string> forbidden(content.forbiddenWords.begin(), content.forbiddenWords.end());
    Problems problems;
    const auto check = [&](const std::string& name, const std::vector<std::string>& words) {
        Problems found;
        found.Require(words.size() >= 20, "fewer than 20 words");
        // Repeats are judged on the whole entry, so ICE and ICE CREAM may stand in one list.
        for (std::set<std::string> seen; const std::string& word : words) {
            found.Require(seen.insert(word).second, word + " is listed twice");
            // The spellings hold single words, so ICE CREAM is looked up as ICE and CREAM. The
            // forbidden test also compares whole parts, not stretches of letters within them.
            for (const std::string& part : Strings::Split(word, ' ')) {
                found.Require(spellings.contains(part), part + " is not in the dictionary");
                found.Require(!forbidden.contains(part), part + " is forbidden");
            }
        }
        problems.Add(name, found);
    };
    for (const auto& [name, theme] : content.themes) check(name, theme.words);
    for (const Data::Category& category : content.dailyCategories) check(category.name, category.keywords);
    return problems;
}

}  // namespace levels
