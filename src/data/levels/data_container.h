#pragma once

#include <filesystem>
#include <memory>

#include "data/levels/level_data.h"

// Selects a data set, loads its level file at first use and keeps the tree for the run: `Root::Data().packages`.
// Loading again destroys the old tree, so what is kept across a reload is a Handle.
template <class T>
class DataContainer {
public:
    // The game cannot run without its levels: a missing or unreadable file ends the program with a failure, and the
    // running step with Resources::Missing.
    static T& Data();

    // Names the data set for the next load.
    static void SetPostfix(std::string pf);
    static const std::string& GetPostfix() { return postfix; }
    // A failure keeps the tree that was there.
    static void Reload();

    // For tools and tests.
    static void SetStaticInstance(std::unique_ptr<T> data);
    static void LoadBinaryFromFile(const std::filesystem::path& path);
    static void SaveBinary(const T& target);
    // These two do not keep what they read, and give null after a failure. Load reads the JSON text form.
    static std::unique_ptr<T> LoadBinary();
    static std::unique_ptr<T> Load();
    static void Save(const T& target);

private:
    static inline std::unique_ptr<T> instance;
    static inline std::string postfix;
};

extern template class DataContainer<Data::Root>;

class Root : public DataContainer<Data::Root> {};

// The player's game-wide record, and the storing of it after a change.
inline Data::SaveData& GetSaveData() { return Root::Data().gameData.record(); }
inline void StoreSaveData() { Root::Data().gameData.SaveContext(); }
