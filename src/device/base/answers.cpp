/*
 * Posts answers to the main thread and counts overlapping excursions. The counter has no lock, so
 * excursions belong on one thread.
 */
#include "device/base/answers.h"

#include "engine/loop/cover.h"
#include "engine/tasks/task.h"

namespace device {
namespace {

int excursions = 0;

}  // namespace

void AnswerLater(Action answer) {
    if (answer) PostToMainThread(std::move(answer));
}

void BeginExcursion() {
    if (excursions++ == 0) Application::ReportCovered(true);
}

void EndExcursion() {
    // An end without a beginning is ignored; a count below zero would swallow the next pause.
    if (excursions > 0 && --excursions == 0) Application::ReportCovered(false);
}

void LeaveApp(Action onReturn) {
    AnswerLater([onReturn = std::move(onReturn)] {
        BeginExcursion();
        AnswerLater([onReturn] {
            EndExcursion();
            CallIfSet(onReturn);
        });
    });
}

}  // namespace device
