/*
 * Serves texts from files below the data folder and contexts from the preference store, so a text
 * and a context of the same name do not touch each other.
 */
#include "data/records/resource_file_system.h"

#include "engine/base/console.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/loop/application.h"

std::optional<std::string> ResourceFileSystem::Read(const std::string& name) {
    // With subPath "a", the name "b" reads Data/text/a/b.txt; with an empty subPath it reads
    // Data/text/b.txt.
    return Files::Read(Application::DataFolder() / "Data/text" / subPath / (name + ".txt"));
}

void ResourceFileSystem::Write(const std::string& name, const std::string&) {
    Console::Error("ResourceFileSystem.Write is not implemented while writing " + name);
}

std::string ResourceFileSystem::LoadContext(const std::string& key) { return Prefs::GetString(key); }

void ResourceFileSystem::SaveContext(const std::string& key, const std::string& text) { Prefs::SetString(key, text); }
