// cardart --out DIR: draws the card faces, backs, slot marks, table images and icons of the UI
// packages as PNG files and their manifest into DIR.
// cardart --icons DIR: draws the program's desktop icon at the sizes desktops use, in the folders
// of an icon theme under DIR.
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
    if (mode != "--out" && mode != "--icons" && mode != "--launch") {
        std::cerr << "usage: cardart --out DIR | --icons DIR | --launch DIR\n";
        return 2;
    }
    std::string error;
    const bool written = mode == "--out"     ? cardart::WriteArt(argv[2], error)
                         : mode == "--icons" ? cardart::WriteAppIcons(argv[2], error)
                                             : cardart::WriteLaunchImages(argv[2], error);
    cardart::ReleaseDrawingCaches();
    if (!written) {
        std::cerr << "cardart: " << error << "\n";
        return 1;
    }
    return 0;
}
