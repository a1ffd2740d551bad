#pragma once

#include "engine/base/strings.h"
#include "modules/recorder/recorder.h"

// A document as one compact JSON object, with a member for each key.
namespace DocumentJsonSerializer {

inline std::string Serialize(const IDocument& previousDocument) {
    auto object = IRecorder::Json::object();
    for (const std::string& key : previousDocument.GetKeys()) object[key] = previousDocument.Export(key);
    return object.dump();
}

// Nothing for an empty text or null. Throws nlohmann::json::exception for any other text that is no object.
template <std::derived_from<IDocument> T>
std::optional<T> Deserialize(std::string_view json) {
    const auto object = Strings::Trim(json).empty() ? IRecorder::Json() : IRecorder::Json::parse(json);
    if (object.is_null()) return std::nullopt;
    T document;
    for (const auto& [key, value] : object.get_ref<const IRecorder::Json::object_t&>()) document.Set(key, value);
    return document;
}

}  // namespace DocumentJsonSerializer
