#pragma once

#include <optional>
#include <string>

// Links into the app store that this build belongs to.
namespace Marrowby {

// This game's page, unless another app's id is given.
void OpenStore(const std::optional<std::string>& storeParam = {}, bool reviewPage = false);
void SearchStore(const std::string& keyword);

}  // namespace Marrowby
