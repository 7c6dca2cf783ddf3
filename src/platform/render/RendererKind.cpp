/*
 * Decides between SDL's two renderer kinds: ProbeGraphics gathers facts from the environment,
 * device files and X server, and ChooseRendererKind weighs them without touching the system.
 */
#include "platform/render/RendererKind.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

bool HasRenderDevice() {
    std::error_code ec;
    if (std::filesystem::exists("/dev/nvidia0", ec)) return true;
    // With the error code, a missing directory gives an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return false;
}

// A server without these (a virtual frame buffer, a remote display) hands GL to a software
// rasteriser or renders indirectly.
bool OffersDirectRendering(Display* display) {
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0, event = 0, error = 0;
        if (XQueryExtension(display, extension, &opcode, &event, &error)) return true;
    }
    return false;
}

}  // namespace

std::optional<RendererKind> ParseRendererKind(std::string_view name) {
    if (name == "software") return RendererKind::Software;
    if (name == "accelerated") return RendererKind::Accelerated;
    return std::nullopt;
}

RendererKind ChooseRendererKind(const GraphicsFacts& facts) {
    // Direct rendering counts only on X11; elsewhere a render node without forced software is
    // enough.
    const bool hardware = !facts.softwareGlForced && facts.renderDevice && (!facts.x11 || facts.directRendering);
    return hardware ? RendererKind::Accelerated : RendererKind::Software;
}

GraphicsFacts ProbeGraphics(SDL_Window* window) {
    GraphicsFacts facts;
    const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    // Unset, empty and "0" mean not forced; any other value, such as "1", forces software.
    facts.softwareGlForced = forced && *forced && std::strcmp(forced, "0") != 0;
    facts.renderDevice = HasRenderDevice();
    SDL_SysWMinfo info;
    // SDL checks this version before filling the structure, so it must be set first.
    SDL_VERSION(&info.version);
    if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        facts.x11 = true;
        facts.directRendering = OffersDirectRendering(info.info.x11.display);
    }
    return facts;
}

}  // namespace platform
