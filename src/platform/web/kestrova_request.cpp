/*
 * Joins the parameters into one text, encrypts and escapes it, appends it to the URL, fetches that
 * and decrypts the body. GetAsync builds the URL and hands it to WaitForRequestGet for the
 * exchange. A fetch that fails or a body that does not decrypt is logged and becomes an empty
 * string.
 */
#include "platform/web/kestrova_request.h"

#include "engine/base/strings.h"
#include "engine/time/clock.h"
#include "platform/diagnostics/debugger.h"
#include "platform/util/safe_convert_util.h"
#include "platform/web/encryptor.h"

namespace Kestrova::KestrovaRequest {
namespace {

std::string GetParameter(const Http::Fields& dictionary) {
    // Without fields nothing is appended, and the URL goes out as the caller gave it.
    if (dictionary.empty()) return {};
    const Stopwatch watch = Stopwatch::Started();
    std::vector<std::string> pairs;
    for (const auto& [key, value] : dictionary) pairs.push_back(key + "=" + value);
    // Escaping comes last because Base64 can hold '+', '/' and '=', which have meanings of their
    // own in a query.
    std::string query = Http::EscapeQuery(Encryptor::Encrypt(Strings::Join(pairs, "&")));
    Debugger::Verbose("KestrovaRequest.GetParameter: {0}", SafeConvertUtil::TimeSpanToString(watch.Elapsed()));
    return query;
}

std::string DecryptResponse(const std::string& responseText) {
    Debugger::Assert(!responseText.empty(), "KestrovaRequest.DecryptResponse responseText is null or empty");
    const auto plain = Encryptor::Decrypt(responseText);
    if (plain)
        Debugger::Verbose("KestrovaRequest.decrypted : {}", *plain);
    else
        Debugger::Error("KestrovaRequest.decrypt Fail.. text : {0}, exception: {1}", responseText,
                        "not Base64, not whole blocks, or badly padded");
    // Callers cannot tell a reply that failed to decrypt from one that is truly empty; only the
    // log can.
    return plain.value_or("");
}

Task<std::string> WaitForRequestGet(std::string url) {
    Debugger::AssertNotEmpty(url, "KestrovaRequest.WaitForRequestGet url");
    // The try spans the decryption as well as the fetch, so an exception from either ends in the
    // empty string below.
    try {
        const Http::Request request{.url = url};
        const Http::Response response = co_await Http::Fetch(request);
        if (response.IsSuccess()) co_return DecryptResponse(response.body);
        Debugger::Verbose("WaitForRequestGet: {}\n{}", response.error, response.body);
    } catch (const std::exception& error) {
        Debugger::Error("WaitForRequestGet. Exception : {}", error.what());
    }
    co_return std::string();
}

}  // namespace

Task<std::string> GetAsync(std::string url, Http::Fields parameter) {
    Debugger::Verbose("KestrovaRequest.Get url : {}", url);
    if (!Debugger::AssertNotEmpty(url, "KestrovaRequest.GetAsync url")) co_return std::string();
    url += GetParameter(parameter);
    co_return co_await WaitForRequestGet(url);
}

}  // namespace Kestrova::KestrovaRequest
