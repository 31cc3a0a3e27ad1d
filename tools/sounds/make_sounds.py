#!/usr/bin/env python3
"""Synthesises the game's sound effects into data/audio/ (mono, 22050 Hz, 16-bit WAV).

Standard library only, and seeded, so every run writes the same bytes:
    python3 tools/sounds/make_sounds.py [output folder]
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
PEAK = 0.89  # -1 dBFS at most
LOUDNESS = 0.18  # RMS every effect is brought to, unless that would clip
QUIETER = {"moving_floor": 0.09, "jet": 0.08, "stone_roll": 0.09, "hero_footstep": 0.12, "button": 0.14, "creature_step": 0.08,
           "heavy_step": 0.12}  # frequent or background sounds


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(*layers):
    out = silence(max(len(l) for l in layers) / RATE)
    for layer in layers:
        for i, v in enumerate(layer):
            out[i] += v
    return out


def at(seconds, layer):
    return silence(seconds) + layer


def envelope(n, attack, decay):
    """Linear attack, then exponential decay with time constant `decay` seconds."""
    a = max(1, int(attack * RATE))
    return [i / a if i < a else math.exp(-(i - a) / (decay * RATE)) for i in range(n)]


def fade_out(layer, seconds):
    n = min(len(layer), int(seconds * RATE))
    for k in range(n):
        layer[len(layer) - n + k] *= 1 - k / n
    return layer


def bell(freq, seconds, decay, partials=((1, 1.0), (2.0, 0.35), (3.01, 0.15), (4.2, 0.06)), attack=0.003):
    n = int(seconds * RATE)
    env = envelope(n, attack, decay)
    out = []
    for i in range(n):
        t = i / RATE
        s = 0.0
        for ratio, amp in partials:
            # upper partials die away faster, as on a struck bar
            s += amp * math.sin(2 * math.pi * freq * ratio * t) * math.exp(-t * ratio * 1.5)
        out.append(s * env[i])
    return fade_out(out, 0.02)


def fm_bell(freq, seconds, decay, ratio, index):
    n = int(seconds * RATE)
    env = envelope(n, 0.002, decay)
    out = []
    for i in range(n):
        t = i / RATE
        # the brightness fades faster than the tone, which is what makes it ring like a bell
        mod = index * math.exp(-t / 0.12) * math.sin(2 * math.pi * freq * ratio * t)
        out.append(math.sin(2 * math.pi * freq * t + mod) * env[i])
    return fade_out(out, 0.02)


def noise(seconds, rng):
    return [rng.uniform(-1, 1) for _ in range(int(seconds * RATE))]


def lowpass(layer, cutoff):
    """One pole; `cutoff` is a number or a function of the sample index."""
    y = 0.0
    out = []
    for i, x in enumerate(layer):
        fc = cutoff(i) if callable(cutoff) else cutoff
        a = 1 - math.exp(-2 * math.pi * fc / RATE)
        y += a * (x - y)
        out.append(y)
    return out


def lowpass2(layer, cutoff):
    return lowpass(lowpass(layer, cutoff), cutoff)


def highpass(layer, cutoff):
    low = lowpass(layer, cutoff)
    return [x - l for x, l in zip(layer, low)]


def bandpass(layer, centre, q):
    """Chamberlin state-variable filter; `centre` may vary per sample."""
    low = band = 0.0
    out = []
    for i, x in enumerate(layer):
        fc = centre(i) if callable(centre) else centre
        f = 2 * math.sin(math.pi * min(fc, RATE / 6) / RATE)
        high = x - low - band / q
        band += f * high
        low += f * band
        out.append(band)
    return out


def glide(f0, f1, seconds, shape=lambda p: p, wave_fn=math.sin):
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(n):
        f = f0 + (f1 - f0) * shape(i / n)
        phase += 2 * math.pi * f / RATE
        out.append(wave_fn(phase))
    return out


def shaped(layer, env):
    return [x * e for x, e in zip(layer, env)]


def note(name):
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]] + (1 if "#" in name else 0) + 12 * (int(name[-1]) - 4)
    return 440 * 2 ** (semis / 12)


def win(rng):
    # rising C major arpeggio, each note a soft bell, and the top chord held
    notes = ["C5", "E5", "G5", "C6"]
    layers = [at(0.09 * k, bell(note(n), 1.1 - 0.09 * k, 0.35, attack=0.006)) for k, n in enumerate(notes)]
    chord = [at(0.36, [0.4 * v for v in bell(note(n), 0.8, 0.4)]) for n in ("E6", "G6")]
    return mix(*layers, *chord)


def cut(rng):
    n = int(0.26 * RATE)
    swish = bandpass(noise(0.26, rng), lambda i: 6500 - 4500 * i / n, 2.5)
    return shaped(swish, envelope(n, 0.04, 0.06))


def diamond(rng):
    # two quick bright notes, the plain "ding-ding" of a gem
    return mix(bell(note("E6"), 0.5, 0.15), at(0.07, bell(note("B6"), 0.45, 0.18)))


def moving_floor(rng):
    # a low motor hum with a slow rattle; 1 s holds whole cycles of each tone, so it loops cleanly
    n, k = RATE, int(0.02 * RATE)
    grit = lowpass(noise((n + k) / RATE, rng), 400)
    out = []
    for i in range(n + k):
        t = i / RATE
        hum = 0.6 * math.sin(2 * math.pi * 60 * t) + 0.3 * math.sin(2 * math.pi * 120 * t) + 0.12 * math.sin(
            2 * math.pi * 180 * t)
        rattle = 0.5 + 0.5 * math.sin(2 * math.pi * 8 * t)
        out.append(hum * (0.75 + 0.25 * rattle) + 1.2 * grit[i] * rattle)
    # blend the tail past one second into the head, so the noise joins without a click
    for j in range(k):
        w = j / k
        out[j] = out[j] * w + out[n + j] * (1 - w)
    return out[:n]


def gem_blue(rng):
    # glassy and high: a fast three-note sparkle on pure sines
    pure = ((1, 1.0), (4.0, 0.08))
    return mix(*(at(0.05 * k, bell(note(n), 0.6 - 0.05 * k, 0.2, pure)) for k, n in enumerate(["A6", "C#7", "E7"])))


def gem_purple(rng):
    # darker and metallic: an FM bell with a slow shimmer
    return mix(fm_bell(note("D6"), 0.75, 0.3, 1.4, 1.6), at(0.1, [0.5 * v for v in fm_bell(note("A6"), 0.6, 0.25, 1.4, 1.0)]))


def gem_orange(rng):
    # warm wooden marimba tones that step up, with a touch of sparkle
    marimba = ((1, 1.0), (3.9, 0.25), (9.2, 0.05))
    tones = [at(0.08 * k, bell(note(n), 0.6 - 0.08 * k, 0.12, marimba)) for k, n in enumerate(["G5", "B5", "D6"])]
    sparkle = at(0.2, [0.2 * v for v in bell(note("G7"), 0.3, 0.08)])
    return mix(*tones, sparkle)


def broken_board(rng):
    # a few dry cracks of wood over a low knock
    layers = [shaped(lowpass(glide(140, 60, 0.25), 300), envelope(int(0.25 * RATE), 0.002, 0.06))]
    for k, (start, centre) in enumerate([(0.0, 1800), (0.05, 1200), (0.11, 2200), (0.2, 900)]):
        n = int(0.09 * RATE)
        crack = bandpass(noise(0.09, rng), centre, 3)
        layers.append(at(start, [(1 - 0.15 * k) * v for v in shaped(crack, envelope(n, 0.001, 0.015))]))
    return fade_out(mix(*layers), 0.03)


def explosion(rng):
    n = int(1.3 * RATE)
    boom = lowpass2(noise(1.3, rng), lambda i: 120 + 1400 * math.exp(-i / (0.1 * RATE)))
    boom = shaped(boom, envelope(n, 0.004, 0.35))
    thump = shaped(glide(90, 35, 0.6), envelope(int(0.6 * RATE), 0.002, 0.18))
    return fade_out(mix([3 * v for v in boom], thump), 0.1)


def knife_drop(rng):
    # steel on stone: inharmonic high partials, then a smaller second bounce
    steel = ((1, 1.0), (2.76, 0.5), (5.4, 0.3), (8.9, 0.15))
    hit = mix(bell(2100, 0.3, 0.05, steel, 0.0005), [0.3 * v for v in highpass(noise(0.02, rng), 3000)])
    return fade_out(mix(hit, at(0.13, [0.4 * v for v in bell(2250, 0.3, 0.04, steel, 0.0005)])), 0.02)


def button(rng):
    n = int(0.09 * RATE)
    return shaped(glide(1400, 700, 0.09, lambda p: p ** 0.5), envelope(n, 0.001, 0.02))


def unlock(rng):
    # a rising sweep into a bright major chord
    sweep_n = int(0.35 * RATE)
    sweep = shaped(glide(300, 1200, 0.35, lambda p: p * p), [0.3 * (i / sweep_n) for i in range(sweep_n)])
    chord = [at(0.33, bell(note(n), 0.7, 0.3, attack=0.004)) for n in ("C6", "E6", "G6")]
    sparkle = [at(0.38 + 0.06 * k, [0.3 * v for v in bell(note(n), 0.3, 0.08)]) for k, n in enumerate(["C7", "E7", "G7"])]
    return mix(sweep, *chord, *sparkle)


def hero_footstep(rng):
    n = int(0.12 * RATE)
    step = lowpass2(noise(0.12, rng), 500)
    return shaped(mix(step, [0.15 * v for v in glide(110, 70, 0.12)]), envelope(n, 0.004, 0.025))


def hero_death(rng):
    # a sad falling "wah-wah" on a soft square tone
    square = lambda ph: math.tanh(3 * math.sin(ph))
    parts = []
    for k, (f0, f1, length) in enumerate([(520, 480, 0.22), (440, 400, 0.22), (380, 190, 0.5)]):
        n = int(length * RATE)
        tone = lowpass(glide(f0, f1, length, wave_fn=square), 1800)
        env = [min(1.0, i / (0.02 * RATE)) * (1 - i / n) ** 0.6 for i in range(n)]
        parts.append(at(0.24 * k, shaped(tone, env)))
    return mix(*parts)


def hero_land(rng):
    n = int(0.3 * RATE)
    thud = shaped(glide(120, 50, 0.3), envelope(n, 0.002, 0.07))
    dust = shaped(bandpass(noise(0.3, rng), 900, 1.2), envelope(n, 0.005, 0.06))
    return fade_out(mix(thud, [0.6 * v for v in dust]), 0.03)


def hero_attack(rng):
    n = int(0.22 * RATE)
    whoosh = shaped(bandpass(noise(0.22, rng), lambda i: 600 + 2400 * i / n, 1.5), [math.sin(math.pi * i / n) ** 2 for i in range(n)])
    m = int(0.15 * RATE)
    smack = shaped(mix(lowpass(noise(0.15, rng), 1500), glide(200, 90, 0.15)), envelope(m, 0.001, 0.03))
    return mix(whoosh, at(0.18, smack))


def fire(rng):
    # a flare-up: a rushing roar that swells and dies, with a few crackles on top
    n = int(0.9 * RATE)
    roar = lowpass2(noise(0.9, rng), lambda i: 300 + 1500 * math.sin(math.pi * i / n))
    roar = shaped(roar, [math.sin(math.pi * min(1.0, i / (0.25 * RATE))) ** 0.5 * math.exp(-i / (0.35 * RATE)) for i in range(n)])
    crackles = []
    for k in range(7):
        start = rng.uniform(0.02, 0.6)
        m = int(0.03 * RATE)
        crackles.append(at(start, [0.5 * v for v in shaped(highpass(noise(0.03, rng), 2000), envelope(m, 0.0005, 0.006))]))
    return fade_out(mix([3 * v for v in roar], *crackles), 0.05)


def splash(rng):
    # water slapping down: a bright burst that darkens, then a few drips
    n = int(0.5 * RATE)
    body = shaped(lowpass(noise(0.5, rng), lambda i: 5000 * math.exp(-i / (0.08 * RATE)) + 400), envelope(n, 0.003, 0.1))
    drips = [at(0.18 + 0.07 * k, [0.35 * v for v in bell(900 + 350 * k, 0.12, 0.03, ((1, 1.0),), 0.001)]) for k in range(3)]
    return fade_out(mix(body, *drips), 0.04)


def jet(rng):
    # a steady hiss of running water; the last 20 ms are blended into the head so it loops cleanly
    n, k = RATE, int(0.02 * RATE)
    hiss = bandpass(noise((n + k) / RATE, rng), lambda i: 1800 + 500 * math.sin(2 * math.pi * 3 * i / RATE), 0.9)
    gurgle = lowpass(noise((n + k) / RATE, rng), 250)
    out = [h + 1.5 * g for h, g in zip(hiss, gurgle)]
    for j in range(k):
        w = j / k
        out[j] = out[j] * w + out[n + j] * (1 - w)
    return out[:n]


def stone_land(rng):
    # a heavy stone on the ground: a deep thump and a scatter of grit
    n = int(0.4 * RATE)
    thump = shaped(glide(80, 40, 0.4), envelope(n, 0.002, 0.09))
    grit = shaped(bandpass(noise(0.4, rng), 1400, 1.0), envelope(n, 0.002, 0.04))
    return fade_out(mix([1.3 * v for v in thump], [0.5 * v for v in grit]), 0.03)


def stone_roll(rng):
    # a low rumble with a slow wobble; whole cycles in one second, and the tail blended in, so it loops
    n, k = RATE, int(0.02 * RATE)
    rumble = lowpass2(noise((n + k) / RATE, rng), 180)
    out = []
    for i in range(n + k):
        t = i / RATE
        out.append(rumble[i] * (0.7 + 0.3 * math.sin(2 * math.pi * 4 * t)) + 0.08 * math.sin(2 * math.pi * 55 * t))
    for j in range(k):
        w = j / k
        out[j] = out[j] * w + out[n + j] * (1 - w)
    return out[:n]


def growl(seconds, f0, f1, rng, rough=0.6):
    """A voiced growl: a low buzzy tone whose pitch wanders, roughened by noise."""
    n = int(seconds * RATE)
    wobble = lowpass(noise(seconds, rng), 12)
    out, phase = [], 0.0
    for i in range(n):
        f = f0 + (f1 - f0) * i / n + 900 * wobble[i]
        phase += 2 * math.pi * max(f, 30) / RATE
        out.append(math.tanh(2.5 * math.sin(phase)) * (1 - rough + rough * abs(wobble[i]) * 8))
    return lowpass(out, 1400)


def creature_step(rng):
    # a soft padded paw on dry ground
    n = int(0.08 * RATE)
    return shaped(lowpass2(noise(0.08, rng), 350), envelope(n, 0.003, 0.018))


def heavy_step(rng):
    # a big foot: a low thump with a little grit
    n = int(0.22 * RATE)
    thump = shaped(glide(75, 40, 0.22), envelope(n, 0.002, 0.06))
    grit = shaped(bandpass(noise(0.22, rng), 600, 1.5), envelope(n, 0.002, 0.03))
    return fade_out(mix(thump, [0.5 * v for v in grit]), 0.02)


def wolf_attack(rng):
    # a short snarl that ends in the snap of jaws
    n = int(0.35 * RATE)
    snarl = shaped(growl(0.35, 170, 240, rng), [math.sin(math.pi * i / n) for i in range(n)])
    m = int(0.05 * RATE)
    snap = shaped(highpass(noise(0.05, rng), 2000), envelope(m, 0.0005, 0.01))
    return mix(snarl, at(0.3, [1.5 * v for v in snap]))


def bear_attack(rng):
    # a deep roar under the swish of a paw
    n = int(0.6 * RATE)
    roar = shaped(growl(0.6, 110, 80, rng, 0.4), envelope(n, 0.05, 0.25))
    k = int(0.25 * RATE)
    swipe = shaped(bandpass(noise(0.25, rng), lambda i: 500 + 2500 * i / k, 1.8), [math.sin(math.pi * i / k) ** 2 for i in range(k)])
    return fade_out(mix(roar, at(0.2, [0.8 * v for v in swipe])), 0.05)


def axe_throw(rng):
    # a shriek, then the axe spinning away
    n = int(0.25 * RATE)
    shriek = shaped(lowpass(glide(900, 1400, 0.25, wave_fn=lambda ph: math.tanh(2 * math.sin(ph))), 3000), envelope(n, 0.01, 0.08))
    spins = []
    for k in range(4):
        m = int(0.07 * RATE)
        spins.append(at(0.12 + 0.07 * k, [(1 - 0.2 * k) * v for v in shaped(bandpass(noise(0.07, rng), 1800, 2), [math.sin(math.pi * i / m) for i in range(m)])]))
    return mix([0.6 * v for v in shriek], *spins)


def monster_roar(rng):
    n = int(0.9 * RATE)
    roar = shaped(growl(0.9, 70, 55, rng, 0.5), envelope(n, 0.08, 0.4))
    rumble = shaped(lowpass2(noise(0.9, rng), 150), envelope(n, 0.05, 0.35))
    return fade_out(mix(roar, [2 * v for v in rumble]), 0.1)


def creature_death(rng):
    # a falling whine
    n = int(0.6 * RATE)
    whine = lowpass(glide(700, 260, 0.6, lambda p: p ** 0.7, lambda ph: math.tanh(1.5 * math.sin(ph))), 2000)
    return shaped(whine, [min(1.0, i / (0.02 * RATE)) * (1 - i / n) ** 0.8 for i in range(n)])


def heavy_death(rng):
    # a long low groan and the thud of the fall
    n = int(0.8 * RATE)
    groan = shaped(growl(0.8, 120, 60, rng, 0.3), [min(1.0, i / (0.05 * RATE)) * (1 - i / n) for i in range(n)])
    m = int(0.3 * RATE)
    thud = shaped(glide(80, 35, 0.3), envelope(m, 0.002, 0.08))
    return mix(groan, at(0.55, [1.2 * v for v in thud]))


SOUNDS = {
    "win": win, "cut": cut, "diamond": diamond, "moving_floor": moving_floor,
    "gem_blue": gem_blue, "gem_purple": gem_purple, "gem_orange": gem_orange,
    "broken_board": broken_board, "explosion": explosion, "knife_drop": knife_drop,
    "button": button, "unlock": unlock,
    "hero_footstep": hero_footstep, "hero_death": hero_death, "hero_land": hero_land, "hero_attack": hero_attack,
    "creature_step": creature_step, "heavy_step": heavy_step, "wolf_attack": wolf_attack, "bear_attack": bear_attack,
    "axe_throw": axe_throw, "monster_roar": monster_roar, "creature_death": creature_death, "heavy_death": heavy_death,
    "fire": fire, "splash": splash, "jet": jet, "stone_land": stone_land, "stone_roll": stone_roll,
}


def write(path, samples, loudness):
    top = max(abs(v) for v in samples) or 1.0
    rms = math.sqrt(sum(v * v for v in samples) / len(samples)) or 1.0
    gain = min(PEAK / top, loudness / rms)
    frames = b"".join(struct.pack("<h", int(round(v * gain * 32767))) for v in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "data", "audio")
    os.makedirs(out, exist_ok=True)
    for name, make in SOUNDS.items():
        samples = make(random.Random(name))
        write(os.path.join(out, name + ".wav"), samples, QUIETER.get(name, LOUDNESS))
        print(f"{name}.wav {len(samples) / RATE:.2f} s")


if __name__ == "__main__":
    main()
