// The publisher's servers, as one server on the loopback interface.

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "analytics/event_log/analytics_skellan_sender.h"
#include "driver/command.h"
#include "engine/base/strings.h"
#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "engine/loop/application.h"
#include "platform/web/encryptor.h"
#include "services/storeupdate/store_update_checker.h"
#include "support/loopback_server.h"

namespace drive {
namespace {

using Json = nlohmann::json;
using test::LoopbackServer;

// A scenario passes a silent server's time-out in real time.
constexpr int kTimeOutSeconds = 3;
// Both awaiting commands hand this limit to RunUntil, and their help texts say 60 s, so the three
// change together.
constexpr double kPatience = 60;

// The patched copies lie inside the data folder, so they go with it when it is removed, and
// expect-secret searches them too.
std::filesystem::path SettingsFolder() { return Application::DataFolder() / "server-settings"; }

// Lays a JSON merge patch over the resource as Require gives it at this moment: objects merge key
// by key, other values are replaced, and keys the patch does not name stay. The result goes to the
// settings folder under the same name.
void PatchResource(const char* name, const Json& patch) {
    Json resource = Json::parse(Resources::Require(name));
    resource.merge_patch(patch);
    if (!Files::Write(SettingsFolder() / name, resource.dump())) throw Failure(fmt::format("cannot write {}", name));
}

// Both files are written before the folder is added to the resources, so the folder already holds
// them when the game can first find it.
void PointGameAt(const std::string& root) {
    // In a braced list whose items are pairs that begin with a string, the library makes an
    // object, so this is {"orvane": {...}, "tollimer": {...}}. The names must match the
    // configuration's keys, or the merge would add new ones and leave the old hosts in place.
    const Json services{{"orvane", {{"loginUrl", root}, {"socialUrl", root}, {"timeOutSec", kTimeOutSeconds}}},
                        {"tollimer", {{"url", root}, {"timeOutSec", kTimeOutSeconds}}}};
    PatchResource("torvik.configuration", {{"configs", {{"production", services}}}});
    PatchResource("glyphwood.settings", {{"controlCenter", {{"root", root}}}, {"sync", {{"root", root}}}});
    Resources::AddFolder(SettingsFolder());
}

// The first call starts the server and patches the settings; later ones give the same server. That
// is why the first serving command has to come before the game reads its hosts.
LoopbackServer& Server() {
    static std::optional<LoopbackServer> server;
    if (!server) PointGameAt(server.emplace().Url());
    return *server;
}

void Serve(Session&, const Arguments& arguments) {
    Server().On(arguments.Word(0), {.status = arguments.Count(1), .body = arguments.Text(2)});
}

// Status is not set here, so the answer keeps the default of its type.
void ServeEncrypted(Session&, const Arguments& arguments) {
    LoopbackServer& server = Server();
    server.On(arguments.Word(0), {.body = Encryptor::Encrypt(arguments.Text(1))});
}

void ServeSilence(Session&, const Arguments& arguments) { Server().On(arguments.Word(0), {.stalls = true}); }

// The dotted name becomes a JSON pointer: sync.root turns into /sync/root, which builds {"sync":
// {"root": URL}} out of the empty patch.
void ServeSetting(Session&, const Arguments& arguments) {
    Json patch;
    // Calling Server() here also makes sure that the general patch is written before this one.
    patch[Json::json_pointer("/" + Strings::Replace(arguments.Word(0), ".", "/"))] = Server().Url(arguments.Text(1));
    PatchResource("glyphwood.settings", patch);
}

// The pieces may not overlap: "a=1&b=2" has a=1 then b=2, but not b=2 then a=1. An empty list
// matches every text. Taking the leftmost place for a piece leaves the most text for the next, so
// no other place need be tried.
bool ContainsInOrder(std::string_view text, const std::vector<std::string>& pieces) {
    for (const std::string& piece : pieces) {
        const size_t at = text.find(piece);
        if (at == text.npos) return false;
        text.remove_prefix(at + piece.size());
    }
    return true;
}

// Looks through the requests recorded so far as well, so one that came before this command ends
// the wait at once.
void AwaitRequest(Session& session, const Arguments& arguments) {
    const auto matches = [&](const auto& request) { return ContainsInOrder(request.target, arguments.words); };
    if (!session.RunUntil([&] { return std::ranges::any_of(Server().Requests(), matches); }, kPatience))
        throw Failure("no such request came");
}

// Opens the event log's database by its path and polls the row count between frames, since the
// game has to keep running to send the rows.
void AwaitUploads(Session& session, const Arguments&) {
    LogQueue queue(AnalyticsSkellanSender::LogDatabasePath());
    if (!session.RunUntil([&] { return queue.Count() == 0; }, kPatience))
        throw Failure(fmt::format("{} rows are still queued", queue.Count()));
}

// Counts answered requests by their log_guid. A row refused with 500 and then taken with 200
// counts once; two answers of 200 make 2 and fail. Rows without a guid share one empty key.
void ExpectDeliveredOnce(Session&, const Arguments& arguments) {
    std::map<std::string, int> deliveries;
    for (const auto& request : Server().Requests())
        if (request.status > 0 && request.status < 400 && ContainsInOrder(request.target, arguments.words))
            ++deliveries[request.parameters.contains("log_guid") ? request.parameters.at("log_guid") : ""];
    // Without this, a run that sent nothing would pass, as the loop below would have nothing to
    // check.
    if (deliveries.empty()) throw Failure("none arrived");
    for (const auto& [row, count] : deliveries)
        if (count > 1) throw Failure(fmt::format("the row {} arrived {} times", row, count));
}

// The number is exact, so one request too many fails like one too few. It counts at once and does
// not wait for requests under way.
void ExpectRequests(Session&, const Arguments& arguments) {
    const int count = std::ranges::count_if(Server().Requests(arguments.Word(1)), [&](const auto& request) {
        return Strings::Contains(request.body, arguments.Text(2));
    });
    if (count != arguments.Count(0)) throw Failure(fmt::format("there were {}", count));
}

void ExpectSecret(Session& session, const Arguments& arguments) {
    const std::string secret = arguments.Text();
    if (session.FindInLog(secret)) throw Failure("it was logged");
    // A file that cannot be read counts as empty, so it does not end the search.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Application::DataFolder()))
        if (entry.is_regular_file() && Strings::Contains(Files::Read(entry.path()).value_or(""), secret))
            throw Failure("it is in " + entry.path().string());
}

// The game carries the check and installs its sources, but never starts it.
void CheckStoreUpdate(Session&, const Arguments&) {
    // The getter is empty until the game installs it, so this command has to come after that point
    // of start-up.
    if (!StoreUpdateChecker::StoreVersionGetter) throw Failure("the check has no sources yet");
    StartRoutine(Owner::App(), StoreUpdateChecker::InitializeAsync());
}

}  // namespace

// The trailing false marks the four serving commands, which use nothing of the session; the others
// leave that field at its default.
Commands ServerCommands() {
    return {
        {"serve PATH STATUS [BODY...]", "the publisher's servers answer so; the first of these goes before start-up",
         Serve, false},
        {"serve-encrypted PATH BODY...", "the same in the control center's cipher", ServeEncrypted, false},
        {"serve-silence PATH", "they never answer", ServeSilence, false},
        {"serve-setting NAME [PATH...]", "points that host setting at the servers too; before start-up", ServeSetting,
         false},
        {"await-request PIECE...", "waits up to 60 s for one whose path and query have these in order", AwaitRequest},
        {"await-uploads", "waits up to 60 s until the event log's queue is empty", AwaitUploads},
        {"expect-delivered-once PIECE...",
         "event-log rows whose path and query have these in order were answered below 400, each row once",
         ExpectDeliveredOnce},
        {"expect-requests N PATH [TEXT...]", "this process sent that many there whose body contains this",
         ExpectRequests},
        {"check-store-update", "starts the store-update check, which the game itself never starts", CheckStoreUpdate},
        {"expect-secret TEXT...", "neither the log nor any file of the player's contains this", ExpectSecret},
    };
}

}  // namespace drive
