#include "services/track/GameTrackPresenter.h"

namespace SDK::Track::GameTrack {

GameTrackPresenter& GameTrackPresenter::Instance() {
    static GameTrackPresenter presenter;
    return presenter;
}

void GameTrackPresenter::Init(const std::optional<Data::GameTrackConfig>& /*config*/) {}

void GameTrackPresenter::CheckSendTrack(const std::string& /*type*/, int /*count*/) {}

}  // namespace SDK::Track::GameTrack
