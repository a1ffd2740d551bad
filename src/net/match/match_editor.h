#pragma once

#include "net/match/match_impl_base.h"

// A match against one's own echo, a second late: for trying a game out on one device.
class MatchEditor101 final : public MatchImplBase {
    void OpenImpl(int gameVariant) override;
    void CloseImpl(bool opponent) override;
    void SendInternalImpl(PACKET cmd, const std::any& msg) override;

    void Later(Action action);
};
