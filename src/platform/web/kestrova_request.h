#pragma once

#include "engine/io/http.h"

// Exchanges with the publisher's servers, which take their query as one encrypted value and answer encrypted text.
namespace Kestrova::KestrovaRequest {

// The URL ends in the value's name, such as "?data=". Gives the plain reply, or the empty text after any failure.
Task<std::string> GetAsync(std::string url, Http::Fields parameter);

}  // namespace Kestrova::KestrovaRequest

namespace KestrovaRequest = Kestrova::KestrovaRequest;
