// cardart --out DIR: draws the card faces, backs, slot marks, table images and icons of the UI
// packages as PNG files and their manifest into DIR.
// cardart --icon FILE: draws the program's 256-pixel desktop icon into FILE.
// cardart --launch DIR: draws the pictures the window shows while the game starts into DIR.
#include <iostream>
#include <string>
#include <string_view>

#include "cardart/AppIcon.h"
#include "cardart/ArtWriter.h"
#include "cardart/LaunchImage.h"
#include "cardart/Paint.h"

int main(int argc, char** argv) {
    const std::string_view mode = argc == 3 ? argv[1] : "";
    if (mode != "--out" && mode != "--icon" && mode != "--launch") {
        std::cerr << "usage: cardart --out DIR | --icon FILE | --launch DIR\n";
        return 2;
    }
    std::string error;
    const bool written = mode == "--out"    ? cardart::WriteArt(argv[2], error)
                         : mode == "--icon" ? cardart::WriteAppIcon(argv[2], 256, error)
                                            : cardart::WriteLaunchImages(argv[2], error);
    cardart::ReleaseDrawingCaches();
    if (!written) {
        std::cerr << "cardart: " << error << "\n";
        return 1;
    }
    return 0;
}
