"""The effects. Each takes a random generator, a loop its length too, and returns its sound at any level.

They are built from a few models: bubbles, struck bodies, grains, rubbing and moving air. Whatever has a pitch keeps
to the F major of the music.
"""

import numpy as np

import sampler
import voices
from dsp import (RATE, clock, fade_out, highpass, lowpass, pad, phase, place, resonate, reverberate, samples, silence,
                 sweep, tube, unit, wander)

# Bodies, as modes of (hertz, Q, weight).
POT = (410, 14, 1), (930, 18, 0.8), (1640, 22, 0.6), (2510, 25, 0.4), (3620, 25, 0.25)
WOOD = (700, 16, 1), (1580, 14, 0.6), (2750, 10, 0.25)
SHELL = (1350, 5, 0.7), (2450, 7, 1), (3900, 7, 0.7), (5600, 6, 0.3)
LATCH = (520, 6, 0.7), (1250, 12, 1), (2300, 18, 0.8), (3700, 20, 0.45)


# Models

def bubble(hertz, rise=0.1, thickness=1.0):
    """Trapped air rings, and rises in pitch as it nears the surface. A thick liquid damps it sooner."""
    damping = thickness * (0.043 * hertz + 0.0014 * hertz ** 1.5)
    t = clock(7 / damping)
    return np.sin(phase(hertz * (1 + rise * damping * t))) * np.exp(-damping * t) * (1 - np.exp(-3 * hertz * t))


def bubbles(rng, seconds, per_second, lowest, highest, thickness=1.0):
    track = silence(seconds)
    for at in rng.uniform(0, seconds, round(seconds * per_second)):
        hertz = lowest * (highest / lowest) ** rng.random()
        place(track, bubble(hertz, rng.uniform(0.03, 0.16), thickness), at,
              (0.1 + rng.random() ** 3) * (lowest / hertz) ** 0.4, rng.uniform(-0.5, 0.5))
    return unit(track)


def strike(rng, body, contact=0.001, size=1.0):
    """Hits a body; a longer contact is a softer blow."""
    t = clock(0.25)
    force = np.exp(-t / contact) * (1 + rng.normal(0, 1.5, len(t)))
    sound = resonate(force, *((hertz / size, q, weight) for hertz, q, weight in body))
    return sound / np.abs(sound).max()


def grains(rng, per_second):
    """Tiny impacts in stereo, falling at a rate that is given for every sample."""
    size = 2, len(per_second)
    return (rng.random(size) < per_second / RATE) * rng.normal(size=size)


def rub(hertz):
    """One pulse for each slip of a surface that sticks and slips `hertz` times a second."""
    return -np.minimum(np.diff(phase(hertz) / (2 * np.pi) % 1, prepend=0), 0)


def squelch(rng, seconds, first, last):
    """Something wet gives way: a crackle of films bursting in a cavity that changes its size."""
    t = clock(seconds)
    films = grains(rng, np.full(len(t), 1400))[0]
    cavity = np.geomspace(first, last, len(t))
    sound = sweep(films, cavity, 6) + 0.4 * sweep(films, 2.3 * cavity, 7)
    sound *= np.sin(np.pi * np.sqrt(t / seconds)) ** 2
    return sound / np.abs(sound).max()


def plop(rng, hertz):
    """A soft lump lands: a thud, a splat, and the pocket of air that closes behind it."""
    track = silence(0.6)
    place(track, strike(rng, [(0.6 * hertz, 4, 1), (1.5 * hertz, 3, 0.4)], 0.004), 0, 0.7)
    place(track, squelch(rng, 0.16, 4 * hertz, 2 * hertz), 0, 0.55)
    place(track, bubble(hertz, 0.35, 2.2), 0.02)
    return track


def run(instrument, notes, gap, seconds, velocity=80):
    """Plays notes one after another on a sampled instrument, and lets them ring."""
    played = [sampler.Note(index * gap, seconds / 2, sampler.key(name), velocity)
              for index, name in enumerate(notes.split())]
    sound = sampler.play(instrument, played, seconds).mean(axis=0)
    return fade_out(sound / np.abs(sound).max(), seconds * 0.6)


def kitchen(sound):
    return reverberate(lowpass(sound, 7500), 0.3, -14)


# Loops

def milk(rng, seconds):
    """A round stream that glugs out of a jug."""
    glugs = silence(seconds)
    for at in np.arange(0, seconds, 0.2):
        hertz = rng.uniform(250, 380)
        place(glugs, bubble(hertz, 0.22, 1.3), at + rng.normal(0.06, 0.018), rng.uniform(0.5, 1))
    stream = bubbles(rng, seconds, 260, 420, 2100, 1.3) * (1 + 0.25 * wander(rng, seconds, 7))
    splash = unit(resonate(grains(rng, np.full(samples(seconds), 2500)), (1400, 1, 1)))
    return kitchen(lowpass(stream + resonate(stream, *POT) + 0.7 * unit(glugs) + 0.2 * splash, 3200))


