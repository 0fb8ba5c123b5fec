/*
 * Builds two screens on the Loading layer. The loader scene has just a backdrop, the wordmark and
 * a Loader; the loading screen adds a bouncing ball, cobwebs, logo flights and a bar, and leaves
 * the changing parts in GameStarter's fields.
 */
#include "content/Areas.h"
#include "content/kit/Theme.h"
#include "content/shell/Logo.h"
#include "content/shell/ShellScreens.h"
#include "content/sound/Sounds.h"
#include "platform/audio/SoundSource.h"
#include "shell/GameStarter.h"
#include "shell/Loader.h"
#include "shell/LoadingScreenBall.h"

namespace pinvale::content {
namespace {

constexpr Vec2 logoPosition{270, 540};

Ref<Object> addHiddenFlight(Ref<Object> logo, LogoStyle style, float duration) {
    const auto flight = addLogoFlight(logo, logoPosition, style);
    // Hidden from the start, because the flight begins when the object is shown.
    flight->hide();
    animateLogoFlight(flight, duration);
    return flight;
}

void addBouncingBall(Ref<Object> screen) {
    // The ball moves in world units, but must be drawn over the backdrop.
    const auto view = screen->addChild("worldView", Vec3(screenSize / 2.0f, 0));
    // Makes one child unit as large as one world unit on screen: a view 2 * defaultSize units high
    // fills the screen's height. With a height of 960 and a size of 5, the scale would be 96.
    view->setLocalScale(screenSize.y / (2 * Camera::defaultSize));
    const auto ball = addGlowingBall(view);
    // World units from the screen's centre: 1.2 to the right and 4 down.
    ball->setLocalPosition(Vec2(1.2f, -4));
    ball->setLocalScale(0.12f);
    ball->add<LoadingScreenBall>()->bounceSound = ball->add<SoundSource>(makeClip(sound::softBounce()), 0.1f);
}

Ref<Object> addCobwebs(Ref<Object> screen) {
    constexpr float side = 180;
    const auto cobwebs = screen->addChild("cobwebs");
    for (const bool right : {false, true}) {
        // Positions are centres, so half a side keeps the picture flush with the corner: the left
        // one is centred 90 in and 90 down.
        const Vec3 at(right ? screenSize.x - side / 2 : side / 2, screenSize.y - side / 2, 0);
        const auto cobweb = cobwebs->addChild("cobweb", at);
        cobweb->tag = theme::decorationTag;
        cobweb->add<Sprite>(Picture::art("shell/cobweb"), Vec2(side))->flipX = right;
    }
    return cobwebs;
}

} // namespace

void buildLoaderScene(Stage& stage) {
    const auto screen = stage.layer(Layer::Loading)->addChild("loader");
    Ui(screen).backdrop();
    addWordmark(screen, logoPosition);
    screen->add<Loader>();
}

void buildLoadingScreen(Stage& stage, GameStarter& starter) {
    const auto screen = starter.LoadingScreen = stage.layer(Layer::Loading)->addChild("LoadingScreen");
    Ui(screen).backdrop();
    addBouncingBall(screen);
    starter.halloweenDecoration = addCobwebs(screen);

    const auto logo = starter.logoParent = screen->addChild("logo");
    // Read once, so a later change of loadingTime leaves the clips as they are. A loading time of
    // 5 gives a flight of 4, and the ball rests for the remainder.
    const float flightSeconds = 0.8f * starter.loadingTime;
    addWordmark(logo, logoPosition);
    starter.logoAnimtionObject = addHiddenFlight(logo, LogoStyle::Plain, flightSeconds);
    starter.logoAnimtionObjectHalloween = addHiddenFlight(logo, LogoStyle::Halloween, flightSeconds);
    starter.loadingFill = Ui(screen).at(theme::centerX, 160).width(320).progressBar("loadingBar");
}

} // namespace pinvale::content
