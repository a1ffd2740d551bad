#pragma once

#include <string>

namespace ControlCenter {

// A notice for the player, which may carry a gift.
struct Msg {
    bool IsEmpty() const { return item.empty() && desc.empty(); }
    // Its button has been pressed, in this run or an earlier one.
    bool IsUsed() const;
    std::string ToString() const;

    std::string idx;
    // Both escaped as in a URL.
    std::string title, desc;
    // The part of the catalog that `item` is from: "shop", or else "inventory" or empty.
    std::string source;
    std::string item, amount;
    std::string needAck, url;
};

// Its button uses the message; dismissed or refused, the message stays unused.
void ShowAlert(const Msg& msg);
// Credits the gift and marks the message used. An amount below 1 does neither.
void UseMessage(const Msg& msg);

}  // namespace ControlCenter
