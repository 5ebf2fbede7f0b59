#include "engine/render/Renderer.h"

#include "engine/platform/Memory.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

constexpr size_t mostHalvings = 2;
/// About a millisecond's copying; a larger picture goes alone.
constexpr float uploadedPerFrame = 1 << 20;
/// A megabyte's pictures.
constexpr float givenBackAtOnce = 1 << 18;

using AttachTexture = void (*)(GLenum target, GLenum attachment, GLenum textureTarget, GLuint texture, GLint level);
using WaitForDrawing = void (*)();

/// A driver that draws on threads of its own keeps a batch of drawing for each that it has in flight, and each holds
/// on to the pictures that it drew until it is used again. It adds one whenever all are busy and never drops any, so
/// after the drawing once fell behind, the later ones could keep pictures long gone for the rest of the game. Waiting
/// for each batch as it ends keeps it to one, which the next batch reuses.
void endBatch(SDL_Renderer* renderer, WaitForDrawing waitForDrawing) {
    if (waitForDrawing && SDL_RenderFlush(renderer) == 0)
        waitForDrawing();
}

void setBlending(SDL_Texture* texture, bool blend) {
    static const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // Without OpenGL, SDL knows only ordinary blending, which merely darkens soft edges.
    if (SDL_SetTextureBlendMode(texture, blend ? premultiplied : SDL_BLENDMODE_NONE) != 0)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

bool drawsThroughOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name).starts_with("opengl");
}

template <typename Function>
Function openGl(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

/// Sends drawing to a texture for as long as it lives. Each change of target ends a batch.
class Redirection {
public:
    Redirection(SDL_Renderer* renderer, SDL_Texture* target, AttachTexture attach, WaitForDrawing wait)
        : renderer(renderer), before(SDL_GetRenderTarget(renderer)), attach(target ? attach : nullptr),
          wait(target != before ? wait : nullptr) {
        endBatch(renderer, this->wait);
        SDL_SetRenderTarget(renderer, target);
    }
    ~Redirection() {
        endBatch(renderer, wait);
        // SDL keeps a framebuffer for each size of target and leaves the texture attached to it, and so the driver
        // would keep the pixels of the last one drawn into at each size long after it was destroyed.
        if (attach && SDL_RenderFlush(renderer) == 0)
            attach(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        SDL_SetRenderTarget(renderer, before);
    }

private:
    SDL_Renderer* renderer;
    SDL_Texture* before;
    AttachTexture attach;
    WaitForDrawing wait;
};

} // namespace

Renderer::Renderer(SDL_Window& window, Vec2 visibleSize)
    : sdl(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE),
          SDL_DestroyRenderer) {
    if (!sdl)
        throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
    if (drawsThroughOpenGl(sdl.get())) {
        attachTexture = openGl<AttachTexture>("glFramebufferTexture2D");
        waitForDrawing = openGl<WaitForDrawing>("glFinish");
    }
    SDL_RenderSetLogicalSize(sdl.get(), visibleSize.x, visibleSize.y);
    SDL_SetRenderDrawBlendMode(sdl.get(), SDL_BLENDMODE_BLEND);
    // Sides of a power of two are drawn one way and other sides another.
    for (const Vec2 sides : {Vec2{3, 3}, Vec2{2, 2}, Vec2{2, 3}, Vec2{3, 2}})
        if (const auto picture = createTexture(sides, SDL_TEXTUREACCESS_STATIC))
            practicePictures.push_back(picture);
    practiceTarget = createTexture({2, 2}, SDL_TEXTUREACCESS_TARGET);
}

/// A software renderer builds its code for each way of drawing when it first meets it, which can take a twentieth of
/// a second. Meeting one more way in each of the first frames keeps that out of the middle of an animation.
void Renderer::prepareNextWayOfDrawing() {
    enum Kind { opaque, blended, filled, kinds };
    const size_t ways = practicePictures.size() * 2 * 2 * kinds;
    if (waysPrepared == ways || !practiceTarget)
        return;
    size_t way = waysPrepared++;
    const auto next = [&](size_t choices) {
        const size_t choice = way % choices;
        way /= choices;
        return choice;
    };
    const auto kind = Kind(next(kinds));
    const bool clipped = next(2);
    const Redirection redirection(sdl.get(), next(2) ? practiceTarget.get() : nullptr, attachTexture, waitForDrawing);
    SDL_Texture* picture = practicePictures[next(practicePictures.size())].get();

    const SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderSetClipRect(sdl.get(), clipped ? &corner : nullptr);
    if (kind == filled) {
        SDL_RenderFillRect(sdl.get(), &corner);
    } else {
        setBlending(picture, kind == blended);
        SDL_RenderCopy(sdl.get(), picture, nullptr, &corner);
    }
    SDL_RenderSetClipRect(sdl.get(), nullptr);
}

