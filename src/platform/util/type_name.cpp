#include "platform/util/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/base/strings.h"

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return Strings::Replace(Strings::Replace(name ? name.get() : type.name(), "(anonymous namespace)::", ""),
                            "::", ".");
}
