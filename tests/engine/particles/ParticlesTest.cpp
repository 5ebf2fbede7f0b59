/*
 * Feeds particle descriptions, written as property lists, to the engine and checks what is drawn.
 * Small helpers write one field each, `description` wraps them into a whole file, and `start`
 * packs that file and adds a system to the scene. Time moves just when a test waits or plays
 * frames, so positions and counts can be worked out beforehand.
 */
#include "engine/particles/Particles.h"
#include "tests/engine/BareEngine.h"

namespace tests {
namespace {

std::string field(const std::string& key, const std::string& value) {
    return "<key>" + key + "</key>" + value;
}

std::string number(const std::string& key, float value) {
    return field(key, format("<real>%g</real>", value));
}

std::string pair(const std::string& key, int first, int second) {
    return field(key, format("<array><integer>%d</integer><integer>%d</integer></array>", first, second));
}

std::string description(const std::string& fields, const std::string& picture = "box.png") {
    return "<plist><array><dict>" + field("picture", "<string>" + picture + "</string>") + fields +
           "</dict></array></plist>";
}

class ParticleSystems : public BareEngine {
protected:
    Particles& start(const std::string& file, const Pose& pose = {}) {
        pack("test.plist", file);
        return scene->add<Particles>("test.plist", pose);
    }
};

TEST_F(ParticleSystems, AParticleFliesFallsGrowsAndFadesInItsNodesSpace) {
    start(description(number("count", 1) + number("life", 2) + pair("origin", 5, -5) + number("angle", 90) +
                      number("speed", 30) + pair("gravity", 8, -20) + number("size", 10) + number("endScale", 3) +
                      number("fadeOut", 1) + field("colors", "<array><string>#ff8000</string></array>")),
          {{100, 50}, 2});
    // Half of the life of 2 s is over. Speed adds 30 upwards and gravity half of (8, -20), so the
    // particle is at (9, 15) in its node, which stands at (100, 50) with scale 2: (118, 80) in the
    // scene. Its scale is halfway from 1 to 3, so the size of 10 becomes 20, and the node makes
    // that 40.
    wait(1_s);
    const Quad particle = stage().paint().quads().at(0);
    EXPECT_THAT(particle.bounds().centre(), IsAt(100 + 2 * (5 + 4), 50 + 2 * (-5 + 30 - 10)));
    EXPECT_THAT(particle.bounds().size(), IsAt(40, 20));
    EXPECT_NEAR(particle.opacity, 0.5, 0.001);
    EXPECT_EQ(particle.tint.green, 0x80);
}

TEST_F(ParticleSystems, ABurstIsBornOverItsDurationAndThenFreesItself) {
    const auto burst = start(description(number("count", 4) + number("delay", 1) + number("duration", 2))).watch();
    // A quarter of a second off, so that no sample falls on a birth or a death. The counts fit
    // four births 0.5 s apart from 1 s on, with a life of 1 s: at 2.25 s the first has gone and
    // the second and third are there.
    wait(0.25_s);
    for (const size_t alive : {0, 0, 1, 2, 2, 2, 1, 0}) {
        EXPECT_EQ(drawnCentres().size(), alive) << "at " << recorder.now.count();
        wait(0.5_s);
    }
    EXPECT_TRUE(burst.expired());
}

TEST_F(ParticleSystems, AStreamIsInFullFlowFromTheStartAndTheSameForASeed) {
    const std::string stream = description(number("rate", 50) + number("life", 2) + pair("spread", 40, 10));
    start(stream);
    const std::vector<Vec2> atFirst = drawnCentres();
    // 50 a second living 2 s each make 100, and they are there before any time has passed. After
    // ten minutes the number must still be the same.
    EXPECT_NEAR(atFirst.size(), 100, 1);
    EXPECT_THAT(atFirst, testing::Each(IsAt(0, 0, 20)));
    // At least one lies beyond 15, so the particles really are spread and not heaped at the
    // origin.
    EXPECT_THAT(atFirst, testing::Contains(testing::Not(IsAt(0, 0, 15))));
    wait(600_s);
    EXPECT_NEAR(drawnCentres().size(), 100, 1);

    restart();
    start(stream);
    EXPECT_EQ(drawnCentres(), atFirst);
}

TEST_F(ParticleSystems, ABrokenDescriptionIsNamedAndShowsNothing) {
    const std::string one = number("count", 1);
    for (const std::string& file :
         {std::string(), description(one).substr(0, 40), std::string("<plist><dict/></plist>"),
          std::string("<plist><array><dict/></array></plist>"), description(one + number("sped", 1)),
          description(field("count", "<string>1</string>")), description(one + field("origin", "<array/>")),
          description(one + field("colors", "<array><string>red</string></array>")), description(number("count", 1e30)),
          description(number("rate", 1e30))}) {
        start(file);
        frames(2);
        // Named once although two frames have passed. Taking the list also empties it for the next
        // file.
        ASSERT_THAT(takeMissing(), ElementsAre("test.plist")) << file;
        EXPECT_THAT(drawnCentres(), IsEmpty());
    }
    // Here the description is sound, so the picture is named and not the file.
    start(description(one, "absent.png"));
    EXPECT_THAT(drawnCentres(), IsEmpty());
    EXPECT_THAT(takeMissing(), ElementsAre("absent.png"));
}

} // namespace
} // namespace tests
