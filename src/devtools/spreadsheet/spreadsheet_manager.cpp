/*
 * Sends orders to a web application as form posts and turns its JSON replies into C++ values. A
 * public method names its order, OrderAt and Order put the common fields in front, and Post sends
 * the form and has ReadReply take the answer apart. For typed reads, ArrayIn, BooleanIn or
 * IntegerIn then awaits that reply and converts its value text. A missing reply travels as an
 * empty optional until one of these either passes it on or throws.
 */
#include "devtools/spreadsheet/spreadsheet_manager.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "device/settings.h"
#include "engine/base/console.h"
#include "engine/base/strings.h"
#include "platform/diagnostics/debugger.h"

namespace {

using Json = nlohmann::ordered_json;
using Line = SpreadsheetManager::Line;
using Block = SpreadsheetManager::Block;
using Reply = SpreadsheetManager::Reply;

constexpr float kTimeoutSeconds = 60;

std::pair<std::string, std::string> Number(std::string name, int value) {
    return {std::move(name), std::to_string(value)};
}

// Compact and with non-ASCII characters left as they are. Invalid UTF-8 is replaced, where the
// default handler would throw.
std::string JsonText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// The try block spans the whole function, so a body that is not JSON is logged and gives nothing
// instead of throwing into the awaiting caller.
std::optional<SpreadsheetData> ReadReply(const std::string& body) try {
    const Json json = Json::parse(body);
    // Throws for valid JSON that is not an object, such as a bare array, and so ends in the same
    // handler.
    const auto& members = json.get_ref<const Json::object_t&>();
    // A missing or null member reads as empty text. A member that is not a string is turned back
    // into JSON text, so a value sent as a real array can still be parsed by ArrayIn.
    const auto text = [&](const char* name) -> std::string {
        const auto found = members.find(name);
        if (found == members.end() || found->second.is_null()) return {};
        return found->second.is_string() ? found->second.get<std::string>() : JsonText(found->second);
    };
    // Goes through the text, so 3 and "3" both read as 3. What is missing or not a number becomes
    // 0.
    const auto number = [&](const char* name) { return Strings::ToInt(text(name)).value_or(0); };
    // Filled by position: the order must match the members of SpreadsheetData, where col comes
    // before row.
    return SpreadsheetData{text("sheetId"),  text("sheetName"), number("col"),  number("row"), number("width"),
                           number("height"), text("order"),     text("result"), text("msg"),   text("value")};
} catch (const Json::exception& error) {
    Console::Error(fmt::format("json deserialize error: {0}, respond text={1}", error.what(), body));
    return std::nullopt;
}

// Parses the value text a second time, as in [["a","b"],["c","d"]] for a block. This happens
// outside ReadReply's handler, so malformed text or a cell that is not a string throws to whoever
// awaits the task. The request is taken by value, which keeps it in the coroutine's frame while it
// is awaited.
template <class Array>
Task<std::optional<Array>> ArrayIn(Reply request, bool logsAbsence = false) {
    const auto reply = co_await request;
    if (reply && !reply->value.empty()) co_return Json::parse(reply->value).template get<Array>();
    if (logsAbsence) Console::Info("result.value == null");
    co_return std::nullopt;
}

// Ignores case and surrounding space, so " TRUE " counts as true. A missing reply becomes empty
// text and throws, which keeps a failed request apart from an honest false.
Task<bool> BooleanIn(Reply request) {
    const auto reply = co_await request;
    const std::string value = reply ? Strings::ToLower(Strings::Trim(reply->value)) : "";
    if (value != "true" && value != "false") throw std::runtime_error("The spreadsheet did not answer with a boolean");
    co_return value == "true";
}

Task<int> IntegerIn(Reply request) {
    const auto reply = co_await request;
    const auto value = reply ? Strings::ToInt(reply->value) : std::nullopt;
    if (!value) throw std::runtime_error("The spreadsheet did not answer with an integer");
    co_return *value;
}

// A coroutine of its own, so that the sum waits for the answer: a last row of 12 gives 13, and 0
// gives 1. An exception from the awaited task passes through.
Task<int> RowAfter(Task<int> row) { co_return co_await row + 1; }

}  // namespace

