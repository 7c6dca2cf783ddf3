#pragma once

#include <string>

namespace SDK::Track::GameTrack {

// Tracking events of the application's life cycle and of its pages, windows and buttons.
class TrackGameCommon {
public:
    static void AppStart();
    static void SystemInit();
    static void SdkInit();
    static void EnterMain();

    // A page was shown, coming from another page.
    static void LoadPageShow(const std::string& value1, const std::string& value2);
    // A page was closed, going to another page.
    static void LoadPageClose(const std::string& value1, const std::string& value2);
    // A window was shown over a page.
    static void LoadWindowShow(const std::string& value1, const std::string& value2);
    // A window over a page was closed.
    static void LoadWindowClose(const std::string& value1, const std::string& value2);
    // A button was pressed.
    static void LoadButtonClick(const std::string& value1, const std::string& value2 = {});
};

}  // namespace SDK::Track::GameTrack
