#pragma once

#include "levels/reading/content.h"
#include "levels/reading/lexicon.h"

namespace levels {

// All the levels of one of the content's data sets. Throws ContentError.
Data::Root MakeDataSet(const std::string& name, const Content& content, const Lexicon& lexicon);

}  // namespace levels
