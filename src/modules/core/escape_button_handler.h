#pragma once

#include "platform/util/singleton.h"

class IEscapeListener {
public:
    virtual ~IEscapeListener() = default;
    virtual void OnEscape() = 0;
};

// Gives the back key to the top one of a stack of listeners. A listener is taken off before it is destroyed.
class EscapeButtonHandler final : public SingletonComponent<EscapeButtonHandler> {
public:
    void PushListener(IEscapeListener& listener) { listeners.push_back(&listener); }
    void PopListener();
    // Index 0 is the bottom. One out of range fails an assert.
    void Insert(int i, IEscapeListener& listener);
    void Remove(int i);
    void ClearListeners() { listeners.clear(); }

    // Counted.
    void Lock() { ++lockCount; }
    void Unlock() { --lockCount; }

protected:
    void OnFrame() override;

private:
    std::vector<IEscapeListener*> listeners;
    int lockCount = 0;
};
