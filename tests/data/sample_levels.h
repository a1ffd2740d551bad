#pragma once

#include <fmt/format.h>

#include "data/levels/data_builder.h"
#include "data/levels/data_container.h"
#include "support/frames.h"

inline Data::Package SamplePackage(const std::string& name, const std::string& group, int levelCount = 2) {
    Data::Package package;
    package.key = package.name = package.display = name;
    package.group = group;
    for (int i = 0; i < levelCount; ++i) package.levels.emplace_back().key = fmt::format("{}-{}", name, i);
    return package;
}

// Normal packages "p0" to "p4", in the groups "A" (two) and "B"; one hard and one pro package.
inline Data::Root SampleRoot() {
    Data::Root root;
    root.gameData.key = "save";
    for (int i = 0; i < 5; ++i) root.packages.push_back(SamplePackage(fmt::format("p{}", i), i < 2 ? "A" : "B"));
    root.hardPackages.push_back(SamplePackage("h0", "H"));
    root.proPackages.push_back(SamplePackage("r0", "R"));
    return root;
}

// Loads it as the game would, from a level file.
inline Data::Root& Install(const Data::Root& root = SampleRoot()) {
    test::PutResource("Data.Root.TEST.bin", DataBuilder::Write(root));
    Root::SetPostfix("TEST");
    Root::Reload();
    return Root::Data();
}
