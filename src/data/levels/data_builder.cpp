/*
 * Converts a whole level tree to and from protocol-buffers bytes. Data::Fields lists the numbered
 * fields of a type; Reader and Writer both walk that list and pick an overload by the type of the
 * value, recursing into nested messages. Write puts the size of the fields in front, and Read
 * checks it before decoding anything. Decoding errors leave Read as Malformed.
 */
#include "data/levels/data_builder.h"

#include <fmt/format.h>

#include <protozero/pbf_reader.hpp>
#include <protozero/pbf_writer.hpp>

#include "data/levels/level_fields.h"

namespace {

// The wire format has no maps: an entry is a repeated message with the key in field 1 and the
// value in field 2.
struct ObjectEntry {
    std::string key;
    Data::ObjectInfo value;
};

}  // namespace

template <>
struct Data::Fields<ObjectEntry> {
    static void Visit(auto& entry, auto field) {
        field(1, "key", entry.key);
        field(2, "value", entry.value);
    }
};

namespace DataBuilder {
namespace {

using protozero::pbf_reader;
using protozero::pbf_wire_type;
using protozero::pbf_writer;
using ObjectMap = std::map<std::string, Data::ObjectInfo>;

// A file cut between two fields of the root is still a well-formed message. So ours open with the size of all that
// follows, in a field that other readers skip as unknown. Files without it are read as they are.
constexpr uint32_t kSizeField = 2047;

// Leaves bool out, so that flags reach their own, stricter overload.
template <class T>
concept Integer = std::same_as<T, int> || std::is_enum_v<T>;

// Reads one message; a nested one gets a Reader of its own. It works on a view, so the bytes must
// outlive it.
class Reader {
public:
    explicit Reader(protozero::data_view bytes) : wire(bytes) {}

    template <Data::HasFields T>
    void ReadFields(T& object) {
        // Fields may come in any order. One that is absent keeps the value the object had, and a
        // repeated single number, flag or text keeps the last.
        while (wire.next()) {
            const int tag = static_cast<int>(wire.tag());
            bool isKnown = false;
            Data::Fields<T>::Visit(object, [&](int number, const char*, auto& value) {
                if (number != tag) return;
                isKnown = true;
                Read(value);
            });
            // The wire reader needs each field read or skipped before the next call of next(). The
            // leading size field passes through here as well.
            if (!isKnown) wire.skip();
        }
    }

private:
    // The getters take the wire type for granted, so it is checked before they are called.
    pbf_reader& Expect(pbf_wire_type type) {
        if (wire.wire_type() != type) throw Malformed(fmt::format("Field {} has the wrong wire type", wire.tag()));
        return wire;
    }

    template <Integer T>
    void Read(T& value) {
        // Enum numbers are not checked against the known enumerators.
        value = static_cast<T>(Expect(pbf_wire_type::varint).get_int32());
    }

    void Read(bool& value) {
        const uint64_t number = Expect(pbf_wire_type::varint).get_uint64();
        if (number > 1) throw Malformed("Unexpected boolean value");
        value = number == 1;
    }

    void Read(std::string& value) { value = Expect(pbf_wire_type::length_delimited).get_string(); }

    template <Data::HasFields T>
    void Read(T& value) {
        Reader(Expect(pbf_wire_type::length_delimited).get_view()).ReadFields(value);
    }

    // A list arrives as one field per element, so each call appends one.
    template <class T>
    void Read(std::vector<T>& list) {
        Read(list.emplace_back());
    }

    void Read(std::vector<int>& list) {
        // Numbers may come one per field or packed into a single field: {3, 5} is two varint
        // fields or one block of two. Writer produces the first form.
        if (wire.wire_type() != pbf_wire_type::length_delimited) return Read(list.emplace_back());
        for (const int value : wire.get_packed_int32()) list.push_back(value);
    }

    void Read(ObjectMap& map) {
        ObjectEntry entry;
        Read(entry);
        // Stricter than the usual map rule, where the last entry would win.
        if (!map.emplace(entry.key, entry.value).second) throw Malformed("Cell " + entry.key + " has two objects");
    }

    pbf_reader wire;
};

class Writer {
public:
    template <Data::HasFields T>
    static std::string Encode(const T& object, Defaults defaults) {
        Writer writer(defaults);
        Data::Fields<T>::Visit(object, [&](int number, const char*, const auto& value) {
            // The test applies to a whole field, not to elements: the list {0, 5} keeps its zero.
            // An empty list writes nothing under either setting.
            if (defaults == Defaults::Write || !IsDefault(value)) writer.Write(number, value);
        });
        return std::move(writer.bytes);
    }

private:
    explicit Writer(Defaults defaults) : defaults(defaults) {}

    template <class T>
    static bool IsDefault(const T& value) {
        // Nested messages are written even when all their fields are default.
        if constexpr (Data::HasFields<T>)
            return false;
        else
            return value == T{};
    }

    template <Integer T>
    void Write(int number, T value) {
        wire.add_int32(number, static_cast<int>(value));
    }
    void Write(int number, bool value) { wire.add_bool(number, value); }
    void Write(int number, const std::string& value) { wire.add_string(number, value); }

    template <Data::HasFields T>
    void Write(int number, const T& value) {
        wire.add_message(number, Encode(value, defaults));
    }

    template <class T>
    void Write(int number, const std::vector<T>& list) {
        for (const T& element : list) Write(number, element);
    }

    void Write(int number, const ObjectMap& map) {
        for (const auto& [key, value] : map) Write(number, ObjectEntry{key, value});
    }

    Defaults defaults;
    std::string bytes;
    // Must stay declared after bytes, which it refers to from its construction on.
    pbf_writer wire{bytes};
};

void CheckComplete(protozero::data_view bytes) {
    pbf_reader wire(bytes);
    if (!wire.next()) throw Malformed("The file is empty");
    if (wire.tag() != kSizeField || wire.wire_type() != pbf_wire_type::varint) return;
    const uint64_t size = wire.get_uint64();
    // length() is what remains after the size field. If 100 was stored and 90 bytes remain, the
    // file was cut; extra bytes pass this check.
    if (wire.length() < size) throw Malformed("The file is cut short");
}

}  // namespace

std::string ResourceName(std::string_view dataSet) {
    return fmt::format("Data.Root{}{}.bin", dataSet.empty() ? "" : ".", dataSet);
}

Data::Root Read(std::string_view bytes) try {
    const protozero::data_view view(bytes.data(), bytes.size());
    CheckComplete(view);
    Data::Root root;
    Reader(view).ReadFields(root);
    return root;
} catch (const protozero::exception& error) {
    throw Malformed(error.what());
}

std::string Write(const Data::Root& root, Defaults defaults) {
    const std::string fields = Writer::Encode(root, defaults);
    std::string size;
    pbf_writer(size).add_uint64(kSizeField, fields.size());
    // Joined messages read as one message, so the size can simply stand in front. It does not
    // count itself.
    return size + fields;
}

}  // namespace DataBuilder
