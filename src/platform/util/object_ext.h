#pragma once

#include <concepts>
#include <optional>
#include <string_view>
#include <tuple>

// Access to members by name, for a type that lists them:
//
//     static auto Members() { return std::tuple(Property("score", &Result::score), Field("seed", &Result::seed)); }
namespace Kestrova::ObjectExt {

template <class Object, class Value>
struct Member {
    std::string_view name;
    Value Object::*pointer;
    bool isProperty;
};

// Part of the type's public face.
template <class Object, class Value>
Member<Object, Value> Property(std::string_view name, Value Object::*pointer) {
    return {name, pointer, true};
}

template <class Object, class Value>
Member<Object, Value> Field(std::string_view name, Value Object::*pointer) {
    return {name, pointer, false};
}

// Calls `visit(member, value)` for each.
template <class Object, class Visit>
void ForEachMember(Object& src, Visit visit) {
    std::apply([&](const auto&... member) { (visit(member, src.*member.pointer), ...); }, Object::Members());
}

// Null when there is no member of that name, kind and type.
template <class T, class Object>
T* FindMember(Object& src, std::string_view name, bool isProperty) {
    T* found = nullptr;
    ForEachMember(src, [&](const auto& member, auto& value) {
        if constexpr (std::same_as<decltype(&value), T*>)
            if (member.name == name && member.isProperty == isProperty) found = &value;
    });
    return found;
}

template <class Object>
bool HasProperty(const Object& src, std::string_view propName) {
    bool has = false;
    ForEachMember(src, [&](const auto& member, const auto&) { has |= member.isProperty && member.name == propName; });
    return has;
}

template <class T, class Object>
std::optional<T> GetPropValue(const Object& src, std::string_view propName) {
    const T* value = FindMember<const T>(src, propName, true);
    return value ? std::optional(*value) : std::nullopt;
}

// The setters tell whether there was such a member.
template <class T, class Object>
bool SetPropValue(Object& src, std::string_view propName, T val) {
    T* value = FindMember<T>(src, propName, true);
    if (value) *value = std::move(val);
    return value;
}

template <class T, class Object>
bool SetFieldValue(Object& src, std::string_view propName, T val) {
    T* value = FindMember<T>(src, propName, false);
    if (value) *value = std::move(val);
    return value;
}

}  // namespace Kestrova::ObjectExt
