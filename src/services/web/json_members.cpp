/*
 * Reads single members of JSON records. Text and Int share Read, and through it Find, so absent
 * and null members give the fallback while a wrong kind throws.
 */
#include "services/web/json_members.h"

#include "modules/json/convert_value.h"
#include "platform/diagnostics/debugger.h"

namespace JsonMembers {
namespace {

template <class T>
T Read(const Json& record, const char* name, T fallback) {
    const Json* member = Find(record, name);
    if (!member) return fallback;
    // A value that cannot be converted throws instead of giving the fallback, so bad data is not
    // mistaken for absent data.
    if (const auto value = ConvertValue<T>(*member)) return *value;
    throw std::invalid_argument(fmt::format("{} is an {}", name, member->type_name()));
}

}  // namespace

const Json* Find(const Json& record, const char* name) {
    // The library's find would report a non-object as having no such member, hiding the error.
    if (!record.is_object()) throw std::invalid_argument(fmt::format("{} in place of an object", record.type_name()));
    const auto member = record.find(name);
    return member == record.end() || member->is_null() ? nullptr : &*member;
}

std::string Text(const Json& record, const char* name) { return Read<std::string>(record, name, ""); }

int Int(const Json& record, const char* name, int fallback) { return Read(record, name, fallback); }

void ReportNullElement() { Debugger::Warning("Skipped a null element of a JSON array"); }

std::string DiscreetMessage(const std::exception& failure) {
    const auto* syntax = dynamic_cast<const Json::parse_error*>(&failure);
    return syntax ? fmt::format("syntax error at byte {}", syntax->byte) : failure.what();
}

}  // namespace JsonMembers
