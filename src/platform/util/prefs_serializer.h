#pragma once

#include <nlohmann/json.hpp>

#include "engine/io/prefs.h"
#include "platform/diagnostics/debugger.h"
#include "platform/util/encoding.h"
#include "platform/util/object_ext.h"

// Objects in the preference store in a binary form: CBOR, in Base64. A type takes part through its to_json and
// from_json. Damaged text throws nlohmann::json::exception.
namespace PrefsSerializer {

// Admits types that only list their members (see object_ext.h), which are then written field by field.
inline bool handleNonSerializable = false;

template <class T>
concept Serializable = std::is_constructible_v<nlohmann::ordered_json, T>;

template <class Object, class Visit>
void ForEachField(Object& object, Visit visit) {
    if (!handleNonSerializable) throw std::invalid_argument("PrefsSerializer: the type is not serializable");
    Kestrova::ObjectExt::ForEachMember(
        object, [&](const auto& member, auto& value) { visit(std::string(member.name), value); });
}

template <class T>
nlohmann::ordered_json ToTree(const T& object) {
    nlohmann::ordered_json tree;
    if constexpr (Serializable<T>)
        tree = object;
    else
        ForEachField(object, [&](const std::string& name, const auto& value) { tree[name] = ToTree(value); });
    return tree;
}

template <class T>
void FromTree(const nlohmann::ordered_json& tree, T& object) {
    if constexpr (Serializable<T>)
        tree.get_to(object);
    else
        ForEachField(object, [&](const std::string& name, auto& value) { FromTree(tree.at(name), value); });
}

template <class T>
std::string Encode(const T& serializableObject) {
    std::string bytes;
    nlohmann::ordered_json::to_cbor(ToTree(serializableObject), bytes);
    return Encoding::ToBase64(bytes);
}

template <class T>
T Decode(std::string_view serialized) {
    T object{};
    FromTree(nlohmann::ordered_json::from_cbor(Encoding::FromBase64(serialized).value_or("")), object);
    return object;
}

template <class T>
void Save(std::string_view prefKey, const T& serializableObject) {
    Debugger::Assert(!ToTree(serializableObject).is_null(), "PrefsSerializer.Save SerializableObject instance is null");
    Prefs::SetString(prefKey, Encode(serializableObject));
}

template <class T>
T Load(std::string_view prefKey) {
    return Prefs::HasKey(prefKey) ? Decode<T>(Prefs::GetString(prefKey)) : T{};
}

}  // namespace PrefsSerializer
