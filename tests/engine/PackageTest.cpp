/*
 * Points the bare engine at the built package and decodes or loads its pictures, sounds and
 * particle descriptions by file type. Names come from the folder itself, so a new file there is
 * tested without being listed.
 */
#include "engine/audio/MixerDevice.h"
#include "engine/particles/Emitter.h"
#include "engine/storage/Files.h"
#include "tests/engine/BareEngine.h"

namespace tests {
namespace {

/// Playing the game only measures pictures and looks for sounds; these tests read every file to its end.
class Package : public BareEngine {
protected:
    Package() {
        package = builtPackage();
        // The base constructor has already launched an engine on the temporary package, so the new
        // folder counts only after a restart.
        restart();
    }

    std::vector<std::string> filesOfType(const char* extension) const {
        std::vector<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(package))
            if (file.path().extension() == extension)
                names.push_back(file.path().filename());
        // With no names the loops below would pass without testing a thing.
        EXPECT_FALSE(names.empty());
        return names;
    }
};

TEST_F(Package, EveryPictureDecodesAtSingleAndExactlyDoubleDensity) {
    for (const std::string& name : filesOfType(".png")) {
        const std::optional<Image> single = Image::decode(files().readPackaged(name));
        const std::optional<Image> twice = Image::decode(files().readPackaged("2x/" + name));
        // A picture of 100 by 50 needs a twin in 2x of exactly 200 by 100.
        EXPECT_TRUE(single && twice && twice->size() == single->size() * 2) << name;
    }
}

TEST_F(Package, EverySoundLoads) {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    const std::unique_ptr<AudioDevice> mixer = openMixerDevice();
    // A picture must be refused as a sound; if it were accepted, the successes below would prove
    // nothing.
    ASSERT_FALSE(mixer->playEffect(package / "web_close.png", false)) << "this device does not decode";
    for (const std::string& name : filesOfType(".mp3"))
        EXPECT_TRUE(mixer->playEffect(package / name, false)) << name;
    EXPECT_TRUE(mixer->playMusic(package / "background_music.mp3"));
}

TEST_F(Package, EveryParticleDescriptionEmitsSomething) {
    for (const std::string& name : filesOfType(".plist")) {
        const std::vector<Emitter> emitters = Emitter::load(name);
        EXPECT_FALSE(emitters.empty()) << name;
        EXPECT_TRUE(std::ranges::all_of(emitters, [](const Emitter& it) { return it.count > 0 || it.rate > 0; }))
            << name;
    }
}

} // namespace
} // namespace tests