def water(rng, seconds):
    """A tap runs into a pot: many small, bright bubbles and a fine spray."""
    fizz = bubbles(rng, seconds, 1100, 900, 5500) * (1 + 0.2 * wander(rng, seconds, 12))
    spray = unit(resonate(grains(rng, np.full(samples(seconds), 5000)), (2800, 0.8, 1)))
    jet = fizz + 0.35 * spray + 0.5 * bubbles(rng, seconds, 60, 450, 1100)
    return kitchen(jet + 1.5 * resonate(jet, *POT))


def pipe(rng, seconds):
    """Something thick gurgles through a hollow pipe, in the surges of a pump."""
    surge = 1 + 0.4 * np.sin(2 * np.pi * 2.4 * clock(seconds))
    flow = unit(resonate(grains(rng, 900 * surge ** 2), (620, 1.5, 1), (1500, 2, 0.3)))
    gurgle = bubbles(rng, seconds, 55, 190, 800, 2) * surge
    return kitchen(lowpass(tube(gurgle + 0.5 * flow, 1 / 175, 0.62), 2400))


def butter(rng, seconds):
    """Lumps of butter or fruit tumble in, about one to each frame of their animation."""
    track = silence(seconds)
    for index, hertz in enumerate([300, 240, 350, 270, 220, 330, 260, 380]):
        place(track, plop(rng, hertz), 0.3 * index + rng.uniform(0.01, 0.06), rng.uniform(0.65, 1),
              rng.uniform(-0.3, 0.3))
    return kitchen(track + 0.6 * resonate(track, *POT))


def sugar(rng, seconds):
    """Hard crystals patter on the pot and on one another."""
    flow = np.exp(0.3 * wander(rng, seconds, 5))
    heap = resonate(grains(rng, 2200 * flow), (3300, 2, 1), (4800, 3, 0.7))
    bounces = resonate(grains(rng, 90 * flow), (1640, 60, 1), (2510, 70, 1), (3620, 80, 0.8), (4900, 80, 0.5))
    return kitchen(lowpass(unit(heap) * flow + 0.7 * unit(bounces), 5500))


def powder(rng, seconds):
    """Flour is shaken off a spoon in soft puffs."""
    shakes = round(3.5 * seconds)
    track = silence(seconds)
    t = clock(0.5)
    puff = (t / 0.055) ** 2 * np.exp(-t / 0.0275)
    for index in range(shakes):
        at = index * seconds / shakes + rng.uniform(0, 0.02)
        dust = resonate(grains(rng, np.full(len(t), 9000)), (1500 if index % 2 else 1150, 1.1, 1), (3200, 1.5, 0.3))
        place(track, unit(dust) * (puff + 0.3 * np.sqrt(puff)), at, rng.uniform(0.75, 1))
        place(track, strike(rng, WOOD, 0.004, 2.2), at + 0.02, 0.5)
    return kitchen(lowpass(track, 4000))


def valve(rng, seconds):
    """One turn of a wheel: a ratchet, and two friendly creaks."""
    track = silence(seconds)
    for index in range(12):
        place(track, strike(rng, LATCH, size=1.25 if index % 2 else 1.1), 0.01 + index / 8, rng.uniform(0.55, 0.8))
    t = clock(0.55)
    arch = np.sin(np.pi * t / 0.55)
    for at, hertz in (0.08, 270), (0.82, 330):
        slips = rub(hertz * (0.55 + 0.45 * arch + 0.4 * t) * (1 + 0.025 * wander(rng, 0.55, 50)))
        creak = resonate(slips * arch, (690, 9, 1), (1180, 12, 0.8), (1950, 12, 0.3))
        place(track, unit(creak), at, 0.09)
    return kitchen(lowpass(track, 4500))


def mixer(rng, seconds):
    """An electric motor that leans into its load each time the blade slaps through the batter."""
    turns = round(6 * seconds)
    blade = 2 * np.pi * turns / seconds * clock(seconds)
    shaft = phase(174.5 * (1 + 0.012 * np.sin(blade) + 0.004 * wander(rng, seconds, 3)))
    hum = sum(np.sin(k * shaft + rng.uniform(0, 2 * np.pi)) / k * (1 + 0.2 * wander(rng, seconds, 25))
              for k in range(1, 17))
    motor = unit(resonate(hum, (350, 1.5, 1), (1050, 3, 1.2), (2100, 4, 0.6)))
    brushes = unit(resonate(rng.normal(size=(2, len(shaft))) * (1 + np.cos(shaft)) ** 2, (1700, 1.2, 1)))
    batter = silence(seconds)
    for turn in range(turns):
        place(batter, squelch(rng, 0.17, rng.uniform(380, 520), rng.uniform(800, 1200)), turn * seconds / turns,
              rng.uniform(0.6, 1), 0.3 * (-1) ** turn)
    return kitchen(lowpass(motor * (1 + 0.15 * np.sin(blade)) + 0.22 * brushes + 0.6 * unit(batter), 4000))


