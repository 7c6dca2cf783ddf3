#pragma once

// Every singleton and process-wide switch of every layer back to its state at program start, in an
// order that lets each teardown still reach what it uses. Every fixture calls it before and after
// its test, so a new singleton needs one line in ResetAll.cpp and nothing else. Installs nothing:
// a fixture installs the frame hooks (tweens, UI) it runs with.
void ResetAllForTests();
