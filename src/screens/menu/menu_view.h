// The parts that the menu screens' views share.
#pragma once

#include "screens/menu/list_screen_handler.h"
#include "style/kit.h"

// The top bar with the handler's coin counter.
style::TopBar AddMenuTopBar(MenuScreenHandler& handler, style::TopBarSpec recipe);
// Named "book", with the handler's notice.
style::Button& AddBookButton(MenuScreenHandler& handler, SceneObject& parent, Place at, float diameter);

struct ListHeader {
    Label& title;
    // An empty object at the right end of the row of tools under the top bar.
    SceneObject& toolsEnd;
};
// The top bar, and under it the book and the short cut to the calendar.
ListHeader AddListHeader(ListScreenHandler& handler, std::string title);
// A vertical list from under that header down to the banner, whatever the window's shape.
ScrollArea& AddMenuList(SceneObject& parent);
