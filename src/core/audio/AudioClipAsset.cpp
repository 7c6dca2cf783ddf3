/*
 * Turns a bundle's WAV bytes into a shared engine clip; a decoding failure is logged with the
 * clip's name and the reason, and yields null.
 */
#include "core/audio/AudioClipAsset.h"

#include <string>

#include "platform/engine/Log.h"

std::shared_ptr<AudioClipAsset> AudioClipAsset::FromBundle(std::string_view name, std::string_view bytes) {
    std::string error;
    auto clip = platform::AudioClip::FromWav(std::string(name), bytes, &error);
    if (!clip) {
        platform::Log::Error("Audio clip " + std::string(name) + " cannot be read: " + error);
        return nullptr;
    }
    return std::make_shared<AudioClipAsset>(AudioClipAsset{std::move(clip)});
}
