// The parts of a package screen's view, for every kind of package.
#pragma once

#include "screens/menu/menu_view.h"
#include "screens/packages/package_list_handler.h"

// The scenery, the header, a pager without pages and the ceremonies.
ListHeader BuildPackageList(PackageListHandler& handler, std::string title);

template <std::derived_from<IPackagePage> Page>
Page& AddPackagePage(PackageListHandler& handler) {
    SceneObject& root = handler.scrollPage->AddCustomPage();
    Page& page = root.Add<Page>();
    page.scrollArea = AddMenuList(root);
    page.scrollArea->scrolled.Subscribe(page, [&page] { page.ShowRowsInView(); });
    handler.packagePages.emplace_back(page);
    return page;
}

// For the pool's templates: these furnish the widget's object.
void BuildGroupWidget(GroupWidget& widget, std::string packageTemplate);
void BuildPackageWidget(PackageWidget& widget);
