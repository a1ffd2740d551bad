#pragma once

#include "engine/draw/label.h"

// Opens the page of the link that is clicked in a label on or below its object, which must have a TouchItem. The links'
// ids are TOS, PrivacyPolicy, Ads, TOS_KR and PrivacyPolicy_KR.
class FontLabelLinker final : public Component {
public:
    void OnPointerClick(Vec2 screen);

protected:
    void OnCreated() override;

private:
    std::vector<Handle<Label>> texts;
};
