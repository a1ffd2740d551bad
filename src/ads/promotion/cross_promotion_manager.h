#pragma once

#include "ads/promotion/promotion_frames.h"
#include "ads/promotion/promotion_rules.h"
#include "engine/scene/templates.h"
#include "engine/widgets/scroll_area.h"

// One app in a small frame, a different one each time; or all of them in a row that takes the banner's place.
enum class CP_Mode { ROLLING, LINEUP };
enum class CP_State { HIDE, SHOW };

// Shows the icons of the publisher's other apps over the game's screens, to players for whom ads are running.
class CrossPromotionManager final : public Component {
public:
    // Null when the scene has none.
    static CrossPromotionManager* Instance();
    // For screens and popups, on entering and on leaving. Without a manager these do nothing.
    static void ShowIfPresent(const std::string& zone, CP_Mode mode);
    static void HideIfShown();

    void Show(const std::string& zone, CP_Mode newMode);
    void Hide();
    void Refresh();
    CP_State State() const { return state; }
    int Count() const { return static_cast<int>(animatorTemplates.size()); }

    // A click comes a moment after the release, unless the row is scrolling or another press comes first.
    void StartOnClickCo(CrossPromotion& app);
    void StopOnClickCo() { click.Renew(); }
    bool ScrollMoving() const { return scrollMoving; }

    void SetRollingLocalPosition(float x, float y, float z) { frame_rolling->SetLocalPosition({x, y, z}); }
    void SetRollingPositionByPercent(float px, float py);
    void TurnOnCam() { cam_lineup->SetActive(true); }
    void TurnOffCam() { cam_lineup->SetActive(false); }

    std::string repositoryName;
    std::vector<Template> animatorTemplates;
    Template frame_lineup_template;
    Handle<Camera> cam_lineup, cam_rolling;
    Handle<CP_FrameRolling> frame_rolling;
    // The row: its backdrop, and its list.
    Handle<Sprite> canvas;
    Handle<ScrollArea> content;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    Routine FetchRemoteOrder();
    void TakeRemoteOrder();
    int ShownCount() const { return remoteCount.value_or(Count()); }

    void ShowRolling();
    void ShowLineup();
    void LayOutLineup();
    void Present(CrossPromotion& app, CrossPromotionFrame& frame) const;

    CP_Mode mode = CP_Mode::ROLLING;
    CP_State state = CP_State::HIDE;
    std::string curZone;
    std::vector<Handle<CrossPromotion>> animatorList;
    std::vector<Handle<CP_FrameLineup>> frame_lineupList;
    int curAnimatorIdx = 0, nextAnimatorIdx = 0;
    // Set while a valid remote order holds.
    std::optional<int> remoteCount;
    bool scrollMoving = false;
    int scrollSensitivity = 0, content_lastX = 0;
    Scope click;
};

// The manager with its frames and the promoted apps, as a root of the scene.
void BuildCrossPromotion();
