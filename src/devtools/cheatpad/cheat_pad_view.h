#pragma once

// The pad itself, its tab, its command button and the "Cheat" view. A view is a Form: it hangs down from its origin.
void RegisterCheatPadTemplates();
