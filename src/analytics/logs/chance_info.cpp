#include "analytics/logs/chance_info.h"

std::string ExtString::ToLowerString(Classification value) {
    switch (value) {
        case Classification::REWARD: return "reward";
        case Classification::INTERSTITIAL: return "interstitial";
        case Classification::CHANCE: return "chance";
        case Classification::USECOIN: return "usecoin";
    }
    return {};
}

std::string ExtString::ToLowerString(How value) {
    switch (value) {
        case How::NONE: return "none";
        case How::START_EXPOSURE: return "start_exposure";
        case How::EVENT_EXPOSURE: return "event_exposure";
        case How::LACK_OF_COIN: return "lack_of_coin";
        case How::ICON_TOUCH: return "icon_touch";
    }
    return {};
}
