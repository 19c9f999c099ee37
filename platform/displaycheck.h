#pragma once

// Qt aborts with a long plugin message when there is no display to connect to. A player
// starting the game from a terminal without one gets a single clear line and exit status 1
// instead. Call before the application object exists; pass true once it does.
namespace displaycheck {

void requireDisplay(const char* programName);
void applicationStarted();

}  // namespace displaycheck
