/*
 * Builds the services, publishes them through one pointer that the free functions read, and
 * advances them frame by frame. A step runs the posted tasks first, then, unless the stage is
 * paused or the application has ended, network answers, finished errands and the stage. Errands
 * work on threads of their own and give back a callback for the thread that steps the engine. The
 * list of posted tasks has a mutex, as other threads add to it.
 */
#include "engine/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/net/Http.h"
#include "engine/platform/Log.h"
#include "engine/render/DecodingSlot.h"
#include "engine/render/FontCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

#include <cassert>
#include <random>
#include <utility>

namespace engine {
namespace {

Engine::Services* current = nullptr;

std::mutex postedMutex;
std::vector<Callback> posted;

// Empties the list under the lock but leaves the running to the caller, so a task may post another
// without a deadlock; that one waits for the next step.
std::vector<Callback> takePosted() {
    const std::lock_guard lock(postedMutex);
    return std::exchange(posted, {});
}

bool isStillThere(const std::weak_ptr<Node>& watched) {
    const auto node = watched.lock();
    return node && node->isLive();
}

bool store(const std::string& bytes, const std::string& name) {
    if (bytes.empty())
        warn("Cannot encode %s", name.c_str());
    return !bytes.empty() && files().write(name, bytes);
}

// The larger ratio wins: a visible size of 960 by 640 over a design of 480 by 400 gives 2 and 1.6,
// so 2.
float magnification(Vec2 visibleSize, const Application& application) {
    const Vec2 factors = visibleSize / application.designSize();
    return std::max(factors.x, factors.y);
}

} // namespace

/// In the order in which they need one another; they are destroyed from the last to the first.
struct Engine::Services {
    // Members are built in the order of their declaration, so textures can still read toRun before
    // application, declared further down, takes it over.
    Services(Setup given, std::unique_ptr<Application> toRun)
        : setup(std::move(given)), textures(magnification(setup.visibleSize, *toRun), setup.drawsEveryFrame),
          application(std::move(toRun)) {}

    // As the first member, it sets the pointer before any service is built and clears it after the
    // last is destroyed, so constructors and destructors can reach the services declared before
    // their own.
    struct Registration {
        explicit Registration(Services* services) {
            assert(!current);
            current = services;
        }
        ~Registration() { current = nullptr; }
    } registration{this};