// Static and with the form by value, so the running coroutine refers neither to a client nor to
// the caller's strings.
Reply SpreadsheetManager::Post(Http::Fields form) {
    const Http::Request request{.method = Http::Method::Post,
                                .url = device::Settings::Text("spreadsheet.webappURL"),
                                .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                                .body = Http::FormBody(form),
                                .timeoutSeconds = kTimeoutSeconds};
    if (request.url.empty()) co_return std::nullopt;

    Console::Info("sending request...");
    const Http::Response response = co_await Http::Fetch(request);
    Console::Info(fmt::format("done: {0}", BoolText(!response.IsNetworkError())));
    // An unsuccessful answer is logged, but only a network error ends here. An HTTP error's body
    // still goes to ReadReply, which logs it too if it is not JSON.
    if (!response.IsSuccess())
        Console::Error(response.error);
    else if (logResponse)
        Console::Info("respond: " + response.body);
    if (response.IsNetworkError()) co_return std::nullopt;
    co_return ReadReply(response.body);
}

// Not a coroutine itself: it copies the sheet's id, the name and the extra fields into the form
// before it returns, so the references need to last only for this call.
Reply SpreadsheetManager::Order(std::string order, const std::string& sheetName, const Http::Fields& more) const {
    Http::Fields form{{"order", std::move(order)}, {"sheetId", sheetId}, {"sheetName", sheetName}};
    form.insert(form.end(), more.begin(), more.end());
    return Post(std::move(form));
}

Reply SpreadsheetManager::OrderAt(std::string order, const std::string& sheetName, int row, int col,
                                  Http::Fields more) const {
    // Row and column go ahead of the order's own fields.
    more.insert(more.begin(), {Number("row", row), Number("col", col)});
    return Order(std::move(order), sheetName, more);
}

Task<std::optional<Block>> SpreadsheetManager::GetRange(const std::string& sheetName, int row, int col, int width,
                                                        int height) const {
    return ArrayIn<Block>(OrderAt("getRange", sheetName, row, col, {Number("width", width), Number("height", height)}));
}

Task<std::optional<Line>> SpreadsheetManager::GetRow(const std::string& sheetName, int row, int col, int width) const {
    return ArrayIn<Line>(OrderAt("getRow", sheetName, row, col, {Number("width", width)}));
}

Task<std::optional<Line>> SpreadsheetManager::GetColumn(const std::string& sheetName, int row, int col,
                                                        int height) const {
    return ArrayIn<Line>(OrderAt("getCol", sheetName, row, col, {Number("height", height)}));
}

Task<std::optional<Block>> SpreadsheetManager::GetDataRange(const std::string& sheetName) const {
    return ArrayIn<Block>(Order("getDataRange", sheetName), true);
}

Task<std::optional<Line>> SpreadsheetManager::GetSheetNames() const {
    // Posts directly because this order concerns the whole spreadsheet and carries no sheet name.
    return ArrayIn<Line>(Post({{"order", "getSheetNames"}, {"sheetId", sheetId}}), true);
}

Reply SpreadsheetManager::GetValue(const std::string& sheetName, int row, int col) const {
    return OrderAt("getValue", sheetName, row, col);
}

Task<bool> SpreadsheetManager::HasSheet(const std::string& sheetName) const {
    return BooleanIn(Order("hasSheet", sheetName));
}

Task<int> SpreadsheetManager::GetLastRow(const std::string& sheetName) const {
    return IntegerIn(Order("getLastRow", sheetName));
}

Task<int> SpreadsheetManager::GetFirstEmptyRow(const std::string& sheetName) const {
    return RowAfter(GetLastRow(sheetName));
}

Reply SpreadsheetManager::SetRange(const std::string& sheetName, int row, int col, const Block& values) const {
    // The block travels as JSON text in a single field, the same shape that GetRange reads back.
    // Each cell is written as a JSON string, numbers included.
    return OrderAt("setRange", sheetName, row, col, {{"value", JsonText(values)}});
}

Reply SpreadsheetManager::SetRow(const std::string& sheetName, int row, int col, const Line& values) const {
    return OrderAt("setRow", sheetName, row, col, {{"value", JsonText(values)}});
}

Reply SpreadsheetManager::SetColumn(const std::string& sheetName, int row, int col, const Line& values) const {
    return OrderAt("setCol", sheetName, row, col, {{"value", JsonText(values)}});
}

Reply SpreadsheetManager::SetColor(const std::string& sheetName, int row, int col, int width, int height,
                                   const std::string& color) const {
    // The colour goes in the field that carries the contents in the other writing orders.
    return OrderAt("setColor", sheetName, row, col,
                   {Number("width", width), Number("height", height), {"value", color}});
}

Reply SpreadsheetManager::SetValue(const std::string& sheetName, int row, int col, const std::string& value) const {
    // Sent as it stands, without JSON quotes, unlike the rows, columns and ranges.
    return OrderAt("setValue", sheetName, row, col, {{"value", value}});
}
