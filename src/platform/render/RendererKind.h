#pragma once

#include <optional>
#include <string_view>

struct SDL_Window;

namespace platform {

// Which of SDL's renderers draws the window.
enum class RendererKind { Software, Accelerated };

// "software" or "accelerated", as the command line names them; none for anything else.
std::optional<RendererKind> ParseRendererKind(std::string_view name);

// What decides whether OpenGL would run on graphics hardware.
struct GraphicsFacts {
    bool softwareGlForced = false;  // the GL library was told to rasterise in software
    bool renderDevice = false;      // the kernel offers a GPU render node
    bool x11 = false;               // the window is on an X server ...
    bool directRendering = false;   // ... that lets clients render on the GPU
};

// Accelerated only where GL would be a hardware driver: on a software rasteriser the GL stack
// costs more memory and CPU than SDL's own software renderer, which then draws instead.
RendererKind ChooseRendererKind(const GraphicsFacts& facts);

// The facts for this machine and the display the window is on; reads no GL library.
GraphicsFacts ProbeGraphics(SDL_Window* window);

}  // namespace platform
