/*
 * Shows the stored photo in a spinning frame above a row of four buttons. A press switches touches
 * off, plays the button's sound and pulse, then runs its task. Saving paints the scene into the
 * file name that the constructor reads.
 */
#include "game/steps/packing/Certificate.h"

#include "engine/Engine.h"
#include "engine/storage/Files.h"
#include "game/core/AdmobHelper.h"
#include "game/core/ScreenManager.h"

namespace game {
namespace {

constexpr char photoFile[] = "RenderedImage.jpg";

} // namespace

Certificate::Certificate() : GameScreen(BannerMode::Hide, 15) {
    photoSprite.setTexture(Texture::decode(files().read(photoFile)));
    // The frame grows from scale 0, and the full turn of 360 degrees leaves it upright.
    photoFrame.run(together(rotateBy(0.5_s, 360), scaleTo(0.5_s, grid.stretch * 0.95f)));
    addMenuItem("BT_Menu.png", 322, sound::click, call(ScreenManager::onSelectionScreen));
    addMenuItem("BT_Level_MoreApps.png", 452, sound::click, sequence(call([this] { showMoreGames(); }), touches(true)));
    addMenuItem("BT_Share.png", 572, sound::click, sequence(call(AdmobHelper::ShareImageJNI), touches(true)));
    addMenuItem("BT_Save_Photo.png", 702, {"camera.mp3"}, call([this] { GenerateImage(); }));
}

// Sharing and the other games append touches(true) to their task, while GenerateImage switches
// touches on itself, whether or not the save succeeds. A new task that stays on this screen must
// do the same.
void Certificate::addMenuItem(const char* picture, float x, Sound sound, Action task) {
    Button& button = menuBar.add<Button>(picture, grid.uniform(x, 55));
    button.onClick = [this, &button, sound, task = std::move(task)] {
        TouchStatus(false);
        play(sound::silence);
        play(sound);
        button.run(sequence(pulse(0.2_s, grid.minScale, 0.9), task));
    };
}

void Certificate::GenerateImage() {
    Canvas canvas(size);
    // Painting just these two keeps the menu bar out of the photo.
    background.paint(canvas);
    photoFrame.paint(canvas);
    // After a failure the host would only save the earlier picture once more.
    if (savePicture(canvas, photoFile, ImageFormat::Jpeg))
        run(after(0.03_s, call(AdmobHelper::SaveImageAndroidJNI), touches(true)));
    else
        TouchStatus(true);
}

void Certificate::onTouchesBegan(Vec2 touchPoint) {
    debugLog("Began: X= %f  and  Y=%f", touchPoint.x, touchPoint.y);
}

} // namespace game
