/*
 * Loads the level tree from a resource, a given file or JSON text, and keeps one instance for the
 * game. The loading functions go through ReadTree, which installs the record storage and empties
 * the holder pool before parsing. Parsers log a failure and return null, and then the current
 * instance stays. SetPostfix chooses the data set and must come before the load that is to use it.
 */
#include "data/levels/data_container.h"

#include "data/levels/data_builder.h"
#include "data/levels/level_json.h"
#include "data/records/resource_file_system.h"
#include "engine/base/console.h"
#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "engine/loop/application.h"
#include "engine/time/clock.h"
#include "platform/diagnostics/debugger.h"
#include "platform/profile.h"

namespace {

using Json = nlohmann::ordered_json;
using Tree = std::unique_ptr<Data::Root>;

constexpr char kTypeName[] = "Data.Root";

void InstallStorage() {
    // A file system that was set earlier stays in use.
    if (!JsonFileSystem::HasVaileFileSystem()) JsonFileSystem::SetFileSystem(std::make_unique<ResourceFileSystem>());
}

// The new tree's holders replace the old ones in the record pool, unless reading fails.
Tree ReadTree(const std::function<Tree()>& read) {
    InstallStorage();
    const auto previous = ContextPool::List();
    // Holders enter the pool as they are constructed, so it has to be emptied before reading
    // starts.
    ContextPoolAdapter::Reset();
    Tree tree = read();
    // The old tree is still alive here, since callers replace it after this returns. Holders of a
    // half-read tree are already destroyed and drop out of the pool by themselves.
    if (!tree)
        for (const auto& holder : previous) ContextPool::Add(*holder);
    return tree;
}

Tree ParseBinary(std::string_view name, const std::optional<std::string>& bytes) try {
    // Thrown so that a missing file takes the same path as a damaged one.
    if (!bytes) throw DataBuilder::Malformed("There is no such file");
    return std::make_unique<Data::Root>(DataBuilder::Read(*bytes));
} catch (const DataBuilder::Malformed& error) {
    Console::Error(fmt::format("Cannot load the level file {}: {}", name, error.what()));
    return nullptr;
}

void ReportBadText(std::string_view reason, std::string_view textRead) {
    const size_t line = std::ranges::count(textRead, '\n') + 1;
    // Without a newline rfind gives npos, and adding 1 wraps to 0, so the column is the whole
    // length. For an opening brace, a newline, two spaces and an x, the line is 2 and the column 5
    // - 2 = 3.
    const size_t column = textRead.size() - (textRead.rfind('\n') + 1);
    Console::Error(
        fmt::format("JsonDeserializationException : {}  on {}.txt Line:{}  Col:{}", reason, kTypeName, line, column));
}

Tree ParseText(std::string_view text) try {
    return std::make_unique<Data::Root>(Json::parse(text).get<Data::Root>());
} catch (const Json::parse_error& error) {
    // The byte position counts from 1, so the cut text ends with the character that failed.
    ReportBadText(error.what(), text.substr(0, error.byte));
    return nullptr;
} catch (const Json::exception& error) {
    // Errors in converting valid JSON carry no position, so the end of the text is reported. This
    // handler must follow the one for parse_error, which derives from the same base.
    ReportBadText(error.what(), text);
    return nullptr;
}

}  // namespace

template <class T>
T& DataContainer<T>::Data() {
    if (!instance) Reload();
    // Reload reports failure by leaving the instance unset. A later call would try to load again.
    if (!instance) {
        const Resources::Missing failure(DataBuilder::ResourceName(postfix));
        Application::Fail(failure.what());
        throw failure;
    }
    return *instance;
}

template <class T>
void DataContainer<T>::SetPostfix(std::string pf) {
    Console::Info("DataContainer.SetPostfix : " + pf);
    postfix = std::move(pf);
    // pf has been moved from, so the member is used from here on.
    ResourceFileSystem::subPath = postfix;
    Profile::SetPrefix("." + postfix);
}

template <class T>
void DataContainer<T>::Reload() {
    // The old tree is destroyed after the new one is complete, so both are in memory for a moment.
    if (auto loaded = LoadBinary()) instance = std::move(loaded);
}

template <class T>
void DataContainer<T>::SetStaticInstance(std::unique_ptr<T> data) {
    if (!Debugger::Assert(data != nullptr)) return;
    // Needed because this way in bypasses ReadTree, where storage is otherwise installed.
    InstallStorage();
    instance = std::move(data);
}

template <class T>
std::unique_ptr<T> DataContainer<T>::LoadBinary() {
    const auto watch = Stopwatch::Started();
    const std::string name = DataBuilder::ResourceName(postfix);
    Tree tree = ReadTree([&] { return ParseBinary(name, Resources::Read(name)); });
    Console::Info(fmt::format("{}.{} Binary Loading done - {:g}", kTypeName, postfix, watch.Elapsed().count()));
    return tree;
}

template <class T>
void DataContainer<T>::LoadBinaryFromFile(const std::filesystem::path& path) {
    const auto watch = Stopwatch::Started();
    Console::Info("start loading down loaded file : " + path.string());
    const auto bytes = Files::Read(path);
    Console::Info((bytes ? "File Exist : " : "File not Exist : ") + path.string());
    if (Tree tree = ReadTree([&] { return ParseBinary(path.string(), bytes); })) instance = std::move(tree);
    Console::Info(fmt::format("Download Binary Loading done - {:g}", watch.Elapsed().count()));
}

template <class T>
void DataContainer<T>::SaveBinary(const T& target) {
    Console::Info(fmt::format("{}.{} Saving", kTypeName, postfix));
    // The extension is added to the resource name: the set MASTER gives
    // Data.Root.MASTER.bin.bytes.
    const auto path = Application::DataFolder() / "Data/Resources" / (DataBuilder::ResourceName(postfix) + ".bytes");
    if (Files::Write(path, DataBuilder::Write(target, DataBuilder::Defaults::Write)))
        Console::Info(path.string() + " Saving Done");
    else
        Console::Error("Cannot write " + path.string());
}

template <class T>
std::unique_ptr<T> DataContainer<T>::Load() {
    return ReadTree([] {
        const auto watch = Stopwatch::Started();
        const auto text = JsonFileSystem::Read(kTypeName);
        // A missing text gives an empty tree; null is left for text that cannot be parsed.
        if (!text) {
            Console::Warning(fmt::format("Could not find the file. {}.Load() Fail, Making empty one", kTypeName));
            return std::make_unique<T>();
        }
        Tree tree = ParseText(*text);
        if (tree) Console::Info(fmt::format("{} Loading done - {:g}", kTypeName, watch.Elapsed().count()));
        return tree;
    });
}

template <class T>
void DataContainer<T>::Save(const T& target) {
    Console::Info(fmt::format("{} Saving", kTypeName));
    // Saving may come before any load.
    InstallStorage();
    JsonFileSystem::Write(kTypeName, Json(target).dump(2));
}

template class DataContainer<Data::Root>;
