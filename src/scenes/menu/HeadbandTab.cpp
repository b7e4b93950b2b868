/*
 * Puts the headband tab into the menu. The saved view goes into the tab itself, while the scan
 * page, the QR scanner and the signal check go among the pages that cover the screen.
 */
#include "scenes/headband/Cards.h"
#include "scenes/headband/QrScanner.h"
#include "scenes/headband/SavedView.h"
#include "scenes/headband/ScanPage.h"
#include "scenes/headband/SignalCheck.h"
#include "scenes/menu/MainMenu.h"

namespace scenes {

UIObject& BuildHeadbandTab(const MainMenu& menu) {
    AddHeadbandCards(menu.pool);
    return Tab(menu.tabBar, menu.panels, {"Headband", "headband", "UI_Headband"}, [&](Object& tab) {
        auto& saved = BuildSavedView(tab, menu.pages);
        auto& scan = BuildScanPage(menu.pages);
        saved.bottomButtons = menu.tabBar.Owner().Get<AlphaGroup>();
        // The two views point at each other, so both must exist before either link is set.
        saved.scanKelviruneScreen = scan.Owner();
        scan.savedKelviruneScreen = saved;
        scan.useQRScanningBtn->Get<Button>().onClick.Add(BuildQrScanner(menu.pages, scan),
                                                         &KelviruneQRScanner::TryOpenScanner);
        BuildSignalCheck(menu.pages);
    });
}

}  // namespace scenes
