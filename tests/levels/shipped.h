#pragma once

#include "data/levels/data_builder.h"
#include "engine/io/resources.h"
#include "levels/reading/content.h"
#include "levels/reading/lexicon.h"

// The content as it is written, and the data sets as the build left them for the game.
struct Shipped {
    static Data::Root DataSet(std::string_view name) {
        return DataBuilder::Read(Resources::Require(DataBuilder::ResourceName(name)));
    }

    levels::Content content = levels::ReadContent(CONTENT_DIR);
    levels::Lexicon lexicon{SCOWL_DIR, content.forbiddenWords};
};