void Renderer::draw(const Canvas& canvas) {
    prepareNextWayOfDrawing();
    drawOver(SDL_ALPHA_OPAQUE, canvas);
    uploadAhead();
}

void Renderer::present() {
    SDL_RenderPresent(sdl.get());
    endBatch(sdl.get(), waitForDrawing);
    // By now the driver has let go of the pictures that went before this frame, and the pages that this freed can go
    // back to the system.
    if (pixelsGivenBack >= givenBackAtOnce) {
        pixelsGivenBack = 0;
        handBackFreedPages();
    }
}

void Renderer::finish() {
    const SDL_Rect corner{0, 0, 1, 1};
    uint32_t pixel = 0;
    SDL_RenderReadPixels(sdl.get(), &corner, SDL_PIXELFORMAT_ABGR8888, &pixel, sizeof pixel);
}

std::optional<Image> Renderer::photograph(const Canvas& canvas) {
    std::optional<Image> image = Image::blank(canvas.size);
    if (!image)
        return std::nullopt;
    const auto target = createTexture(image->size(), SDL_TEXTUREACCESS_TARGET);
    const Redirection redirection(sdl.get(), target.get(), attachTexture, waitForDrawing);
    drawOver(SDL_ALPHA_TRANSPARENT, canvas);
    SDL_RenderReadPixels(sdl.get(), nullptr, SDL_PIXELFORMAT_ABGR8888, image->surface().pixels, image->surface().pitch);
    return image;
}

std::shared_ptr<Texture> Renderer::still(const Canvas& canvas) {
    const auto target = createTexture(canvas.size, SDL_TEXTUREACCESS_TARGET);
    if (!target)
        return nullptr;
    {
        const Redirection redirection(sdl.get(), target.get(), attachTexture, waitForDrawing);
        drawOver(SDL_ALPHA_TRANSPARENT, canvas);
    }
    auto picture = std::make_shared<Texture>("", canvas.size, Texture::Pixels{});
    picture->levels = {target};
    picture->pixelSize = canvas.size;
    picture->covers = unitSquare;
    return picture;
}

void Renderer::drawOver(uint8_t backdropAlpha, const Canvas& canvas) {
    // Walking from the front spares both drawing and decoding whatever a full-screen picture covers.
    std::vector<std::pair<Quad, SDL_Texture*>> frontFirst;
    for (auto quad = canvas.quads().rbegin(); quad != canvas.quads().rend(); ++quad) {
        if (!isShown(*quad))
            continue;
        frontFirst.emplace_back(*quad, levelFor(*quad));
        if (hidesAllBehind(*quad, canvas.size))
            break;
    }

    SDL_SetRenderDrawColor(sdl.get(), 0, 0, 0, backdropAlpha);
    SDL_RenderClear(sdl.get());
    for (auto entry = frontFirst.rbegin(); entry != frontFirst.rend(); ++entry) {
        clipTo(entry->first.clip, canvas.size);
        drawQuad(entry->first, entry->second, canvas.size.y);
    }
    SDL_RenderSetClipRect(sdl.get(), nullptr);
    if (canvas.darkness > 0) {
        SDL_SetRenderDrawColor(sdl.get(), 0, 0, 0, std::lround(canvas.darkness * 255));
        SDL_RenderFillRect(sdl.get(), nullptr);
    }
}

bool Renderer::isShown(const Quad& quad) {
    if (quad.opacity <= 0 || quad.bounds().intersection(quad.clip).isEmpty())
        return false;
    if (quad.texture->pending.valid())
        upload(*quad.texture);
    return !quad.texture->levels.empty() && !quad.part.intersection(quad.texture->covers).isEmpty();
}

bool Renderer::hidesAllBehind(const Quad& quad, Vec2 canvasSize) {
    const bool upright = quad.transform.xAxis.y == 0 && quad.transform.yAxis.x == 0;
    const Rect covered = quad.bounds().intersection(quad.clip);
    const Vec2 halfPixel{0.5, 0.5};
    return quad.texture->isOpaque && quad.opacity >= 1 && upright && covered.contains(halfPixel) &&
           covered.contains(canvasSize - halfPixel);
}

