/*
 * Builds actions as closures that keep their progress in their own captures. Each takes what it
 * needs from the time in the Playback and leaves the remainder, so steps in a sequence follow one
 * another within a frame. Tweens rest on timed(), which turns time into a share, while sequence(),
 * together() and forever() pass the Playback on to the actions inside them.
 */
#include "engine/action/Actions.h"

#include "engine/ui/ProgressBar.h"

#include <algorithm>

namespace engine {
namespace {

template <class Effect>
Action instant(Effect effect) {
    return [effect = std::move(effect)](Playback& playback) {
        effect(playback.node);
        return true;
    };
}

/// Calls `apply` each frame with the node and the elapsed share of `duration`, the last time with exactly 1.
template <class Apply>
Action timed(Seconds duration, Apply apply) {
    // With 0.025 s to fill, a first frame of 1/60 s gives a share of about 0.67; the second spends
    // the remaining 0.0083 s, gives 1 and leaves as much for the next action. A duration of zero
    // is done at once, before the division.
    return [=, left = duration](Playback& playback) mutable {
        const Seconds spent = std::min(playback.time, left);
        playback.time -= spent;
        left -= spent;
        const bool done = left < roundingSlack;
        apply(playback.node, done ? 1.f : static_cast<float>(1 - left / duration));
        return done;
    };
}

/// Takes a property from the value it has at the start to `goal(that value)`.
template <class Value, class Owner, class Goal>
Action tween(Seconds duration, Value Owner::*property, Goal goal, Ease ease = linear) {
    // The start is read on the first call, not when the action is made, so a tween late in a
    // sequence sets out from where the earlier steps left the node.
    return timed(duration, [=, start = std::optional<Value>()](Node& node, float share) mutable {
        Value& value = dynamic_cast<Owner&>(node).*property;
        if (!start)
            start = value;
        const Value end = goal(*start);
        // The last frame takes the goal itself, so rounding or the ease cannot leave the value
        // beside it.
        value = share == 1 ? end : Value(*start + (end - *start) * ease(share));
    });
}

auto to(auto end) {
    return [end](auto) { return end; };
}

auto by(auto change) {
    return [change](auto start) { return start + change; };
}

} // namespace

Action call(Callback callback) {
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

Action show() {
    return instant([](Node& node) { node.visible = true; });
}

Action hide() {
    return instant([](Node& node) { node.visible = false; });
}

Action place(Vec2 position) {
    return instant([position](Node& node) { node.position = position; });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action wait(Seconds duration) {
    return timed(duration, [](Node&, float) {});
}

Action moveTo(Seconds duration, Vec2 position, Ease ease) {
    return tween(duration, &Node::position, to(position), std::move(ease));
}

Action moveBy(Seconds duration, Vec2 offset) {
    return tween(duration, &Node::position, by(offset));
}

Action scaleTo(Seconds duration, Scale scale) {
    return tween(duration, &Node::scale, to(scale));
}

Action rotateTo(Seconds duration, float degrees) {
    return tween(duration, &Node::rotation, to(degrees));
}

Action rotateBy(Seconds duration, float degrees) {
    return tween(duration, &Node::rotation, by(degrees));
}

Action fadeTo(Seconds duration, float opacity) {
    return tween(duration, &Node::opacity, to(opacity));
}

Action progressTo(Seconds duration, float percent) {
    return tween(duration, &ProgressBar::percent, to(percent));
}

Action animate(Seconds perPicture, const std::vector<std::string>& pictures) {
    std::vector<Action> steps;
    for (const std::string& picture : pictures) {
        // Holding the texture has it decoded before its turn and spares it from a purge.
        steps.push_back(instant([picture, held = textures().get(picture)](Node& node) {
            // The cast throws std::bad_cast if the node is not a sprite.
            dynamic_cast<Sprite&>(node).setPicture(picture);
        }));
        steps.push_back(wait(perPicture));
    }
    return sequence(std::move(steps));
}

Action sequence(std::vector<Action> steps) {
    // The position outlasts the frame. A halt is checked before each step, so nothing after a
    // removeSelf() is played.
    return [steps = std::move(steps), next = size_t{0}](Playback& playback) mutable {
        while (next < steps.size() && !playback.isHalted() && steps[next](playback))
            ++next;
        return next == steps.size();
    };
}

Action together(std::vector<Action> parts) {
    return [parts = std::move(parts)](Playback& playback) mutable {
        const Playback whole = playback;
        for (Action& part : parts) {
            // Each part gets the full time, and the smallest remainder counts: parts of 0.005 s
            // and 0.010 s in a frame of 0.0167 s leave 0.0067 s. Finished parts are only emptied
            // here and erased after the loop.
            Playback own = whole;
            if (!own.isHalted() && part(own))
                part = nullptr;
            playback.time = std::min(playback.time, own.time);
        }
        std::erase(parts, nullptr);
        return parts.empty();
    };
}

Action forever(Action action) {
    return [action, round = action](Playback& playback) mutable {
        while (!playback.isHalted()) {
            const Seconds before = playback.time;
            if (!round(playback))
                break;
            // A finished round has used up its captured progress, so the next one starts from the
            // untouched copy.
            round = action;
            if (playback.time == before) // A round that takes no time must not spin.
                break;
        }
        return false;
    };
}

} // namespace engine
