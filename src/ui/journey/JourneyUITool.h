#pragma once

#include <memory>
#include <string>

#include "platform/gui/GComponent.h"
#include "platform/gui/GTextField.h"
#include "ui/utils/Dialog.h"

namespace Modules::Journey::UI {

// Small helpers the Journey screens share; each accepts a child that failed to bind (null) and
// then does nothing, so a missing package child leaves its control inert.
namespace JourneyUITool {

inline void Show(platform::GObject* object, bool visible) {
    if (object) object->SetVisible(visible);
}

inline void SetVar(platform::GTextField* field, const std::string& name, const std::string& value) {
    if (!field) return;
    field->SetVar(name, value);
    field->FlushVars();
}

// The language text of the key, or the key itself when it has none.
std::string LanguageText(const std::string& key);

// Puts a blur over the dialog's content, or takes it away.
void SetBlur(Managers::UI::Utils::Dialog& dialog, bool blur);

// Blurs (or clears) the map and the collection screen, each when it is open: a piece tip is over them.
void BlurScreensUnderTip(bool blur);

// Plays the content's "out" transition and disposes the dialog when it ends (at once without one).
void PlayOutThenDispose(Managers::UI::Utils::Dialog& dialog);

// The number of pieces granted over all activities, in decimal.
std::string TotalPieces();

// The unlock date as the piece tip shows it: "yyyy/MM/dd".
std::string FormatDate(std::int64_t utcMs);

}  // namespace JourneyUITool

}  // namespace Modules::Journey::UI
