#pragma once

#include <any>
#include <functional>
#include <typeindex>

#include "net/codecs/crypto.h"

// Objects as tagged bytes. It knows nothing, bool, int, int64_t, float, double, std::string, List and the registered
// types, and throws CodecError for anything else: bytes from a stranger can only ever make those.
namespace Serializer {

using List = std::vector<std::any>;

std::string ToBytes(const std::any& object);
std::any FromBytes(std::string_view bytes);

namespace detail {

struct Type {
    std::string name;
    std::type_index index;
    std::function<List(const std::any&)> split;
    std::function<std::any(const List&)> join;
};

void Add(Type type);

template <class T>
constexpr bool kIsVector = false;
template <class T>
constexpr bool kIsVector<std::vector<T>> = true;

template <class T>
std::any Box(const T& value) {
    if constexpr (kIsVector<T>) {
        List items;
        for (const auto& item : value) items.push_back(Box(item));
        return items;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else {
        return value;
    }
}

template <class T>
T Unbox(const std::any& boxed) {
    if constexpr (kIsVector<T>) {
        T items;
        const List* list = std::any_cast<List>(&boxed);
        if (!list) throw CodecError("The object is not a list");
        for (const std::any& item : *list) items.push_back(Unbox<typename T::value_type>(item));
        return items;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(Unbox<int>(boxed));
    } else if constexpr (std::is_same_v<T, std::any>) {
        return boxed;
    } else {
        if (boxed.type() != typeid(T)) throw CodecError("The object is of another type");
        return std::any_cast<T>(boxed);
    }
}

}  // namespace detail

// `Serializer::Register("Move", &Move::word, &Move::cells)`. A field is of a known type, an enumeration, a vector of
// those, or std::any. Both ends register the same name and fields.
template <class T, class... Fields>
void Register(std::string name, Fields T::*... fields) {
    const auto split = [=](const std::any& object) {
        return List{detail::Box(std::any_cast<const T&>(object).*fields)...};
    };
    const auto join = [=](const List& values) {
        if (values.size() != sizeof...(fields)) throw CodecError("The object has other fields");
        T object{};
        auto value = values.begin();
        ((object.*fields = detail::Unbox<Fields>(*value++)), ...);
        return std::any(std::move(object));
    };
    detail::Add({std::move(name), typeid(T), split, join});
}

// The same bytes in Base64.
std::string SerializeWithBinaryFormatter(const std::any& target);

template <class T>
T DeserializeWithBinaryFormatter(std::string_view serializedText) {
    return detail::Unbox<T>(FromBytes(DecodeBase64(serializedText)));
}

}  // namespace Serializer
