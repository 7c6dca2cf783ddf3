#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace platform {

struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

// Draws a frame through SDL's renderer, either into the window or, headless, into a software
// surface of the screen's size, so a screenshot is the same picture either way.
class Renderer {
public:
    static std::unique_ptr<Renderer> ForWindow(SDL_Window* window, std::string* error);
    static std::unique_ptr<Renderer> Headless(int width, int height, std::string* error);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Headless: replaces the surface when the screen size changes. Windowed: nothing to do.
    bool Resize(int width, int height);
    int Width() const;
    int Height() const;

    void Clear(Color color);
    void Present();
    // Writes the frame last drawn as a PNG.
    bool SavePng(const std::string& path, std::string* error) const;

    SDL_Renderer* Native() const { return renderer_; }

private:
    Renderer() = default;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace platform
