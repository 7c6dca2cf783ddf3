/*
 * Turns the sound catalog into files on disk: each design is rendered, encoded and written before
 * the next one starts, and the first failure ends the run.
 */
#include "sounds/SoundWriter.h"

#include <fstream>
#include <string_view>
#include <system_error>

#include "sounds/SoundCatalog.h"
#include "sounds/SoundSynth.h"
#include "sounds/WavFile.h"

namespace soundgen {

namespace {

bool WriteFile(const std::filesystem::path& path, std::string_view data, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    // Closing flushes the buffered bytes, so a late write failure still shows in the stream state
    // tested below, as does a failed open.
    out.close();
    if (out) return true;
    error = "cannot write " + path.string();
    return false;
}

}  // namespace

bool WriteSounds(const std::filesystem::path& dir, std::string& error) {
    std::error_code code;
    std::filesystem::create_directories(dir, code);
    if (code) {
        error = "cannot create " + dir.string() + ": " + code.message();
        return false;
    }
    std::string manifest;
    for (const SoundDesign& design : SoundCatalog()) {
        if (!WriteFile(dir / (design.key + ".wav"), EncodeWav(Render(design)), error)) return false;
        manifest += design.key + "\n";
    }
    // Written last, so a run that stops at a failed sound does not touch the manifest.
    return WriteFile(dir / kManifestName, manifest, error);
}

}  // namespace soundgen
