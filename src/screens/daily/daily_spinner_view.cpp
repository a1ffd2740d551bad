/*
 * Builds the popup's object tree and stores the parts that DailySpinnerPopupHandler moves or
 * toggles in its handles. The wheel's slots follow kSlots and the reward entries follow kPrizes,
 * so both agree with the index of the drawn prize. AddMachine makes the wheel before the pin,
 * whose PinFlick reads the wheel's rotation. The lamp template is registered apart, for the pool
 * from which SpinnerLight takes its lamps.
 */
#include "data/wallet/items.h"
#include "engine/scene/templates.h"
#include "screens/daily/daily_spinner_popup_handler.h"
#include "screens/daily/spinner_rules.h"
#include "screens/popups/popup_frame.h"
#include "screens/popups/popup_views.h"

using namespace SpinnerRules;
using namespace style;

namespace {

const Vec2 kHub{0, 0.2f};
constexpr float kSlotRadius = 3.1f;
constexpr float kButtonY = -7.2f;
// By prize.
constexpr std::string_view kPictures[] = {"coin_1", "coin_2", "coin_3", "coin_3", "coin_4", "icon_hint"};

// Tips the pin aside as each edge between two slots goes by.
class PinFlick final : public Component {
public:
    explicit PinFlick(SceneObject& wheel) : wheel(wheel) {}

private:
    // At wheel angle 0 the middle of a slot is under the pin, which hangs straight; at 7.5 the
    // measure is 0.5 and the tilt -3; at 15, on the edge, it is 1 and the tilt -24. The cube keeps
    // the pin almost still until an edge is close.
    void OnLateFrame() override {
        // 0 in the middle of a slot, 1 on its edge.
        const float towardsEdge =
            std::abs(std::remainder(wheel->LocalRotation() + kPinOffset, kSlotAngle)) * 2 / kSlotAngle;
        SetLocalRotation(-24 * towardsEdge * towardsEdge * towardsEdge);
    }

    Handle<SceneObject> wheel;
};

SceneObject& AddWheel(SceneObject& machine) {
    // Turned so that the pin can stand at the top.
    SceneObject& mount = machine.AddChild("mount");
    // The first slot lies at the top of the wheel, so this turn brings the second one under the
    // pin while the wheel's own angle is 0, as SlotUnderPin expects.
    mount.SetLocalRotation(kPinOffset);
    SceneObject& wheel = mount.AddChild("wheel");
    AddSprite(wheel, "spinner_wheel");
    for (int i = 0; i < kSlotCount; ++i) {
        const Prize& prize = kPrizes[kSlots[i]];
        SceneObject& slot = wheel.AddChild(prize.Name(), Rotated({0, kSlotRadius}, -kSlotAngle * i));
        // The same angle as the slot's place on the circle, so its picture and amount face
        // outward; slot 3, at -90, lies on its side.
        slot.SetLocalRotation(-kSlotAngle * i);
        AddIcon(slot, kPictures[kSlots[i]], {0, 0.1f}, 1.15f);
        const std::string amount = (prize.item == ItemId::kCoin ? "" : "+") + std::to_string(prize.count);
        AddLabel(slot, amount, {0, -0.85f}, Title().Sized(0.56f));
    }
    return wheel;
}

void AddMachine(SceneObject& panel, DailySpinnerPopupHandler& popup) {
    SceneObject& machine = panel.AddChild("machine", kHub);
    AddSprite(machine, "spinner_stand", {0, -4.85f});
    popup.wheel = AddWheel(machine);
    AddSprite(machine, "spinner_rim");
    for (int lamp = 0; lamp < SpinnerLight::angleCount; ++lamp)
        AddSprite(machine, "spinner_bulb", SpinnerLight::PlaceOf(lamp));
    // Shares the machine's origin, so the pooled lights land on the bulbs placed above with the
    // same PlaceOf.
    popup.spinnerLight = machine.AddChild("lamps").Add<SpinnerLight>();

    SceneObject& pin = machine.AddChild("pin", {0, 4.6f, -2});
    AddSprite(pin, "spinner_pin", {0, -0.25f});
    pin.Add<PinFlick>(*popup.wheel);
    popup.pin = pin;

    Sprite& hat = AddIcon(machine, "santa_hat", {-3.3f, 4.2f, -2}, 2.6f);
    hat.SetLocalRotation(28);
    popup.tm_chr_Objects = {AddIcon(machine, "holly", {}, 1.35f).Object(), hat.Object()};
    popup.tm_nor_Objects = {AddIcon(machine, "sprig", {}, 1.25f).Object()};
}

void AddRewards(SceneObject& panel, DailySpinnerPopupHandler& popup) {
    SceneObject& root = panel.AddChild("reward", Vec3(kHub, -3));
    AddDisc(root, {}, 7.9f, kNight.WithAlpha(0.93f));
    AddRays(root, {0, 0.6f}, 9, kGold.WithAlpha(0.7f));
    AddGlow(root, {0, 0.6f}, 5);
    for (size_t i = 0; i < kPrizes.size(); ++i) {
        SceneObject& reward = root.AddChild(kPrizes[i].Name());
        AddIcon(reward, kPictures[i], {0, 0.55f}, 2.4f);
        // ShowReward looks this label up by its name and fills it in.
        AddLabel(reward, "", {0, -1.2f}, Title().Sized(0.46f).Light()).Object().SetName("text");
        popup.rewardCoins.emplace_back(reward);
    }
    popup.rewardRoot = root;

    // Outside the reward root, so it is switched by itself: on in ShowReward, off in ShowFarewell.
    SceneObject& particles = popup.Object().AddChild("rewardParticle", {0, 0, -5});
    AddConfetti(particles);
    AddSparkles(particles, kHub, 3);
    popup.rewardParticle = particles;

    // Takes the place of the stop button, which is hidden from the tap on.
    SceneObject& message = panel.AddChild("rewardMessage", {0, kButtonY});
    AddPill(message, {}, {9, 1.3f}, kPaper);
    AddLabel(message, "Come back tomorrow to spin again!", {}, Body());
    popup.rewardMessage = message;
}

}  // namespace

void BuildDailySpinnerPopup() {
    auto& popup = AddDialogPopup<DailySpinnerPopupHandler>("DailySpinnerPopup");
    AddDim(popup.Object()).SetColor(kNight.WithAlpha(0.96f));
    SceneObject& panel = popup.Object().AddChild("panel");
    AddRays(panel, kHub, 20);
    AddLabel(panel, "Daily Spin", {0, 6.7f}, Cheer());
    AddMachine(panel, popup);
    AddRewards(panel, popup);
    popup.stopBtn = AddButton(panel, {0, kButtonY},
                              {.caption = "STOP", .size = {6, 1.75f}, .onClick = [&] { popup.OnClickStop(); }})
                        .Object();
    AddIconButton(panel, {4.65f, 6.9f},
                  {.name = "close", .icon = "icon_close", .hue = Hue::Paper, .onClick = [&] { popup.OnClosePopup(); }});
    popup.coinCounter = AddPopupCoins(popup);
}

// Has to run before the first opening, when SetSpinnerLight asks for this template.
void RegisterSpinnerTemplates() {
    Templates::Register(SpinnerLightWidget::kTemplate, [](SceneObject& root) {
        root.Add<SpinnerLightWidget>().light = AddSprite(root, "spinner_light");
    });
}
