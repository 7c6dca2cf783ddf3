#pragma once

// The running game object.
class ClassicGame {
public:
    void Init();
    void Tick();
};
