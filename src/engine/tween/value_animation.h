/*
 * Animates one value through a course, a function from a share of the way to a value, whose result
 * goes to the setter. Show makes the course when there is none, from what the getter answers at
 * that moment, and then reuses it. PlayFromEnd makes it at once with the ends swapped, and
 * foundValue marks that case.
 */
#pragma once

#include "engine/tween/animation.h"

namespace engine {

inline Color Sum(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
template <class T>
T Sum(T a, T b) {
    return a + b;
}

// Carries one value from what it is at the start to an end value.
template <class T>
class ValueAnimation final : public Animation {
public:
    // The value at a share of the way.
    using Course = std::function<T(float share)>;
    using CourseMaker = std::function<Course(T start, T end)>;

    ValueAnimation(Owner owner, std::function<T()> get, std::function<void(T)> set, T target, float duration,
                   CourseMaker makeCourse = Straight)
        : Animation(owner, Ease::OutQuad),
          get(std::move(get)),
          set(std::move(set)),
          makeCourse(std::move(makeCourse)),
          target(target),
          duration(duration > 0 ? duration : 0) {}

    static Course Straight(T start, T end) {
        return [start, end](float share) -> T {
            // Gives the end exactly, where the formula could miss it by rounding. Other shares are
            // not clamped: from 2 to 6, 0.25 gives 3 and 1.5 gives 8.
            if (share == 1) return end;
            if constexpr (std::same_as<T, Color>)
                return Mix(start, end, share);
            else
                return start + (end - start) * share;
        };
    }

    void PlayFromEnd() override {
        // Read only once, as the getter may answer the end value after ShowStart. With 2 found and
        // a target of 5 it plays from 5 to 2; MakeRelative then makes that 7 to 2.
        if (!foundValue) foundValue = get();
        course = makeCourse(Target(*foundValue), *foundValue);
        ShowStart();
    }

    void MakeRelative() override {
        isRelative = true;
        if (foundValue) PlayFromEnd();
    }

    void Forget() override {
        Animation::Forget();
        // A forward course goes, so that the next Show reads a new start; one from the end keeps
        // the value it returns to.
        if (!foundValue) course = nullptr;
    }

private:
    T Target(T start) const { return isRelative ? Sum(start, target) : target; }

    double PassLength() const override { return duration; }

    void Show(float share, Callbacks) override {
        if (!course) {
            const T start = get();
            course = makeCourse(start, Target(start));
        }
        set(course(share));
    }

    void ShowStart() override {
        if (course) RunGuarded([this] { set(course(0)); });
    }

    std::function<T()> get;
    std::function<void(T)> set;
    CourseMaker makeCourse;
    Course course;
    T target;
    // Where a tween that plays from its end value returns to.
    std::optional<T> foundValue;
    float duration;
    bool isRelative = false;
};

}  // namespace engine
