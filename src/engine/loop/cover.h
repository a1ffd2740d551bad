#pragma once

namespace Application {

// Something of the system lies over the game, which stays paused for that long, whatever becomes of its window.
void ReportCovered(bool isCovered);

}  // namespace Application