def truck(rng, seconds):
    """A small engine putters through its exhaust, and labours in time with the truck's bounce."""
    firings = round(18 * seconds)
    exhaust, tappets = silence(seconds), silence(seconds)
    t = clock(0.08)
    for index in range(firings):
        at = index * seconds / firings
        at += 0.024 * np.sin(2 * np.pi * at / 1.5) + rng.normal(0.012, 0.001)
        blast = t / 0.003 * np.exp(-t / 0.003) + 0.7 * rng.normal(size=len(t)) * np.exp(-t / 0.012)
        place(exhaust, blast, at, (1, 0.55, 0.8, 0.5)[index % 4] * rng.uniform(0.85, 1))
        place(tappets, strike(rng, LATCH, size=1.3), at + 0.025, rng.uniform(0.3, 1), 0.3)
    engine = resonate(tube(exhaust, 1 / 175, -0.55), (130, 2, 0.5), (270, 3, 1), (520, 3, 1.2), (950, 3, 0.5))
    road = lowpass(highpass(rng.normal(size=exhaust.shape), 120), 600)
    return kitchen(lowpass(unit(engine) + 0.13 * unit(tappets) + 0.2 * unit(road), 2800))


# Single sounds

def click(rng):
    """A wooden button with a little pop in it."""
    track = silence(0.22)
    place(track, strike(rng, WOOD), 0)
    place(track, bubble(620, 0.16, 1.4), 0.002, 0.7)
    return fade_out(kitchen(track), 0.1)


def tick(rng):
    """The oven's clockwork: a tooth is caught, and the wheel settles."""
    track = silence(0.5)
    place(track, run("woodblock", "C4", 0, 0.2), 0)
    place(track, strike(rng, LATCH, 0.0005, 0.9), 0, 0.6)
    place(track, strike(rng, LATCH, 0.0005, 1.1), 0.045, 0.25)
    return kitchen(track)


def camera(rng):
    """The mirror lifts, the shutter snaps, and a motor winds on."""
    track = silence(0.9)
    for at, size, level in (0, 1, 0.8), (0.014, 0.7, 0.5), (0.095, 0.8, 1), (0.112, 1.3, 0.7), (0.47, 1.2, 0.35):
        place(track, strike(rng, LATCH + SHELL, 0.003, size), at, level)
    t = clock(0.27)
    winder = resonate(rub(np.interp(t, [0, 0.06, 0.27], [150, 330, 290])), (1250, 4, 1), (2300, 5, 0.7))
    place(track, unit(winder * np.sin(np.pi * t / 0.27) ** 0.5), 0.2, 0.035)
    return kitchen(lowpass(track, 6000))


def egg(rng):
    """The shell is knocked, splinters and parts; then the egg slips out."""
    track = silence(1.4)
    place(track, strike(rng, SHELL + WOOD, 0.002), 0)
    for start, count in (0.008, 9), (0.24, 16):
        for at in start + rng.exponential(0.035, count):
            place(track, strike(rng, SHELL, 0.0006, rng.uniform(0.8, 1.3)), at, rng.uniform(0.15, 0.7))
    place(track, squelch(rng, 0.3, 1500, 600), 0.38, 0.35)
    place(track, plop(rng, 310), 0.66, 0.4)
    return kitchen(track)


def cream(rng):
    """A nozzle sputters and squeezes out a dollop."""
    track = silence(1.4)
    t = clock(0.7)
    sputter = rub(np.geomspace(95, 38, len(t)) * np.exp(0.25 * wander(rng, 0.7, 40)))
    foam = sputter + 0.05 * rng.normal(size=len(t))
    opening = np.geomspace(1500, 520, len(t))
    foam *= np.interp(t, [0, 0.02, 0.7], [0, 1, 0.5])
    squirt = sweep(foam, opening, 4) + 0.35 * sweep(foam, 2.4 * opening, 5)
    place(track, fade_out(unit(squirt), 0.2), 0, 0.2)
    place(track, squelch(rng, 0.4, 500, 1300), 0.25, 0.5)
    place(track, plop(rng, 260), 0.62, 0.6)
    return kitchen(lowpass(track, 4000))


