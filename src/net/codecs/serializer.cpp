/*
 * Turns a std::any into tagged bytes and back with two recursive walkers that share one table of
 * registered types. Writer picks the tag by the type held, Reader picks the type by the tag. An
 * object passes through the table's split into a list of fields and through its join out of one,
 * so a type must be registered before a value of it is written or read. Any CodecError ends the
 * whole conversion, with no partial result.
 */
#include "net/codecs/serializer.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/util/encoding.h"
#include "platform/util/type_name.h"

namespace Serializer {
namespace {

// A value is its tag and then: a number's bytes; a text's or a list's length and content; an object's name and fields.
enum class Tag : uint8_t { Nothing, Bool, Int, Long, Float, Double, Text, List, Object };

static_assert(std::endian::native == std::endian::little, "Numbers are written as they lie in memory");

// Keeps nested lists from a stranger off the end of the stack.
constexpr int kMaxDepth = 32;

// Searched by type when writing and by name when reading, so both must be unique here.
std::vector<detail::Type> types;

class Writer {
public:
    void Value(const std::any& value, int depth = 0) {
        // The outermost value has depth 0. A number inside 32 nested lists is at depth 32 and
        // still passes; one list more throws.
        if (depth > kMaxDepth) throw CodecError("The object is nested too deeply");
        if (!value.has_value()) return Raw(Tag::Nothing);
        if (Number<bool>(value, Tag::Bool) || Number<int>(value, Tag::Int) || Number<int64_t>(value, Tag::Long) ||
            Number<float>(value, Tag::Float) || Number<double>(value, Tag::Double))
            return;

        if (const auto* text = std::any_cast<std::string>(&value)) {
            Raw(Tag::Text);
            Text(*text);
        } else if (const auto* list = std::any_cast<List>(&value)) {
            Raw(Tag::List);
            Items(*list, depth);
        } else {
            Object(value, depth);
        }
    }

    std::string bytes;

private:
    template <class T>
    void Raw(T value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    template <class T>
    bool Number(const std::any& value, Tag tag) {
        // The type must match exactly. A short or a string literal in the std::any is not
        // converted: it ends up in Object(), which throws unless that type is registered.
        if (value.type() != typeid(T)) return false;
        Raw(tag);
        Raw(std::any_cast<T>(value));
        return true;
    }

    // "ab" gives the length as 2 0 0 0 and then its two characters. Value() writes a tag before
    // it; an object's name goes without one.
    void Text(const std::string& text) {
        Raw<uint32_t>(text.size());
        bytes += text;
    }

    void Items(const List& items, int depth) {
        Raw<uint32_t>(items.size());
        for (const std::any& item : items) Value(item, depth + 1);
    }

    void Object(const std::any& object, int depth) {
        const auto type = std::ranges::find(types, std::type_index(object.type()), &detail::Type::index);
        if (type == types.end()) throw CodecError(TypeName(object.type()) + " is not registered with the serializer");
        Raw(Tag::Object);
        Text(type->name);
        Items(type->split(object), depth);
    }
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    bool IsAtEnd() const { return rest.empty(); }

    std::any Value(int depth = 0) {
        if (depth > kMaxDepth) throw CodecError("The object is nested too deeply");
        switch (Raw<Tag>()) {
            case Tag::Nothing: return {};
            // Read as a number, because input may hold a byte that is no valid bool.
            case Tag::Bool: return Raw<uint8_t>() != 0;
            case Tag::Int: return Raw<int>();
            case Tag::Long: return Raw<int64_t>();
            case Tag::Float: return Raw<float>();
            case Tag::Double: return Raw<double>();
            case Tag::Text: return Text();
            case Tag::List: return Items(depth);
            case Tag::Object: return Object(depth);
        }
        throw CodecError("The bytes are not a serialized object");
    }

private:
    std::string_view Take(size_t count) {
        if (count > rest.size()) throw CodecError("The serialized object is cut short");
        // The shortened rest is computed before the exchange, which hands back the old view to be
        // cut to count bytes.
        return std::exchange(rest, rest.substr(count)).substr(0, count);
    }

    template <class T>
    T Raw() {
        T value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    std::string Text() { return std::string(Take(Raw<uint32_t>())); }

    // Grows item by item: the count is only a claim.
    List Items(int depth) {
        List items;
        // An item takes at least its tag byte, so a count larger than the content ends in Take()'s
        // error.
        for (uint32_t left = Raw<uint32_t>(); left > 0; --left) items.push_back(Value(depth + 1));
        return items;
    }

    std::any Object(int depth) {
        const auto type = std::ranges::find(types, Text(), &detail::Type::name);
        if (type == types.end()) throw CodecError("The object's type is not registered with the serializer");
        // The fields are read before join checks their count and types, and join throws if they
        // differ.
        return type->join(Items(depth));
    }

    std::string_view rest;
};

}  // namespace

void detail::Add(Type type) {
    // Registering a name or a type again replaces the old entry, so repeated registration leaves
    // no duplicates.
    std::erase_if(types, [&](const Type& known) { return known.name == type.name || known.index == type.index; });
    types.push_back(std::move(type));
}

std::string ToBytes(const std::any& object) {
    Writer writer;
    writer.Value(object);
    // A member is not moved on return by itself, so without std::move the bytes would be copied.
    return std::move(writer.bytes);
}

std::any FromBytes(std::string_view bytes) {
    Reader reader(bytes);
    std::any object = reader.Value();
    if (!reader.IsAtEnd()) throw CodecError("More bytes follow the serialized object");
    return object;
}

std::string SerializeWithBinaryFormatter(const std::any& target) { return Encoding::ToBase64(ToBytes(target)); }

}  // namespace Serializer
