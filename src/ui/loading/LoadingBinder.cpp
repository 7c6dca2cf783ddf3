/*
 * Registers a C++ class for each of three package items, keyed by the item's URL. This has to run
 * before such items are created, or the dynamic casts in their CreateInstance methods yield null.
 */
#include "ui/loading/LoadingBinder.h"

#include "platform/gui/UIObjectFactory.h"
#include "ui/loading/UI_LoadingPage.h"
#include "ui/loading/UI_LoadingPrivacyDialog.h"
#include "ui/loading/UI_WindowSmall.h"

namespace Gen::UIBinding::Loading {

void LoadingBinder::BindAll() {
    using platform::UIObjectFactory;
    UIObjectFactory::SetPackageItemExtension<UI_LoadingPage>(UI_LoadingPage::URL);
    UIObjectFactory::SetPackageItemExtension<::Loading::UI_WindowSmall>(::Loading::UI_WindowSmall::URL);
    UIObjectFactory::SetPackageItemExtension<::Loading::UI_LoadingPrivacyDialog>(
        ::Loading::UI_LoadingPrivacyDialog::URL);
}

}  // namespace Gen::UIBinding::Loading
