#pragma once

// Start-up hook: registers the templates that this floor's effects are made from.
void RegisterUiTemplates();
