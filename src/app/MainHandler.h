#pragma once

// Enters the main page at the end of start-up.
class MainHandler {
public:
    static void StartGame();
};
