#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/Audio.h"

// A sound of a bundle (WAV bytes), decoded for the engine's audio.
struct AudioClipAsset {
    static constexpr std::string_view AssetType = "audio";

    std::shared_ptr<platform::AudioClip> Clip;

    // Nothing, logged as an error, when the bytes are no readable WAV file.
    static std::shared_ptr<AudioClipAsset> FromBundle(std::string_view name, std::string_view bytes);
};
