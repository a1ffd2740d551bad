#pragma once

// A preference which says that the account is gone, so that the next start begins as a fresh installation.
struct DeletionMark {
    // Saves at once.
    void Set() const;
    // When it is set, erases every preference and all protected credentials. For the very start of a run.
    void WipeIfSet() const;

    const char* key;
};