void Renderer::clipTo(const Rect& clip, Vec2 canvasSize) {
    const SDL_Rect box{int(clip.min.x), int(canvasSize.y - clip.max.y), int(clip.size().x), int(clip.size().y)};
    SDL_RenderSetClipRect(sdl.get(), clip.size() == canvasSize ? nullptr : &box);
}

void Renderer::drawQuad(const Quad& quad, SDL_Texture* level, float canvasHeight) {
    const auto faded = [&](uint8_t channel) { return uint8_t(std::lround(channel * std::min(quad.opacity, 1.f))); };
    const SDL_Color color{faded(quad.tint.red), faded(quad.tint.green), faded(quad.tint.blue), faded(255)};
    const Rect covers = quad.texture->covers;
    const auto vertex = [&](float u, float v) {
        const Vec2 point = quad.transform({u, v});
        const Vec2 texel = (Vec2{u, v} - covers.min) / covers.size();
        return SDL_Vertex{{point.x, canvasHeight - point.y}, color, {texel.x, 1 - texel.y}};
    };
    const auto [min, max] = quad.part.intersection(covers);
    const SDL_Vertex corners[] = {vertex(min.x, max.y), vertex(max.x, max.y), vertex(max.x, min.y),
                                  vertex(min.x, min.y)};
    constexpr int triangles[] = {0, 1, 2, 0, 2, 3};
    setBlending(level, !quad.texture->isOpaque || quad.opacity < 1);
    SDL_RenderGeometry(sdl.get(), level, corners, std::size(corners), triangles, std::size(triangles));
}

void Renderer::upload(Texture& texture) {
    // A picture that is to be drawn now cannot wait for the scene before it to go.
    if (texture.pending.wait_for(std::chrono::seconds::zero()) == std::future_status::timeout)
        textures().resumeDecoding();
    const std::optional<Image> image = texture.pending.get();
    if (!image)
        return reportMissing(texture.name);
    const auto uploaded = createTexture(image->size(), SDL_TEXTUREACCESS_STATIC);
    if (!uploaded || SDL_UpdateTexture(uploaded.get(), nullptr, image->surface().pixels, image->surface().pitch) != 0)
        return reportMissing(texture.name);
    texture.levels = {uploaded};
    texture.pixelSize = image->size();
    texture.covers = image->covers;
    texture.isOpaque = image->isOpaque;
}

/// Pictures are mostly asked for a little before they show, as a scene is built or a step is coming. Those that are
/// decoded by then are uploaded a few in each frame, so that the frame that first shows them has nothing left to do.
void Renderer::uploadAhead() {
    float pixels = 0;
    for (const std::shared_ptr<Texture>& texture : textures().decoded()) {
        if (pixels >= uploadedPerFrame)
            break;
        upload(*texture);
        pixels += texture->pixelSize.x * texture->pixelSize.y;
    }
}

/// Linear filtering turns jagged below half size, so a picture that is drawn that small is halved first.
SDL_Texture* Renderer::levelFor(const Quad& quad) {
    const auto length = [](Vec2 axis) { return std::hypot(axis.x, axis.y); };
    const Vec2 drawnSize =
        Vec2{length(quad.transform.xAxis), length(quad.transform.yAxis)} * quad.texture->covers.size();
    auto& levels = quad.texture->levels;
    size_t level = 0;
    for (Vec2 half = quad.texture->pixelSize / 2; level < mostHalvings; half = half / 2, ++level) {
        if (drawnSize.x >= half.x || drawnSize.y >= half.y || std::min(half.x, half.y) < 2)
            break;
        if (level + 1 == levels.size()) {
            const auto halved = createTexture(half, SDL_TEXTUREACCESS_TARGET);
            if (!halved)
                break;
            const Redirection redirection(sdl.get(), halved.get(), attachTexture, waitForDrawing);
            setBlending(levels[level].get(), false);
            SDL_RenderCopy(sdl.get(), levels[level].get(), nullptr, nullptr);
            levels.push_back(halved);
        }
    }
    return levels[level].get();
}

std::shared_ptr<SDL_Texture> Renderer::createTexture(Vec2 pixelSize, int access) {
    SDL_Texture* texture = SDL_CreateTexture(sdl.get(), SDL_PIXELFORMAT_ABGR8888, access, pixelSize.x, pixelSize.y);
    if (!texture)
        return nullptr;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    pixelsHeld += size_t(pixelSize.x * pixelSize.y);
    return {texture, [this, pixels = pixelSize.x * pixelSize.y](SDL_Texture* gone) {
                SDL_DestroyTexture(gone);
                pixelsHeld -= size_t(pixels);
                pixelsGivenBack += pixels;
            }};
}

} // namespace engine
