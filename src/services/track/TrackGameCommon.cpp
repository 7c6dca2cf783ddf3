#include "services/track/TrackGameCommon.h"

namespace SDK::Track::GameTrack {

void TrackGameCommon::AppStart() {}
void TrackGameCommon::SystemInit() {}
void TrackGameCommon::SdkInit() {}
void TrackGameCommon::EnterMain() {}
void TrackGameCommon::LoadPageShow(const std::string& /*value1*/, const std::string& /*value2*/) {}
void TrackGameCommon::LoadPageClose(const std::string& /*value1*/, const std::string& /*value2*/) {}
void TrackGameCommon::LoadWindowShow(const std::string& /*value1*/, const std::string& /*value2*/) {}
void TrackGameCommon::LoadWindowClose(const std::string& /*value1*/, const std::string& /*value2*/) {}
void TrackGameCommon::LoadButtonClick(const std::string& /*value1*/, const std::string& /*value2*/) {}

}  // namespace SDK::Track::GameTrack
