#pragma once

#include "engine/io/resources.h"
#include "modules/json/json_resource.h"
#include "modules/utility/colored_debug.h"
#include "platform/json/simple_json_converter.h"

// Objects that are read from JSON resources through their from_json.
namespace Utility {

template <class T>
class JsonTextAssetLoader {
public:
    JsonTextAssetLoader(std::string path, T defaultInstance)
        : path(std::move(path)), defaultInstance(std::move(defaultInstance)) {}

    // False, giving the default, when the resource is missing or unreadable.
    bool TryLoad(T& instance) const {
        instance = defaultInstance;
        const auto text = Resources::Read(path);
        try {
            if (text) instance = SimpleJsonConverter::Deserialize<T>(*text);
            return text.has_value();
        } catch (const std::exception&) {
            ColoredDebug::Log("Json 전환에 실패했습니다. " + *text, DebugColor::Red);
            return false;
        }
    }

    // A running game cannot write its resources, and only says so.
    void Save(const T&) const {
        ColoredDebug::Log("에디터에서만 동작하는 기능입니다. 확인해 주세요.", DebugColor::Red);
    }

private:
    std::string path;
    T defaultInstance;
};

// Base of a class whose one instance is a resource: `class Tuning : public SingletonScriptableBase<Tuning>`.
template <class TThis>
class SingletonScriptableBase {
public:
    virtual ~SingletonScriptableBase() = default;

    // Null while the resource is missing or unreadable; every call then tries again.
    static TThis* Instance() { return instance ? instance.get() : Load(); }

    // Replaces the instance.
    static TThis* Load() {
        auto loaded = std::make_unique<TThis>();
        SingletonScriptableBase& base = *loaded;
        const auto read = [&](const nlohmann::ordered_json& json) { json.get_to(*loaded); };
        instance = ReadJsonResource(base.GetPathUnderResourcesFolder(), read) ? std::move(loaded) : nullptr;
        if (instance) base.OnInitialize();
        return instance.get();
    }

protected:
    virtual void OnInitialize() {}
    virtual std::string GetPathUnderResourcesFolder() const = 0;

private:
    static inline std::unique_ptr<TThis> instance;
};

}  // namespace Utility
