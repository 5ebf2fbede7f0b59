#include "engine/scene/Stage.h"

#include "engine/audio/Audio.h"
#include "engine/platform/Memory.h"
#include "engine/platform/Platform.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"

#include <cmath>

namespace engine {

void Stage::replaceScene(std::unique_ptr<Scene> next, Seconds fade) {
    platform().observe("scene", next->name);
    if (running) {
        running->freeze();
        replaced.push_back(std::move(running));
    }
    running = std::move(next);
    fadeDuration = fadeLeft = fade;
}

void Stage::replaceScene(const std::function<std::unique_ptr<Scene>()>& create, Seconds fade) {
    textures().holdDecoding();
    replaceScene(create(), fade);
}

void Stage::pause() {
    finger.cancel();
    paused = true;
}

bool Stage::takesInput() const {
    return running && !paused && fadeLeft < roundingSlack;
}

void Stage::touchDown(Vec2 point) {
    finger.cancel();
    if (takesInput())
        finger.press(*running, point);
}

void Stage::touchMove(Vec2 point) {
    finger.move(point);
}

void Stage::touchUp() {
    finger.lift();
}

void Stage::releaseKey() {
    if (takesInput())
        tellLayers(*running, [](Layer& layer) { layer.onKeyReleased(); });
}

void Stage::step() {
    fadeLeft = std::max(fadeLeft - frameInterval, 0_s);
    if (!isFadingOut() && replacedPicture) {
        replacedPicture.reset();
        handBackFreedPages();
    }
    if (!isFadingOut() && !replaced.empty())
        letReplacedGo();
    if (running)
        running->step();
}

void Stage::keepReplacedAsPicture(Renderer& renderer) {
    if (replaced.empty() || !isFadingOut())
        return;
    if (!replacedPicture) {
        Canvas canvas(visibleSize);
        replaced.front()->paint(canvas);
        replacedPicture = renderer.still(canvas);
    }
    if (replacedPicture) {
        letReplacedGo();
        textures().resumeDecoding(picturesFrontFirst());
    }
}

/// Those of the running scene as it would be drawn now. A scene that covers itself while it is built, with an intro
/// over the whole screen, then shows as soon as what covers it is ready.
std::vector<const Texture*> Stage::picturesFrontFirst() const {
    Canvas canvas(visibleSize);
    running->paint(canvas);
    std::vector<const Texture*> pictures;
    for (auto quad = canvas.quads().rbegin(); quad != canvas.quads().rend(); ++quad)
        pictures.push_back(quad->texture);
    return pictures;
}

/// With the scenes go their pictures and the sounds that have finished, and the pages that they freed go back to the
/// system at once.
void Stage::letReplacedGo() {
    replaced.clear();
    textures().purge();
    audio().forgetIdleEffects();
    handBackFreedPages();
}

Canvas Stage::paint() const {
    Canvas canvas(visibleSize);
    if (isFadingOut() && replacedPicture)
        canvas.add({.texture = replacedPicture.get(), .transform = {{visibleSize.x, 0}, {0, visibleSize.y}}});
    else if (const Scene* shown = isFadingOut() && !replaced.empty() ? replaced.front().get() : running.get())
        shown->paint(canvas);
    if (fadeLeft >= roundingSlack)
        canvas.darkness = 1 - std::abs(2 * fadeLeft / fadeDuration - 1);
    return canvas;
}

} // namespace engine
