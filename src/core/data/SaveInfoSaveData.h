#pragma once

// The save-info record (save file "info"): loaded at start-up, never changed or written.
struct SaveInfoSaveData {
    int Version = 0;

    template <class V>
    void Fields(V& v) {
        v("Version", Version);
    }
};
