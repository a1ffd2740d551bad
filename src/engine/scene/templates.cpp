#include "engine/scene/templates.h"

#include <map>

#include "engine/base/strings.h"

namespace {

std::map<std::string, Template> registered;

}  // namespace

SceneObject& Template::Instantiate(SceneObject* parent) const {
    const Building building;
    SceneObject& object = parent ? parent->AddChild(name) : SceneObject::Create(name);
    CallIfSet(build, object);
    return object;
}

void Templates::Register(std::string path, std::function<void(SceneObject&)> build) {
    registered[Strings::ToLower(path)] = {path.substr(path.rfind('/') + 1), std::move(build)};
}

const Template* Templates::Find(std::string_view path) {
    const auto found = registered.find(Strings::ToLower(path));
    return found == registered.end() ? nullptr : &found->second;
}
