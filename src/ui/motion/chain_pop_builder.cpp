/*
 * Collects touch items with their scales, sorts them by height and builds one sequence that pops
 * them in row after row. Scales are recorded when the items are collected, because a pop starts by
 * setting them to 0.
 */
#include "ui/motion/chain_pop_builder.h"

#include "engine/tasks/waits.h"
#include "engine/widgets/touch_item.h"

namespace {
constexpr float kPopTime = 0.2f;
constexpr float kRecoilScale = 0.95f;
}  // namespace

void ChainPopBuilder::Init() {
    for (const TouchItem* found : Object().GetAllInChildren<TouchItem>(Search::All))
        if (!IsIgnored(found->Object())) items.push_back({found->Object(), found->LocalScale()});

    const float sign = direction == Y_DIRECTION::UP ? 1 : -1;
    // Downwards the key is -y, so heights 1, 3 and 2 come out as 3, 2, 1.
    std::ranges::stable_sort(items, {}, [sign](const Item& item) { return sign * item.object->Position().y; });
}

bool ChainPopBuilder::IsIgnored(const SceneObject& object) const {
    return std::ranges::any_of(ignoreList, [&](const auto& entry) { return entry && entry->Name() == object.Name(); });
}

Routine ChainPopBuilder::CoPopAll() {
    // A pop still running is finished before the next one shrinks the items again.
    pops.Complete();
    std::erase_if(items, [](const Item& item) { return !item.object; });
    // Items are looked for again only when none are left.
    if (items.empty()) {
        co_await Delay(0.01f);
        Init();
    }

    std::vector<int> rows;
    // Items share a row only at exactly the same height: 5, 5, 3 gives rows 0, 0, 1.
    for (size_t i = 0; i < items.size(); ++i)
        rows.push_back(i == 0 ? 0 : rows.back() + (items[i].object->Position().y != items[i - 1].object->Position().y));

    pops = Sequence(*this);
    for (size_t i = 0; i < items.size(); ++i) pops.Insert(delaySecOnStart + popIntervalSec * rows[i], Pop(items[i]));
}

Sequence ChainPopBuilder::Pop(const Item& item) {
    SceneObject& object = *item.object;
    object.SetLocalScale(0);
    return Sequence(object)
        .Call([&object] { object.SetActive(true); })
        .Append(object.ScaleTo(item.scale, kPopTime).SetEase(Ease::InQuad))
        .Call([&object] { object.SetLocalScale(kRecoilScale); })
        .Append(object.ScaleTo(item.scale, kPopTime).SetEase(Ease::InOutBack));
}
