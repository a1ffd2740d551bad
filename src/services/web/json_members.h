#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Reading what a server or an earlier run wrote. A member that is missing or null is empty, or 0; all of these throw
// when `record` is no object or the member is of the wrong kind.
namespace JsonMembers {

using Json = nlohmann::ordered_json;

// Null when it is missing or null.
const Json* Find(const Json& record, const char* name);
std::string Text(const Json& record, const char* name);
int Int(const Json& record, const char* name, int fallback = 0);

void ReportNullElement();

// An array's records, less the null ones.
template <class T>
std::vector<T> Elements(const Json& array) {
    std::vector<T> records;
    for (const Json& element : array.get_ref<const Json::array_t&>()) {
        if (element.is_null())
            ReportNullElement();
        else
            records.push_back(element.get<T>());
    }
    return records;
}

// Why reading failed, without the excerpt of the text that the parser's own message carries: it may be a secret.
std::string DiscreetMessage(const std::exception& failure);

}  // namespace JsonMembers
