/*
 * Recognises strokes drawn over a three by three grid on the camera's view and runs the callback
 * registered for them. A press starts a string with the digit of its cell, a drag appends the
 * digit of each new cell it enters, and a release looks the string up. Registration works through
 * the shared instance, whose map holds one callback for each pattern.
 */
#include "ui/kits/input_pattern_manager.h"

#include "platform/diagnostics/debugger.h"
#include "ui/input/input_manager.h"

namespace {

bool IsComplete(const std::string& pattern, const InputPatternManager::Callback& callback) {
    return Debugger::Assert(!pattern.empty()) && Debugger::Assert(callback && *callback);
}

// -1, 0 or 1.
int ThirdOf(float position, float halfLength) {
    // With a half length of 540 the borders lie at -180 and 180.
    return position < -halfLength / 3 ? -1 : position < halfLength / 3 ? 0 : 1;
}

}  // namespace

void InputPatternManager::RegisterPattern(const std::string& pattern, Callback callback) {
    // A pattern that is already taken keeps its first callback, and the new one is dropped.
    if (IsComplete(pattern, callback)) Instance().map.try_emplace(pattern, std::move(callback));
}

void InputPatternManager::UnRegisterPattern(const std::string& pattern, const Callback& callback) {
    if (!IsComplete(pattern, callback)) return;
    auto& map = Instance().map;
    // The callback must match, so that a caller whose registration was dropped cannot remove
    // another's.
    if (const auto found = map.find(pattern); found != map.end() && found->second == callback) map.erase(found);
}

void InputPatternManager::OnFirstFrame() {
    subscriptions += InputManager::onMouseDown.Subscribe([this](Vec2 screen) { OnDown(screen); });
    subscriptions += InputManager::onMouseDrag.Subscribe([this](Vec2 screen) { OnDrag(screen); });
    subscriptions += InputManager::onMouseUp.Subscribe([this](Vec2 screen) { OnUp(screen); });
}

void InputPatternManager::OnDown(Vec2 screen) {
    // A press between the cells leaves no index, which makes the drag and the release that follow
    // do nothing.
    patternIndex = PatternIndex(screen);
    if (patternIndex) pattern = std::to_string(*patternIndex);
}

void InputPatternManager::OnDrag(Vec2 screen) {
    const auto cell = PatternIndex(screen);
    // Staying in a cell or crossing a gap adds nothing, but coming back to an earlier cell does:
    // 1, 2, 1 gives "121".
    if (!patternIndex || !cell || cell == patternIndex) return;
    pattern += std::to_string(*cell);
    patternIndex = cell;
}

void InputPatternManager::OnUp(Vec2 screen) {
    // The stroke must also end inside a cell; a release in a gap discards it.
    if (!patternIndex || !PatternIndex(screen) || !map.contains(pattern)) return;
    // A copy, since the callback may unregister itself.
    const Callback callback = map.at(pattern);
    (*callback)();
}

std::optional<int> InputPatternManager::PatternIndex(Vec2 screen) const {
    const Camera* camera = viewCamera ? viewCamera.Get() : Camera::Main();
    if (!camera) return std::nullopt;
    const Vec2 point = camera->ScreenToWorld(screen) - Vec2(camera->Position()), half = camera->ViewSize() / 2.f;
    const int column = ThirdOf(point.x, half.x), row = ThirdOf(point.y, half.y);
    const Vec2 center = half * Vec2(column, row) * 2.f / 3.f;
    // A cell reacts within a circle around its centre. A view of 10.8 by 19.2 has cells of 3.6 by
    // 6.4 and a radius of (5.4 + 9.6) / 10 = 1.5, which leaves gaps through which a diagonal
    // stroke can pass without touching its neighbours.
    if (glm::distance(point, center) >= (half.x + half.y) / 10) return std::nullopt;
    // Column and row run from -1 to 1, so the digits go from 5 - 1 - 3 = 1 to 5 + 1 + 3 = 9, with
    // 5 in the middle. One digit for each cell keeps the joined string unambiguous.
    return 5 + column + 3 * row;
}
