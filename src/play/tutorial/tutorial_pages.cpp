/*
 * Holds the texts of the tutorial pages as one constant table, which WordSearchTutorialPages hands
 * out as a view. The scripts choose a page by the number at the start of its row. Several texts
 * name the word to swipe, so a word changed in a lesson has to be changed here too, and the other
 * way round.
 */
#include "play/tutorial/tutorial_view.h"

namespace {

// A page's number is not its position: there is no 11, so page 12 stands at index 11, and a page
// has to be searched for by its number. Pages 0 and 15 differ in their word alone, TIGER or PARTY,
// to suit the two sets of basic words.
constexpr TutorialPageText kPages[] = {
    {0, "icon_hand", "Welcome!", "Swipe across the letters\nto find <b>TIGER</b>."},
    {1, "icon_hand", "Nicely done!", "Words run in any direction,\neven diagonally. Try this one!"},
    {2, "icon_crown", "You're a natural!", "Find every word on the list\nto clear the level."},
    {3, "icon_star", "A hidden word!", "Find the other words\nto uncover its letters."},
    {4, "icon_hand", "Let's take a peek", "Find <b>KALE</b>. It shares a letter\nwith the hidden word."},
    {5, "icon_star", "A letter appeared!", "Keep finding words, or guess it\nand swipe it right away."},
    {6, "icon_hand", "Can you guess it?", "The hidden word is <b>EGG</b>.\nSwipe it on the board!"},
    {7, "icon_book", "Your word book", "It collects your hidden words.\nTap it for a reward!"},
    {8, "icon_hint", "Need a hand?", "Tap the <b>light bulb</b> to see\nwhere a word begins."},
    {9, "icon_star", "Star letters", "No other word uncovers a star.\nThose are yours to guess!"},
    {10, "icon_jar", "Bonus Challenge!", "Find the hidden words. Every\n<b>star</b> drops a coin in your jar."},
    {12, "icon_crown", "Feeling brave?", "Words are longer here.\nStart with <b>AVOCADO</b>."},
    {13, "icon_hand", "Pick a letter", "Tap it to light up\nall the letters like it."},
    {14, "icon_hint", "There they are!", "Your word may start\nat one of these."},
    {15, "icon_hand", "Welcome!", "Swipe across the letters\nto find <b>PARTY</b>."},
    {16, "icon_hand", "Let's take a peek", "Find <b>PLATE</b>. It shares letters\nwith the hidden word."},
    {17, "icon_hand", "Can you guess it?", "The hidden word is <b>TASTE</b>.\nSwipe it on the board!"},
    {18, "icon_star", "A hidden word!", "Find the other words\nto uncover its letters."},
    {19, "icon_book", "Letters appeared!", "Guess the word and swipe it\nto add it to your <b>word book</b>."},
};

}  // namespace

// The view stays valid for the whole run, as the table has static storage.
std::span<const TutorialPageText> WordSearchTutorialPages() { return kPages; }
