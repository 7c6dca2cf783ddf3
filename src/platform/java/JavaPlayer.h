#pragma once

namespace platform::java {

// The engine's Java player class, in the host jar; its static field holds the activity the game runs in.
inline constexpr const char* PlayerClass = "klondike.engine.Player";
inline constexpr const char* CurrentActivityField = "currentActivity";

}  // namespace platform::java
