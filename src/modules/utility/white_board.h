#pragma once

#include <map>

#include "engine/base/strings.h"
#include "platform/util/singleton.h"
#include "platform/util/type_name.h"

namespace Utility {

// Scene objects by name, for code that has no other way to them. A destroyed object reads as null.
class WhiteBoard final : public Singleton<WhiteBoard> {
public:
    void Write(const std::string& key, Handle<SceneObject> value) { boards[key] = std::move(value); }
    void Erase(const std::string& key) { boards.erase(key); }

    SceneObject* Read(const std::string& key) const { return boards.contains(key) ? boards.at(key).Get() : nullptr; }
    template <class T>
    T* Read(const std::string& key) const {
        const SceneObject* object = Read(key);
        return object ? object->Get<T>() : nullptr;
    }

private:
    std::map<std::string, Handle<SceneObject>> boards;
};

// Puts its object on the board under its class's name. The latest takes the entry, and the end of any erases it.
template <class T>
class WhiteBoardComponent : public Component {
public:
    static std::string Name() { return Strings::Split(TypeName(typeid(T)), '.').back(); }
    static T* Instance() { return WhiteBoard::Instance().Read<T>(Name()); }

protected:
    void OnCreated() override { WhiteBoard::Instance().Write(Name(), Object()); }
    void OnDestroyed() override { WhiteBoard::Instance().Erase(Name()); }
};

}  // namespace Utility
