#pragma once

#include <utility>

#include "engine/base/event.h"
#include "engine/base/guard.h"
#include "engine/loop/application.h"

// A payment that is made once, whatever becomes of the animation that holds it.
class Debt {
public:
    explicit Debt(Action pay) : pay(std::move(pay)) {
        subscriptions += Application::quitting.Subscribe([this] { Settle(); });
        // A phone may end a paused game without another word.
        subscriptions += Application::pauseChanged.Subscribe([this](bool isPaused) {
            if (isPaused) Settle();
        });
    }
    ~Debt() { Settle(); }

    bool IsSettled() const { return isSettled; }
    void Settle() {
        if (!std::exchange(isSettled, true)) RunGuarded([this] { CallIfSet(pay); });
    }

private:
    Action pay;
    bool isSettled = false;
    Subscriptions subscriptions;
};
