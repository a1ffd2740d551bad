/*
 * Passes page events to an IScrollPageManually listener, if one is found, and empties the page
 * list together with the page count.
 */
#include "ui/paging/ui_scroll_page_manually.h"

void UIScrollPageManually::Clear() {
    designPages.clear();
    SetPageCount(0);
}

void UIScrollPageManually::OnPageShown(SceneObject& page, int index) {
    if (auto* listener = FindListener<IScrollPageManually>()) listener->OnUpdatePage(*this, page, index);
}

void UIScrollPageManually::OnPageChanged(SceneObject& page, int index) {
    if (auto* listener = FindListener<IScrollPageManually>()) listener->OnChangedPage(*this, page, index);
}
