/*
 * Works out which word milestones of a book are due or paid, and which books get a tab. The paid
 * flags and the words are both read from the save data, and nothing is cached. MarkPaid changes a
 * flag in memory; writing the save is left to the caller.
 */
#include "screens/popups/book/book_rules.h"

#include "platform/diagnostics/debugger.h"

namespace BookRules {
namespace {

std::vector<bool>* PaidFlagsOf(Data::SaveData& save, int book) {
    // Gives every book its flags.
    save.CurrentIsClearHiddenWordsBonus();
    auto& byBook = *save.isClearHWBonusByBook;
    return Debugger::Assert(book >= 0 && book < std::ssize(byBook), "Wrongg Word List Page Index") ? &byBook[book]
                                                                                                   : nullptr;
}

}  // namespace

// The result is a view into the save data, valid only while the book's words stay where they are.
// A book that does not exist gives an empty view.
std::span<const std::string> WordsOf(const Data::SaveData& save, int book) {
    const bool exists = save.hiddenWordsBook && book >= 0 && book < std::ssize(*save.hiddenWordsBook);
    if (!Debugger::Assert(exists, "Wrong Word List Page Index")) return {};
    return (*save.hiddenWordsBook)[book];
}

Milestones MilestonesOf(Data::SaveData& save, int book) {
    // Entries keep this zero value where no branch applies: the milestone is unpaid and the words
    // are still too few. For a wrong book the loop does not run, so all of them keep it.
    Milestones milestones{};
    const std::vector<bool>* paid = PaidFlagsOf(save, book);
    const int count = WordsOf(save, book).size();
    for (size_t i = 0; paid && i < milestones.size(); ++i) {
        if (!IsBookMilestone(bonusPoints[i], book))
            milestones[i] = Milestone::NotInThisBook;
        else if ((*paid)[i])
            milestones[i] = Milestone::Paid;
        else if (count >= bonusPoints[i])
            milestones[i] = Milestone::Due;
    }
    return milestones;
}

void MarkPaid(Data::SaveData& save, int book, size_t milestone) {
    std::vector<bool>* paid = PaidFlagsOf(save, book);
    if (paid && Debugger::Assert(milestone < paid->size(), "No such milestone")) (*paid)[milestone] = true;
}

// The earlier tab is the oldest book with a milestone due, or else the one just before the
// current. With current 3 and only book 1 due, the result is {1, 3}; with none due, {2, 3}.
std::vector<int> TabbedBooks(Data::SaveData& save) {
    const int current = save.CurrentBookIndex();
    if (current == 0) return {current};
    int earlier = 0;
    while (earlier < current - 1 && std::ranges::count(MilestonesOf(save, earlier), Milestone::Due) == 0) ++earlier;
    return {earlier, current};
}

}  // namespace BookRules