def jump(rng):
    """Boing: a twanged spring that wobbles as it flies up."""
    t = clock(0.8)
    wobble = np.sin(2 * np.pi * 13 * t) * np.exp(-t / 0.4)
    cycle = phase((262 - 131 * np.exp(-t / 0.16)) * (1 + 0.11 * wobble))
    spring = sum(np.sin(k * cycle) / k * np.exp(-t * (3 + 0.4 * k)) for k in range(1, 16))
    twang = 0.35 * spring + sweep(spring, (1300 - 900 * np.exp(-t / 0.15)) * (1 + 0.25 * wobble), 4)
    track = silence(1.1)
    place(track, fade_out(twang, 0.3), 0.004)
    place(track, strike(rng, WOOD, 0.003, 2.5), 0, 0.4)
    return kitchen(track)


def landing(rng):
    """Something small lands on a table, with a musical plunk."""
    track = silence(0.36)
    place(track, strike(rng, WOOD, 0.003, 2), 0)
    place(track, strike(rng, WOOD), 0, 0.6)
    place(track, run("marimba", "C5", 0, 0.22, 120), 0, 0.5)
    place(track, run("pizzicato", "C4", 0, 0.28, 110), 0, 0.6)
    return fade_out(kitchen(track), 0.1)


def whoosh(rng):
    """Something flies past from left to right, shedding eddies whose pitch follows its speed."""
    t = clock(0.42)
    speed = np.sin(np.pi * (t / 0.42) ** 0.7)
    eddies = 380 + 1150 * speed ** 2
    air = sweep(rng.normal(size=len(t)), eddies, 6) + 0.4 * sweep(rng.normal(size=len(t)), 1.9 * eddies, 4)
    pan = np.linspace(-0.6, 0.6, len(t))
    return lowpass(air * (speed ** 2 + 0.15 * speed) * np.sqrt([1 - pan, 1 + pan]), 3500)


def popup(rng):
    """A cork pops, and a harp opens like a fan."""
    track = silence(1.2)
    place(track, bubble(350, 0.4, 2), 0)
    place(track, strike(rng, WOOD, 0.002, 1.5), 0, 0.4)
    place(track, run("harp", "F4 A4 C5 F5", 0.05, 0.8), 0.04)
    return kitchen(track)


def sparkle(rng):
    """A rising chime. It lies above the praise that starts with it, so that the words stay clear."""
    track = silence(2)
    place(track, run("celesta", "F5 A5 C6 F6 A6 C7", 0.045, 1.1), 0)
    for index, note in enumerate(["F6", "C6", "G6", "D6", "F6"]):
        place(track, run("glockenspiel", note, 0, 0.6, 60), 0.26 + 0.08 * index + rng.uniform(0, 0.02),
              0.3 * 0.72 ** index, 0.6 * (-1) ** index)
    return reverberate(lowpass(track, 6000), 0.9, -10)


def cheer(rng):
    """A dozen children shout and clap, with a bigger crowd behind them."""
    seconds = 4.2
    shouts = [voices.Line("yay", [(1, 5, 1, 3.2)]), voices.Line("hooray", [(0, 1, 1, 1), (4, 6, 1, 3)]),
              voices.Line("yay", [(2, 4, 3, 4)]), voices.Line("woo hoo", [(1, 5, 5, 1.2), (8, 7, 1, 2.2)])]
    children, hands = silence(seconds), silence(seconds)
    for child in range(12):
        pan = rng.uniform(-0.8, 0.8)
        shout = voices.speak(shouts[child % 4], rng, hertz=rng.uniform(255, 350), smallness=rng.uniform(1.1, 1.26),
                             pace=rng.uniform(0.85, 1.1))
        place(children, unit(highpass(shout, 450)), 0.5 * (child / 8) ** 2, rng.uniform(0.6, 1), pan)
        palms, gap = rng.uniform(0.7, 1.3), rng.uniform(0.19, 0.28)
        for at in np.arange(rng.uniform(0.02, 0.3), rng.uniform(2.3, 3.2), gap):
            clap = strike(rng, [(1100, 3, 1), (2300, 2, 0.5)], 0.005, palms * rng.uniform(0.93, 1.07))
            place(hands, clap, at + rng.uniform(0, 0.025), rng.uniform(0.5, 1) * min(1, (3.5 - at) / 1.6), pan)
    crowd = pad(fade_out(sampler.play("applause", [sampler.Note(0, 3.2, 60, 100)], 3.2), 1.8), 1)
    return reverberate(lowpass(unit(children) + 0.5 * unit(hands) + 0.3 * unit(crowd), 6000), 0.8, -8)
