// cardart --out DIR: draws the card faces, backs, slot marks, table images and icons of the UI
// packages as PNG files and their manifest into DIR.
#include <iostream>
#include <string>
#include <string_view>

#include "cardart/ArtWriter.h"
#include "cardart/Paint.h"

int main(int argc, char** argv) {
    if (argc != 3 || std::string_view(argv[1]) != "--out") {
        std::cerr << "usage: cardart --out DIR\n";
        return 2;
    }
    std::string error;
    const bool written = cardart::WriteArt(argv[2], error);
    cardart::ReleaseDrawingCaches();
    if (!written) {
        std::cerr << "cardart: " << error << "\n";
        return 1;
    }
    return 0;
}
