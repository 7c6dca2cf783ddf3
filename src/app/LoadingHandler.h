#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/gui/Controller.h"

namespace Gen::UIBinding::Loading {
class UI_LoadingPage;
}

// The staged start-up behind the loading page: the configuration tables, the remote values, the
// notifications, the new-day reset, the deal and level state, the UI packages, adverts, the
// Journey and the challenges, the privacy consent when it must be asked, then the notice to the
// Java layer.
class LoadingHandler {
public:
    // Stored at the end of every completed loading: the player has got through loading once.
    static inline const std::string AgreePrivacyCheck = "Loading.AgreePrivacyCheck";
    // The consent answer: 1 yes, 0 no; absent reads as -1.
    static inline const std::string AgreePrivacyCheck_DM = "AgreePrivacyCheck_DM";

    static platform::Routine Load();
    // Waits for the configuration tables, then hands each to its user.
    static platform::Routine InitConfigs();
    static std::shared_ptr<Gen::UIBinding::Loading::UI_LoadingPage> ShowLoadView();
    // Wires the page's agreement line: its links, and its check box when consent is still open.
    static void DoAgreeCheck(const std::shared_ptr<Gen::UIBinding::Loading::UI_LoadingPage>& page);
    static void UpdateIsAgreed();
    // "link1" the privacy page, "link2" the terms of service.
    static void OnAgreeClick(const std::string& link);
    // The daily counters start again on the first start of a day.
    static void CheckNewDay();
    static void InitMapAndLevel();
    // The consent dialog, when consent must be asked.
    static void CheckToShowDialog();
    // Ends once the player may go on.
    static platform::Routine WaitAgree();

    // Consent asked by the device's country instead of the remote value; nothing calls it.
    static platform::Routine CheckEuropeUnion();
    static void UnloadLoadView(const std::shared_ptr<Gen::UIBinding::Loading::UI_LoadingPage>& page);

    static bool IsAgreed() { return _isAgreed; }
    static void ResetForTests();

private:
    static void ShowConsentDialog(bool byCountry);

    static inline bool _isAgreed = true;
    static inline bool _isClickYes = false;
    static inline platform::Controller* _checkBtnState = nullptr;
    static inline const std::vector<std::string> _euCountries = {"DE", "FR", "IT", "NL", "BE", "LU", "IE", "DK", "GR",
                                                                 "ES", "PT", "AT", "FI", "SE", "PL", "HU", "CZ", "SK",
                                                                 "EE", "LV", "LT", "SI", "CY", "MT", "BG", "RO", "HR"};
};
