/*
 * Runs four pouring stages, chosen by step.stageNumber, with a jug for the first and a bowl for
 * the rest. enterStage() arms the stage's tool and brings it in, onTouchesBegan() passes it to
 * step.pickUp(), and then a drop starts the pour while a miss calls putBack(). A pour is a set of
 * actions on several sprites that are matched only by their times, and one of them ends in
 * step.nextStage(), so a change to one time usually means changing others.
 */
#include "game/steps/batter/IngredientStages.h"

namespace game {
namespace {

constexpr Sound sugarSound{"sugar_grinder.mp3", true};
constexpr Sound piecesSound{"add butter.mp3", true};

// Both steps put the pot's back half at z 3 and its front half at 4, so a tool at 3 pours between
// them and one at 1 is behind both.
constexpr int betweenPotHalves = 3;
constexpr int behindPot = 1;
constexpr Seconds tumbleFrame = 0.3_s;

int fruitFrameCount() {
    // CakeNo runs from 1 to 5, so cake 3 has 7 frames; at() throws for any other number.
    return std::array{9, 9, 7, 8, 10}.at(globals.CakeNo - 1);
}

Action tilt() {
    return rotateTo(0.5_s, -50);
}

Action flow() {
    // The stream ends at 6.1 s, just as the jug in pourMilk() starts back after 0.5 s of tilting
    // and 5.6 s of waiting.
    return after(1.1_s, show(), wait(5_s), hide());
}

} // namespace

IngredientStages::IngredientStages(StepScreen& step, Node& parent, Pot& pot, const Look& look)
    : step(step), pot(pot), look(look),
      jug(parent.add<Sprite>("scene1_jug.png", step.grid.uniform(1331, 184, look.jugZ))),
      bowl(parent.add<Sprite>("bowl2.png", step.grid.uniform(1319, 141, 10))) {
    jug.add<Sprite>("scene1_jug_front.png", {.position = {86, 121}, .z = 3});
}

void IngredientStages::enterStage() {
    const Action arrive = sequence(moveTo(1_s, homeSpot()), step.showHint());
    arm(step.stageNumber == Milk ? jug : bowl);
    if (step.stageNumber == Milk) {
        jug.run(arrive);
    } else if (step.stageNumber == Sugar) {
        sugarInBowl.visible = true;
        jug.run(sequence(moveTo(0.5_s, step.grid(look.jugExitX, 184)), hide()));
        bowl.run(after(look.changeover, arrive));
    } else {
        (step.stageNumber == Butter ? butterInBowl : fruitInBowl).run(after(0.5_s, show()));
        // The picture is changed while the bowl is away from its place. With a changeover of 0.5 s
        // the hint comes after 0.5 + 0.5 + 1 = 2 s.
        bowl.run(sequence(bowlLeaves(), wait(look.changeover), show(), call([this] { ChangeTexture(); }), arrive));
    }
}

void IngredientStages::clearAway(Action afterwards) {
    bowl.run(sequence(bowlLeaves(), std::move(afterwards)));
}

Action IngredientStages::bowlLeaves() const {
    return sequence(moveTo(0.5_s, step.grid(look.bowlExitX, 141)), hide());
}

void IngredientStages::pointAtTool() {
    step.handHint.bob(step.grid.workSpot({813, step.stageNumber == Milk ? 330.f : 250.f}, look.hintAnchor));
}

void IngredientStages::ChangeTexture() {
    jug.setPicture("scene1_jug.png");
    bowl.setPicture(format("%s.png", bowlKind()));
    bowlFront.setPicture(format("%s_3.png", bowlKind()));
}

void IngredientStages::onTouchesBegan(Vec2 touchPoint) {
    if (isArmed(jug) && step.canPickUp(jug, touchPoint)) {
        jug.setPicture("scene1_jug1.png");
        step.pickUp({{&jug}, [this] { pourMilk(); }, [this] { putBack(jug); }});
    } else if (isArmed(bowl) && step.canPickUp(bowl, touchPoint)) {
        // This also brings touches back a second from now, even in the middle of a pour.
        step.HandIndication();
        bowl.setPicture(format("%s_1.png", bowlKind()));
        step.pickUp({{&bowl}, [this] { pourBowl(); }, [this] { putBack(bowl); }});
    }
}

void IngredientStages::putBack(Sprite& tool) {
    tool.run(sequence(moveTo(0.5_s, homeSpot()), call([this] { ChangeTexture(); }), step.showHint()));
    // Touches return 0.1 s after the tool is home.
    step.touchesOnAfter(0.6_s);
}

Action IngredientStages::endPour() {
    // homeSpot() is worked out when the pour is set up, while stageNumber still belongs to this
    // tool.
    return sequence(DelaySound(sound::silence), together(moveTo(0.5_s, homeSpot()), rotateTo(0.5_s, 0)),
                    call([this] { ChangeTexture(); }));
}

void IngredientStages::pourMilk() {
    jug.z = betweenPotHalves;
    jug.position = workSpot(look.milkPourSpot);
    jug.run(sequence(tilt(), wait(5.6_s), endPour()));
    step.run(after(1.1_s, DelaySound(sound::pouring)));
    for (Particles* stream : milkStreams)
        stream->run(flow());
    jugMilk.run(after(1.6_s, scaleTo(4_s, 0)));
    // The pot fills from 1.6 to 5.6 s, the same span in which the jug empties.
    milkInPot.run(after(1.6_s, scaleTo(4_s, 1), step.successBurst(pot.potFront), wait(2_s), step.nextStage()));
}

// In the fruit's pattern %%d survives the first format, so cake 2 gives "2_%d.png" for frames() to
// number.
void IngredientStages::pourBowl() {
    if (step.stageNumber == Sugar)
        pourSugar();
    else if (step.stageNumber == Butter)
        pourPieces(butterInBowl, butterInPot, frames("butter_%d.png", 8), 2.5_s);
    else
        pourPieces(fruitInBowl, fruitInPot, frames(format("%d_%%d.png", globals.CakeNo), fruitFrameCount()),
                   fruitFrameCount() * tumbleFrame);
}

void IngredientStages::pourSugar() {
    bowl.position = workSpot(look.sugarPourSpot);
    bowl.run(sequence(tilt(), ChangeOrder(bowl, betweenPotHalves), wait(5.5_s), endPour()));
    step.run(after(1.1_s, DelaySound(sugarSound)));
    sugarStream.run(flow());
    sugarInBowl.run(after(1_s, scaleTo(5.6_s, 0)));
    // The two waits add up to 2 s, so praiseTime moves the burst but not the next stage: 2 s puts
    // the burst at 5 s, 1 s puts it at 6 s. praiseTime must not be above 2 s, or the first wait
    // turns negative.
    sugarInPot.run(after(1_s, scaleTo(4_s, 1), wait(2_s - look.praiseTime), step.successBurst(pot.potFront),
                         wait(look.praiseTime), step.nextStage()));
}

void IngredientStages::pourPieces(Sprite& inBowl, Sprite& inPot, const std::vector<std::string>& tumble,
                                  Seconds pourTime) {
    bowl.position = workSpot(look.piecesPourSpot);
    // pourTime has to cover the tumble: 8 butter frames of 0.3 s take 2.4 of the 2.5 s, and 10
    // fruit frames take 3 s.
    bowl.run(sequence(tilt(), DelaySound(piecesSound), ChangeOrder(bowl, behindPot), wait(pourTime), endPour(),
                      step.successBurst(pot.potFront), wait(look.praiseTime), step.nextStage()));
    inBowl.run(after(0.5_s, hide()));
    inPot.run(after(0.5_s, show()));
    inPot.run(animate(tumbleFrame, tumble));
}

} // namespace game
