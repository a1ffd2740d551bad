#pragma once

// The game's three engine scenes: an empty first one, "Loading", and "Play", which holds every screen.
void RegisterEngineScenes();
