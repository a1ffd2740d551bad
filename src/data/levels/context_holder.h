#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/handle.h"

// A node of the level data that owns a progress record, stored under its key.
class ContextHolderBase : public Tracked {
public:
    const std::string& GetKey() const { return key; }

    // Replaces the record in memory by the stored one. False when nothing is stored under the key.
    virtual bool LoadContext() const = 0;
    // Does nothing for a record that was never read, or without a key. Does not flush the store.
    virtual void SaveContext() const = 0;

    std::string key;

protected:
    ContextHolderBase();
    ContextHolderBase(const ContextHolderBase& other);
    ContextHolderBase& operator=(const ContextHolderBase&) = default;
    ~ContextHolderBase() = default;
};

// The content is constant while the progress is not, so a const holder still gives its record for changing. A copy
// has a record of its own: refer to the nodes of the loaded tree, do not copy them.
template <class T>
class ContextHolder : public ContextHolderBase {
public:
    using Record = T;

    // Loaded at first use.
    T& record() const {
        if (!cntx) LoadContext();
        return *cntx;
    }
    // Without saving.
    void SetRecord(T record) const { cntx = std::move(record); }

    bool LoadContext() const final;
    void SaveContext() const final;

    // Progress takes no part in comparing content.
    bool operator==(const ContextHolder& other) const { return key == other.key; }

private:
    mutable std::optional<T> cntx;
};

// Every living holder made since the last reset, in the order of making. Tools may make holders on any thread.
namespace ContextPool {

std::vector<Handle<const ContextHolderBase>> List();
void Add(const ContextHolderBase& holder);
void Reset();
void LoadAllContext();
void SaveAllContext();

}  // namespace ContextPool

namespace ContextPoolAdapter = ContextPool;
