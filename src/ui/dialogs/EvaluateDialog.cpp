/*
 * Shows the rating prompt and reports its opening and a feedback tap to analytics. Both events
 * carry the entry type that InitData took from the opener's arguments, so they can be matched by
 * origin.
 */
#include "ui/dialogs/EvaluateDialog.h"

#include <string>

#include "core/bridge/MobileBase.h"
#include "core/res/UIPackageNames.h"
#include "services/analytics/MobileAnalytics.h"

namespace Managers::UI::Dialogs {

using MobileApp::Analytics::MobileAnalytics;

// Reads the argument at index 0 and falls back to 0 when the opener gave none.
void EvaluateDialog::InitData(const Utils::DialogArgs& args) { _enterType = TryGetArgs<int>(args, 0, 0); }

void EvaluateDialog::OnInit() { SetContentWith(UIPackageNames::Package_Evaluate, "EvaluateDialog", FixMode::Center); }

void EvaluateDialog::OnEnter() {
    MobileAnalytics::Track512Commit("rate_show", std::to_string(_enterType), std::nullopt);
    listStar = FindContentChild<platform::GList>("ListStar");
}

void EvaluateDialog::InitTouchListener() {
    AddButtonClick("node.Button_Close", Handler(&EvaluateDialog::Close));
    AddButtonClick("m_btnGp", Handler(&EvaluateDialog::Close));
    AddButtonClick("m_btnFeedback", Handler(&EvaluateDialog::OnFeedbackClick));
}

// The event is committed before the mail form opens, so it is already handed over if the player
// leaves the game there.
void EvaluateDialog::OnFeedbackClick() {
    MobileAnalytics::Track512Commit("rate_feedback", std::to_string(_enterType), std::nullopt);
    MobileApp::MobileBase::OpenEmailFeedback("");
    Close();
}

}  // namespace Managers::UI::Dialogs
