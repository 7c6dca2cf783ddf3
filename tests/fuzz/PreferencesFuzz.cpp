// The preferences store read from a prefs.json that holds the input, then the records the game keeps
// in it. Whatever the file holds, saving what was read and reading it back gives the same file.

#include "core/session/SessionRecord.h"
#include "fuzz/FuzzSupport.h"
#include "platform/engine/FileIO.h"
#include "platform/engine/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto path = fuzz::DataDir::Fresh() / platform::Preferences::FileName;
    platform::WriteFileAtomic(path, fuzz::Text(data, size));

    auto& prefs = platform::Preferences::Instance();
    prefs.Load(path);
    prefs.Save();
    const auto saved = platform::ReadFile(path);
    prefs.Load(path);
    prefs.Save();
    if (platform::ReadFile(path) != saved) fuzz::Fail("the preferences changed on saving and loading again");

    const SessionRecord session = SessionRecord::Load();
    session.Save();
    prefs.Load(path);
    if (platform::JsonToText(SessionRecord::Load()) != platform::JsonToText(session))
        fuzz::Fail("the session record changed on saving and loading again");
    return 0;
}
