#pragma once

// Qt aborts with a long plugin message when no platform can start. A player starting the
// game from a terminal gets a single clear line and exit status 1 instead: that it needs a
// display, or, where QT_QPA_PLATFORM names the platform, which of its plugins failed.
// Call requireDisplay before the program chooses a platform of its own and before the
// application object exists; call applicationStarted once it does.
namespace displaycheck {

void requireDisplay(const char* programName);
void applicationStarted();

}  // namespace displaycheck
