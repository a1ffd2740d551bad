#include "platform/util/singleton.h"

#include <fmt/format.h>

#include "engine/base/console.h"
#include "platform/util/type_name.h"

SceneObject& SingletonComponentBase::CreateTemporaryHost(const std::type_info& type) {
    Console::Warning(fmt::format("No instance of {0}, a temporary one is created.", TypeName(type)));
    return SceneObject::Create(fmt::format("Temp Instance of {0}", TypeName(type)));
}

void SingletonComponentBase::ReportFailedCreation(const std::type_info& type) {
    Console::Error(fmt::format("Problem during the creation of {0}", TypeName(type)));
}

void SingletonComponentBase::DestroyAsDuplicate() {
    Console::Error(
        fmt::format("Another instance of {0} already exists; this one is destroyed.", TypeName(typeid(*this))));
    DestroyComponent();
}

void SingletonComponentBase::InitOnce() {
    if (!std::exchange(isInitialized, true)) Init();
}
