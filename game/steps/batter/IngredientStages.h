#pragma once

#include "game/steps/batter/Pot.h"

namespace game {

/// Stages 1 to 4 of steps 1 and 2: milk from the jug, then sugar, butter and fruit from the bowl, into the pot.
class IngredientStages {
public:
    enum Stage { Milk = 1, Sugar, Butter, Fruit };

    struct Look {
        // The tools and the hint stand at work spots around these.
        float toolAnchor;
        float hintAnchor;
        int jugZ;
        Vec2 milkPourSpot;
        Vec2 sugarPourSpot;
        Vec2 piecesPourSpot;
        // Where the tools leave to.
        float jugExitX;
        float bowlExitX;
        /// From one tool's leaving to the next one's coming.
        Seconds changeover;
        /// From the praise for the bowl's contents to the next stage.
        Seconds praiseTime;
    };

    IngredientStages(StepScreen& step, Node& parent, Pot& pot, const Look& look);

    void enterStage();
    void pointAtTool();
    void onTouchesBegan(Vec2 touchPoint);
    /// Takes the bowl away for good.
    void clearAway(Action afterwards);

    std::vector<Sprite*> contents() const { return {&milkInPot, &sugarInPot, &butterInPot, &fruitInPot}; }
    const Node& bowlSprite() const { return bowl; }

private:
    Vec2 workSpot(Vec2 point) const { return step.grid.workSpot(point, look.toolAnchor); }
    Vec2 homeSpot() const { return workSpot(step.stageNumber == Milk ? Vec2{831, 184} : Vec2{819, 141}); }
    const char* bowlKind() const { return step.stageNumber == Butter ? "bowl1" : "bowl2"; }
    void ChangeTexture();
    void putBack(Sprite& tool);
    void pourMilk();
    void pourBowl();
    void pourSugar();
    void pourPieces(Sprite& inBowl, Sprite& inPot, const std::vector<std::string>& tumble, Seconds pourTime);
    Action endPour();
    Action bowlLeaves() const;

    StepScreen& step;
    Pot& pot;
    const Look look;
    /// The tools' other looks, ready for the moment they change.
    const std::array<std::shared_ptr<Texture>, 5> otherLooks{
        textures().get("scene1_jug1.png"), textures().get("bowl1.png"), textures().get("bowl1_1.png"),
        textures().get("bowl1_3.png"), textures().get("bowl2_1.png")};

    Sprite& milkInPot = pot.potBack.add<Sprite>("scene1_milk_pot.png", {.position = {150, 148}, .scale = 0});
    Sprite& sugarInPot = pot.potBack.add<Sprite>("scene1_suger_pot.png", {.position = {156, 160}, .scale = 0});
    Sprite& butterInPot = pot.potBack.add<Sprite>("butter_1.png", hidden({{204, 259}}));
    Sprite& fruitInPot = pot.potBack.add<Sprite>(format("%d_1.png", globals.CakeNo), hidden({{204, 259}}));

    Sprite& jug;
    Sprite& jugMilk = jug.add<Sprite>("scene1_jug_milk.png", {.position = {73, 195}, .z = 2});
    std::array<Particles*, 2> milkStreams{
        &jug.add<Particles>("pourMilk.plist", hidden({.position = {35, 197}, .z = 2, .rotation = 50})),
        &jug.add<Particles>("pourMilk.plist", hidden({.position = {26, 197}, .z = 2, .rotation = 50}))};

    Sprite& bowl;
    Sprite& sugarInBowl = bowl.add<Sprite>("scene1_suger_bowl.png", hidden({.position = {84, 92}, .z = 2}));
    Sprite& butterInBowl = bowl.add<Sprite>("butter_bowl.png", hidden({.position = {84, 92}, .z = 2}));
    Sprite& fruitInBowl =
        bowl.add<Sprite>(format("bowlfruit%d.png", globals.CakeNo), hidden({.position = {84, 92}, .z = 2}));
    Sprite& bowlFront = bowl.add<Sprite>("bowl2_3.png", {.position = {84, 82}, .z = 3});
    Particles& sugarStream =
        bowl.add<Particles>("pourSuger.plist", hidden({.position = {17, 97}, .scale = 0.7, .z = 2, .rotation = 50}));
};

} // namespace game
