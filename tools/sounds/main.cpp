// soundgen --out DIR: writes the audio bundle's sounds as WAV files and their manifest into DIR.
#include <iostream>
#include <string>
#include <string_view>

#include "sounds/SoundWriter.h"

int main(int argc, char** argv) {
    if (argc != 3 || std::string_view(argv[1]) != "--out") {
        std::cerr << "usage: soundgen --out DIR\n";
        return 2;
    }
    std::string error;
    if (!soundgen::WriteSounds(argv[2], error)) {
        std::cerr << "soundgen: " << error << "\n";
        return 1;
    }
    return 0;
}
