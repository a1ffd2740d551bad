#pragma once

#include <memory>
#include <nlohmann/json.hpp>

// Writes and reads JSON text. A type takes part through its to_json and from_json.
class ISimpleJsonSerializer {
public:
    virtual ~ISimpleJsonSerializer() = default;

    virtual std::string Serialize(const nlohmann::ordered_json& o) const = 0;
    virtual nlohmann::ordered_json Deserialize(std::string_view jsonString) const = 0;
};

// Compact text, with members in the order of writing.
class DefaultSimpleJsonSerializer final : public ISimpleJsonSerializer {
public:
    // Start-up hook: has the serializer installed before other threads can ask for it.
    static void Initialize();

    std::string Serialize(const nlohmann::ordered_json& o) const override;
    nlohmann::ordered_json Deserialize(std::string_view jsonString) const override;
};

// The common way from objects to JSON text and back. Malformed text and values of the wrong type throw
// nlohmann::json::exception to the caller.
namespace SimpleJsonConverter {

// The installed one; while there is none, the default is installed.
ISimpleJsonSerializer& Serializer();
void SetSerializer(std::unique_ptr<ISimpleJsonSerializer> serializer);

template <class T>
std::string Serialize(const T& o) {
    return Serializer().Serialize(nlohmann::ordered_json(o));
}

template <class T>
T Deserialize(std::string_view jsonString) {
    return Serializer().Deserialize(jsonString).get<T>();
}

}  // namespace SimpleJsonConverter
