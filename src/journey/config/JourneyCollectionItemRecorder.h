#pragma once

#include <string>

namespace Modules::Journey::Config::Recorder {

// One row of the collection-piece table, keyed by piece id.
struct JourneyCollectionItemRecorder {
    int id = 0;       // never read: the table key is the piece id
    int quality = 1;  // grade; picks the title "JourneyCollectionUnlock{quality}" of the unlock tip
    std::string imagePath;
    std::string framePath;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("quality", quality);
        v("imagePath", imagePath);
        v("framePath", framePath);
    }
};

}  // namespace Modules::Journey::Config::Recorder
