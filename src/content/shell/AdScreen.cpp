/*
 * Builds the ad panel on the Top layer, hidden, and hands AdPanel the parts that change: panel,
 * close button, progress ring and seconds text.
 */
#include "content/shell/Logo.h"
#include "content/shell/ShellScreens.h"
#include "shell/AdPanel.h"

namespace pinvale::content {

void buildAdPanel(Stage& stage) {
    using theme::centerX;
    AdPanel& ad = *stage.addManager<AdPanel>("AdPanel");
    const auto screen = Ui(stage.layer(Layer::Top)).group("adPanel");
    ad.panel = screen.root();
    ad.panel->hide();

    screen.backdrop();
    ad.closeButton = screen.at(theme::backPlace).iconButton("closeAd", "close");
    addLogoFlight(ad.panel, {centerX, 640});
    addWordmark(ad.panel, {centerX, 640});
    screen.at(centerX, 560).heading("Make a level. Stump a friend.");
    ad.progress = screen.at(centerX, 360).progressRing("adProgress", 128);
    // Shares the ring's centre, so the number sits inside it, and starts empty.
    ad.secondsText = screen.at(centerX, 360).hero("");
    screen.at(centerX, 256).caption("Watch to the end for your reward");
}

} // namespace pinvale::content
