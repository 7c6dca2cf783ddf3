/*
 * Renders the catalog one image at a time and then publishes the list of files. The manifest comes
 * last, once all the images are written. A failure returns at once, leaving the images done so far
 * and any earlier manifest in place.
 */
#include "cardart/ArtWriter.h"

#include <fstream>
#include <system_error>

#include "cardart/ArtCatalog.h"

namespace cardart {

bool WriteArt(const std::filesystem::path& dir, std::string& error) {
    std::error_code code;
    std::filesystem::create_directories(dir, code);
    if (code) {
        error = "cannot create " + dir.string() + ": " + code.message();
        return false;
    }
    std::string manifest;
    for (const ArtItem& art : ArtCatalog()) {
        // The file is named by the item alone, so item names must differ across packages too, or
        // one image would overwrite another.
        const std::filesystem::path file = dir / art.FileName();
        const Surface surface = Render(art);
        if (!WritePng(surface.get(), file.string(), error)) return false;
        manifest += art.package + " " + art.item + " " + art.FileName() + "\n";
    }

    // The manifest appears whole or not at all, so a consumer never reads half a list.
    const std::filesystem::path target = dir / kManifestName;
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << manifest;
        // A failed open or write leaves the stream in a failed state, so this one test covers them
        // as well as the flush.
        if (!out.flush()) {
            error = "cannot write " + temporary.string();
            std::filesystem::remove(temporary, code);
            return false;
        }
    }
    // The block above has closed the stream, and both names lie in the same directory, so this is
    // a plain rename.
    std::filesystem::rename(temporary, target, code);
    if (code) {
        error = "cannot write " + target.string() + ": " + code.message();
        std::filesystem::remove(temporary, code);
        return false;
    }
    return true;
}

}  // namespace cardart
