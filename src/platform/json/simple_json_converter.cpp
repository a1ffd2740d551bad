/*
 * Keeps the one serializer that SimpleJsonConverter uses, and makes the default on first need.
 */
#include "platform/json/simple_json_converter.h"

namespace {

std::unique_ptr<ISimpleJsonSerializer> installed;

}  // namespace

void DefaultSimpleJsonSerializer::Initialize() { SimpleJsonConverter::Serializer(); }

std::string DefaultSimpleJsonSerializer::Serialize(const nlohmann::ordered_json& o) const {
    // With the replace handler, invalid UTF-8 comes out as the replacement character, where the
    // library's default would throw.
    return o.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

nlohmann::ordered_json DefaultSimpleJsonSerializer::Deserialize(std::string_view jsonString) const {
    return nlohmann::ordered_json::parse(jsonString);
}

ISimpleJsonSerializer& SimpleJsonConverter::Serializer() {
    if (!installed) installed = std::make_unique<DefaultSimpleJsonSerializer>();
    return *installed;
}

void SimpleJsonConverter::SetSerializer(std::unique_ptr<ISimpleJsonSerializer> serializer) {
    // This destroys the serializer before it, so no reference from Serializer() may be kept across
    // the call.
    installed = std::move(serializer);
}