    Setup setup;
    std::mt19937 random{setup.seed};
    Files files{setup.packageFolder, setup.writableFolder};
    Settings settings;
    Audio audio{std::move(setup.audioDevice)};
    TextureCache textures;
    FontCache fonts;
    Http http;
    /// Work on another thread, giving what is then to be done on the main loop.
    struct Errand {
        std::weak_ptr<Node> requester;
        std::stop_source stop{};
        std::future<Callback> result{};
    };
    // A future from std::async waits for its thread when it is destroyed. Declared after textures,
    // this list goes before them, so no errand outlives them.
    std::list<Errand> errands;
    void startErrand(const Node& requester, std::function<Callback(const std::stop_token&)> work);
    /// Waits for each, in order, and does what it gives.
    static void handOver(std::list<Errand> done);
    Stage stage{setup.visibleSize};
    std::unique_ptr<Application> application;
    bool inBackground = false;
    bool ended = false;
};

Engine::Engine(Setup setup, std::unique_ptr<Application> application)
    : services(std::make_unique<Services>(std::move(setup), std::move(application))) {}

// Destroying the errands waits for their threads, so all are asked to stop beforehand. Tasks still
// posted are dropped without being run.
Engine::~Engine() {
    for (Services::Errand& errand : services->errands)
        errand.stop.request_stop();
    takePosted();
}

void Engine::launch() {
    services->application->onLaunch();
}

void Engine::step() {
    for (const Callback& task : takePosted())
        task();
    if (!stage().isPaused() && !hasEnded()) {
        http().deliver();
        std::list<Services::Errand> done;
        // The iterator moves on before the splice, which carries its element into the other list.
        // All finished errands are gathered before any callback runs, since a callback may start
        // new ones.
        for (auto next = services->errands.begin(); next != services->errands.end();)
            if (const auto errand = next++; errand->result.wait_for(0_s) == std::future_status::ready)
                done.splice(done.end(), services->errands, errand);
        Services::handOver(std::move(done));
        stage().step();
        // Before the frame is drawn: a picture of the package that it needs may be waiting for the slot that the
        // errand of one that has just gone still holds.
        for (Services::Errand& errand : services->errands)
            if (!isStillThere(errand.requester))
                errand.stop.request_stop();
        if (services->setup.drawsEveryFrame && hasView())
            stage().keepReplacedAsPicture(renderer());
    }
    textures().resumeDecoding();
}

// Answers may start errands and errands may lead to requests, so both are drained in turn until a
// delivery leaves no errand behind. Taking the whole list out lets callbacks add to a fresh one.
void Engine::catchUp() {
    for (http().deliverAll(); !services->errands.empty(); http().deliverAll())
        Services::handOver(std::exchange(services->errands, {}));
}

// The flag is swapped within the test, so a repeated call is not passed on, and neither is a
// return to the foreground that no departure came before.
void Engine::enterBackground() {
    if (!hasEnded() && !std::exchange(services->inBackground, true))
        services->application->onBackground();
}

void Engine::enterForeground() {
    if (!hasEnded() && std::exchange(services->inBackground, false))
        services->application->onForeground();
}

bool Engine::hasEnded() const {
    return services->ended;
}

Renderer& Engine::renderer() {
    return services->setup.view->renderer();
}

void runOnMainLoop(Callback task) {
    const std::lock_guard lock(postedMutex);
    posted.push_back(std::move(task));
}

void Engine::Services::startErrand(const Node& requester, std::function<Callback(const std::stop_token&)> work) {
    Errand& errand = errands.emplace_back(Errand{.requester = requester.watch()});
    // The launch policy matters: a deferred future never reports that it is ready, and step()
    // would pass it over forever.
    errand.result = std::async(std::launch::async, std::move(work), errand.stop.get_token());
}

void Engine::Services::handOver(std::list<Errand> done) {
    for (Errand& errand : done)
        if (const Callback then = errand.result.get())
            then();
}

void runAside(const Node& requester, std::function<Callback(const std::stop_token&)> work) {
    current->startErrand(requester, [work = std::move(work), watched = requester.watch()](const std::stop_token& stop) {
        const DecodingSlot slot;
        // The stop is checked once the slot is held, so work whose requester left during the wait
        // is skipped. The requester is checked again on the main loop, as it may leave in between.
        return Callback([then = stop.stop_requested() ? Callback() : work(stop), watched] {
            if (then && isStillThere(watched))
                then();
        });
    });
}

void endApplication() {
    if (std::exchange(current->ended, true))
        return;
    platform().observe("quit", "");
    // The window may linger for a moment, but the game it showed is over: it hears nothing more.
    stage().pause();
}

uint32_t randomNumber() {
    return current->random();
}

bool hasView() {
    return current->setup.view != nullptr;
}

void createView(const std::string& title) {
    current->setup.view =
        std::make_unique<View>(View::Options{.title = title, .size = stage().visibleSize, .offscreen = true},
                               current->application->drawingAttributes());
}

bool savePicture(const Canvas& canvas, const std::string& name, ImageFormat format) {
    const std::optional<Image> photo = current->setup.view->renderer().photograph(canvas);
    return store(photo ? photo->encode(format) : std::string(), name);
}

void savePictureAside(const Canvas& canvas, const std::string& name, ImageFormat format, const Node& requester,
                      std::function<void(bool isStored)> onStored) {
    std::optional<Image> photo = current->setup.view->renderer().photograph(canvas);
    auto picture = photo ? std::make_shared<Image>(std::move(*photo)) : nullptr;
    // Does not go through runAside(), whose callback does nothing once the requester has left:
    // here an encoded picture is still stored, and only onStored is skipped.
    current->startErrand(requester, [=, watched = requester.watch()](const std::stop_token& stop) -> Callback {
        std::string bytes = picture ? picture->encode(format, stop) : std::string();
        // No one is left to hear of it: neither half a file nor a whole one is stored.
        if (stop.stop_requested())
            return {};
        return [bytes = std::move(bytes), name, watched, onStored] {
            const bool isStored = store(bytes, name);
            if (isStillThere(watched))
                onStored(isStored);
        };
    });
}

// clang-format off
Platform& platform() { return current->setup.platform; }
Host& host() { return current->setup.host; }
Files& files() { return current->files; }
Settings& settings() { return current->settings; }
Audio& audio() { return current->audio; }
TextureCache& textures() { return current->textures; }
FontCache& fonts() { return current->fonts; }
Http& http() { return current->http; }
Stage& stage() { return current->stage; }
// clang-format on

} // namespace engine
