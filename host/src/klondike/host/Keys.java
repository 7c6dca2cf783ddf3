package klondike.host;

/** The bridge keys the desktop host answers; agreed with the game's key table. */
final class Keys {
    static final String AndroidInAppRate = "AndroidInAppRate";
    static final String RemoteConfigSuc = "RemoteConfigSuc";
    static final String ServerTimestampUpdateSuc = "ServerTimestampUpdateSuc";
    static final String EnterHome = "EnterHome";
    static final String OpenPrivacyPage = "OpenPrivacyPage";
    static final String OpenTermsServicePage = "OpenTermsServicePage";
    static final String OpenEmailFeedback = "OpenEmailFeedback";
    static final String SetUserConsent = "SetUserConsent";
    static final String GetLanguageCode = "GetLanguageCode";
    static final String GetCountryCode = "GetCountryCode";
    static final String GetJsonConfigStringValue = "GetJsonConfigStringValue";
    static final String ADLoaded = "ADLoaded";
    static final String ADDisplayed = "ADDisplayed";
    static final String ADDisplayFail = "ADDisplayFail";
    static final String ADClicked = "ADClicked";
    static final String ADClosed = "ADClosed";
    static final String ADRewarded = "ADRewarded";
    static final String LoadAD = "LoadAD";
    static final String Load2ShowAD = "Load2ShowAD";
    static final String ADPageShow = "ADPageShow";
    static final String VisibleBanner = "VisibleBanner";
    static final String CallShowAD = "CallShowAD";
    static final String GetRemoteConfigINTValue = "GetRemoteConfigINTValue";
    static final String IsRemoteConfigBoolValue = "IsRemoteConfigBoolValue";
    static final String GetRemoteConfigFloatValue = "GetRemoteConfigFloatValue";
    static final String GetRemoteConfigStringValue = "GetRemoteConfigStringValue";
    static final String Report = "Report";
    static final String ReportAttributionEvent = "ReportAttributionEvent";
    static final String ReportAltAttributionEvent = "ReportAltAttributionEvent";
    static final String ReportAltAttributionRevenueEvent = "ReportAltAttributionRevenueEvent";

    private Keys() {}
}
