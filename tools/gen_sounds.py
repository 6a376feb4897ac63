#!/usr/bin/env python3
"""Synthesises the game's sound clips into assets/audio/.

The clip names come from assets/sounds.json (the sound manager's clip fields, each a clip name or a
list of clip names); every clip is made by the recipe of the field that names it, with the clip's
position in its list as the variant. Run it after changing sounds.json, and commit the WAV files:

    python3 tools/gen_sounds.py

Python 3 standard library only. The output is the same on every run (noise comes from a fixed
generator seeded by the clip name). WAV files no field names any more are removed. Everything is
mono and 16-bit: effects at 16 kHz, the music loops at 11.025 kHz, to keep the folder under 3 MB.
"""

import json
import math
import os
import struct
import sys
import wave

EFFECT_RATE = 16000
MUSIC_RATE = 11025
RATE = EFFECT_RATE  # the rate the building blocks work at; make() switches it for the music
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOUNDS_JSON = os.path.join(ROOT, "assets", "sounds.json")
AUDIO_DIR = os.path.join(ROOT, "assets", "audio")
TAU = 2.0 * math.pi


# ---- Building blocks -------------------------------------------------------------------------

class Noise:
    """A small linear congruential generator: the same clip name always gives the same noise."""

    def __init__(self, name):
        self.state = 2166136261
        for ch in name.encode("utf-8"):  # FNV-1a of the name
            self.state = ((self.state ^ ch) * 16777619) & 0xFFFFFFFF

    def unit(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 4294967296.0

    def white(self):
        return self.unit() * 2.0 - 1.0


def n_samples(seconds):
    return max(1, int(seconds * RATE))


def silence(seconds):
    return [0.0] * n_samples(seconds)


def envelope(n, attack=0.005, decay=None, release=0.02):
    """Attack, then an exponential decay (time constant decay seconds) or a hold, then a release."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    out = []
    for i in range(n):
        g = min(1.0, i / a)
        if decay:
            g *= math.exp(-max(0, i - a) / (decay * RATE))
        if i > n - r:
            g *= max(0.0, (n - i) / r)
        out.append(g)
    return out


def tone(freq, seconds, shape="sine", decay=None, attack=0.005, release=0.02, glide_to=None, vibrato=0.0):
    """One note; glide_to slides the pitch to that frequency over the note."""
    n = n_samples(seconds)
    env = envelope(n, attack, decay, release)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / n
        f = freq if glide_to is None else freq * (glide_to / freq) ** t
        if vibrato:
            f *= 1.0 + 0.012 * math.sin(TAU * vibrato * i / RATE)
        phase += f / RATE
        p = phase % 1.0
        if shape == "sine":
            v = math.sin(TAU * p)
        elif shape == "triangle":
            v = 4.0 * abs(p - 0.5) - 1.0
        elif shape == "soft_square":
            v = math.tanh(3.0 * math.sin(TAU * p))
        else:  # saw
            v = 2.0 * p - 1.0
        out.append(v * env[i])
    return out


def bell(freq, seconds, decay=0.25, brightness=0.5):
    """A chime: a few partials, the higher ones fading faster."""
    partials = [(1.0, 1.0), (2.0, 0.5 * brightness), (3.0, 0.25 * brightness), (4.2, 0.15 * brightness)]
    out = silence(seconds)
    for ratio, gain in partials:
        add(out, scale(tone(freq * ratio, seconds, decay=decay / ratio ** 0.5, attack=0.002), gain))
    return out


def noise(name, seconds, attack=0.01, decay=None, release=0.05):
    gen = Noise(name)
    n = n_samples(seconds)
    env = envelope(n, attack, decay, release)
    return [gen.white() * env[i] for i in range(n)]


def lowpass(samples, cutoff):
    a = 1.0 - math.exp(-TAU * cutoff / RATE)
    y, out = 0.0, []
    for x in samples:
        y += a * (x - y)
        out.append(y)
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [x - l for x, l in zip(samples, low)]


def resonator(samples, freq, bandwidth, glide_to=None):
    """A two-pole band-pass around freq (optionally sliding to glide_to), gain near 1 at the centre."""
    r = math.exp(-math.pi * bandwidth / RATE)
    y1 = y2 = 0.0
    out = []
    n = len(samples)
    for i, x in enumerate(samples):
        f = freq if glide_to is None else freq * (glide_to / freq) ** (i / n)
        c = 2.0 * r * math.cos(TAU * f / RATE)
        y = (1.0 - r) * x + c * y1 - r * r * y2
        y2, y1 = y1, y
        out.append(y)
    return out


def crackle(name, seconds, rate_per_second, gain=1.0):
    """Sparse pops: the spitting of hot oil."""
    gen = Noise(name + "/crackle")
    out = silence(seconds)
    for i in range(len(out)):
        if gen.unit() < rate_per_second / RATE:
            length = int(RATE * (0.002 + 0.004 * gen.unit()))
            amp = gain * (0.4 + 0.6 * gen.unit())
            for k in range(length):
                if i + k < len(out):
                    out[i + k] += amp * gen.white() * (1.0 - k / length)
    return out


def scale(samples, gain):
    return [s * gain for s in samples]


def add(target, source, at_seconds=0.0):
    """Mixes source into target from at_seconds on, growing target as needed."""
    start = int(at_seconds * RATE)
    need = start + len(source)
    if need > len(target):
        target.extend([0.0] * (need - len(target)))
    for i, s in enumerate(source):
        target[start + i] += s
    return target


def sequence(parts, gap=0.0):
    out = []
    t = 0.0
    for p in parts:
        add(out, p, t)
        t += len(p) / RATE + gap
    return out


def fade(samples, seconds=0.03):
    n = min(len(samples), n_samples(seconds))
    for i in range(n):
        samples[len(samples) - 1 - i] *= i / n
    return samples


def normalise(samples, peak):
    top = max((abs(s) for s in samples), default=0.0)
    return samples if top == 0 else [s * peak / top for s in samples]


def note(semitones_from_a4):
    return 440.0 * 2.0 ** (semitones_from_a4 / 12.0)


# ---- Effect recipes ----------------------------------------------------------------------------
# Each takes the clip name (noise seed) and the variant (position in its list) and gives samples.

def sizzle(name, seconds, centre=3500, crackles=40, gain=1.0):
    body = resonator(noise(name, seconds, attack=0.05, release=0.2), centre, 2500)
    body = highpass(body, 1200)
    return add(scale(body, gain), crackle(name, seconds, crackles, 0.6 * gain))


def bubbles(name, seconds, low, high, density):
    gen = Noise(name + "/bubbles")
    out = lowpass(scale(noise(name, seconds, 0.05, None, 0.2), 0.15), 600)
    t = 0.0
    while t < seconds - 0.08:
        f = low + (high - low) * gen.unit()
        add(out, scale(tone(f, 0.05 + 0.03 * gen.unit(), glide_to=f * 1.6, decay=0.02), 0.6), t)
        t += (0.3 + gen.unit()) / density
    return out


def pour(name, seconds, low, high):
    body = resonator(noise(name, seconds, attack=0.08, release=0.15), low, 900, glide_to=high)
    return add(body, scale(bubbles(name, seconds, high, high * 1.5, 6), 0.4))


def whoosh(name, seconds, low=400, high=2500):
    return resonator(noise(name, seconds, attack=seconds * 0.4, release=seconds * 0.5), low, 1200, glide_to=high)


def thud(freq=110, seconds=0.15):
    return tone(freq, seconds, decay=0.04, attack=0.001, glide_to=freq * 0.6)


def click(freq=1200, seconds=0.03):
    return tone(freq, seconds, decay=0.008, attack=0.0005, release=0.005)


def arpeggio(root, steps, length=0.1, decay=0.2, bright=0.4):
    return sequence([bell(note(root + s), length + 0.25, decay, bright) for s in steps], gap=-0.25)


MAJOR = [0, 4, 7, 12]


def r_coins_count(name, v):
    return add(click(2400, 0.05), scale(click(3600, 0.04), 0.5))


def r_coins_through(name, v):
    return sequence([bell(note(27 + i * 2), 0.14, 0.06, 0.7) for i in range(4)], gap=-0.08)


def r_error_buzz(name, v):
    buzz = lowpass(tone(110, 0.14, "soft_square", release=0.02), 1400)
    return sequence([buzz, silence(0.04), buzz])


def r_box_opening(name, v):
    return add(whoosh(name, 0.35, 300, 2000), arpeggio(12, MAJOR, 0.07, 0.25), 0.2)


def r_drum(name, v):
    hit = add(tone(95, 0.3, decay=0.09, attack=0.001, glide_to=48),
              scale(lowpass(noise(name, 0.05, 0.001, 0.01), 2500), 0.5))
    return sequence([hit, silence(0.05), scale(hit, 0.7)])


def r_waffle(name, v):
    return add(sizzle(name, 0.9, 2500, 25, 0.6), add(thud(90, 0.12), click(700, 0.04)))


def r_microwave(name, v):
    hum = add(scale(tone(120, 0.9, "triangle", attack=0.05), 0.5), scale(tone(240, 0.9, attack=0.05), 0.2))
    return add(hum, bell(note(24), 0.5, 0.3, 0.3), 0.9)


def r_order_going(name, v):
    return whoosh(name, 0.3, 500, 3000)


def r_order_serve(name, v):
    return arpeggio(19, [0, 7], 0.09, 0.25)


def r_cake_place(name, v):
    return add(thud(150, 0.14), scale(click(1800, 0.03), 0.4), 0.01)


def r_combo_active(name, v):
    return arpeggio(15, [0, 4, 7, 12, 16], 0.06, 0.15, 0.6)


def r_power_up(name, v):
    return add(scale(tone(300, 0.45, "triangle", attack=0.02, glide_to=1200), 0.6), arpeggio(24, MAJOR, 0.06, 0.2), 0.2)


def r_button_appear(name, v):
    return tone(500, 0.09, glide_to=1300, decay=0.05)


def r_upgrade(name, v):
    return arpeggio(7, [0, 4, 7, 12, 16, 19], 0.07, 0.3, 0.5)


def r_place_plate(name, v):
    clink = silence(0.18)
    for ratio, gain in ((1.0, 1.0), (2.76, 0.5), (5.4, 0.3)):
        add(clink, scale(tone(1700 * ratio, 0.18, decay=0.035 / ratio, attack=0.0005), gain))
    return clink


def r_item_receive(name, v):
    return bell(note(22), 0.45, 0.2, 0.5)


def r_item_burnt(name, v):
    return add(scale(sizzle(name, 0.6, 1800, 60), 0.6), scale(tone(400, 0.5, "triangle", glide_to=150), 0.5))


def r_item_pick(name, v):
    return tone(700, 0.07, glide_to=1100, decay=0.03)


def r_boiling(name, v):
    return bubbles(name, 0.9, 250, 600, 14)


def r_lobster_boiling(name, v):
    return bubbles(name, 1.0, 150, 400, 20)


def r_frying_complete(name, v):
    return sequence([bell(note(24), 0.3, 0.12, 0.6), bell(note(24), 0.45, 0.2, 0.6)], gap=-0.12)


def r_frying(name, v):
    return sizzle(name, 1.0, 4000, 70)


def r_item_tap(name, v):
    return add(click(950, 0.05), scale(click(1900, 0.03), 0.3))


def r_wrong_pick(name, v):
    return sequence([tone(note(3), 0.14, "triangle", decay=0.1), tone(note(-2), 0.25, "triangle", decay=0.15)])


def r_pouring(name, v):
    return pour(name, 0.9, 500, 1400)


def r_tea_pouring(name, v):
    return pour(name, 0.9, 800, 2200)


def r_oven_open(name, v):
    creak = lowpass(tone(180, 0.35, "saw", attack=0.03, glide_to=320, vibrato=18), 1200)
    return add(scale(creak, 0.5), thud(90, 0.15), 0.3)


def r_oven_close(name, v):
    return add(thud(80, 0.2), scale(click(900, 0.04), 0.4))


def r_oven(name, v):
    rumble = lowpass(noise(name, 0.9, 0.1, None, 0.2), 300)
    return add(rumble, scale(tone(60, 0.9, "triangle", attack=0.1), 0.4))


def r_sauce_pouring(name, v):
    return pour(name, 0.6, 250, 600)


def r_item_throw(name, v):
    return whoosh(name, 0.22, 700, 3200)


def r_golgappa(name, v):
    return add(crackle(name, 0.6, 60, 1.0), scale(sizzle(name, 0.6, 3000, 10), 0.3))


def r_typing(name, v):
    gen = Noise(name + "/keys")
    return sequence([click(1300 + 500 * gen.unit(), 0.03) for _ in range(6)], gap=0.05)


def r_dosa(name, v):
    return sizzle(name, 0.8, 3000, 30, 0.8)


def r_ice_cream(name, v):
    return add(scale(whoosh(name, 0.5, 1500, 600), 0.5), bell(note(28), 0.5, 0.25, 0.3), 0.15)


def r_grilling(name, v):
    return sizzle(name, 1.0, 3200, 50)


def r_fish_grilling(name, v):
    return sizzle(name, 1.0, 2600, 35)


def r_grinder(name, v):
    motor = lowpass(tone(85, 0.9, "saw", attack=0.05, vibrato=6), 900)
    return add(scale(motor, 0.7), scale(highpass(noise(name, 0.9, 0.05), 2000), 0.25))


def r_chopping(name, v):
    chop = add(thud(180, 0.08), scale(highpass(noise(name, 0.04, 0.001, 0.01), 1500), 0.6))
    return sequence([chop, silence(0.1), chop, silence(0.1), chop])


def r_spinning(name, v):
    return add(click(2000, 0.03), scale(click(1000, 0.03), 0.5))


def r_spin_stopped(name, v):
    out = silence(0.7)
    for s in (0, 4, 7):
        add(out, bell(note(15 + s), 0.7, 0.3, 0.4))
    return out


def r_level_complete(name, v):
    root = 3 + 2 * v
    fanfare = arpeggio(root, [0, 4, 7], 0.12, 0.25, 0.5)
    final = silence(0.9)
    for s in (12, 16, 19):
        add(final, bell(note(root + s), 0.9, 0.45, 0.5))
    return add(fanfare, final, 0.36)


def r_level_fail(name, v):
    root = 3 - v
    return sequence([tone(note(root + s), 0.3, "triangle", decay=0.25, vibrato=5) for s in (7, 6, 5, 0)], gap=-0.05)


def r_pop_up(name, v):
    return tone(350 + 80 * v, 0.12, glide_to=1100 + 150 * v, decay=0.06)


def r_pop_down(name, v):
    return tone(1000 + 120 * v, 0.14, glide_to=320, decay=0.07)


def r_combo(name, v):
    return arpeggio(19 + 2 * v, [0, 4, 7][: v + 1] + [12], 0.07, 0.2, 0.6)


def r_button(name, v):
    return add(click(800 + 300 * v, 0.05), scale(tone(400 + 100 * v, 0.05, decay=0.02), 0.4))


def r_coins_add(name, v):
    base = 26 + v
    return sequence([bell(note(base), 0.12, 0.05, 0.8), bell(note(base + 5), 0.35, 0.15, 0.8)], gap=-0.05)


def r_coins_subtract(name, v):
    base = 30 - v
    return sequence([bell(note(base), 0.12, 0.05, 0.8), bell(note(base - 5), 0.3, 0.12, 0.8)], gap=-0.05)


def r_clock(name, v):
    return sequence([click(1500, 0.04), silence(0.25), click(1100, 0.04)])


def r_customer_enter(name, v):
    return sequence([bell(note(19), 0.25, 0.2, 0.6), bell(note(15), 0.5, 0.3, 0.6)], gap=-0.1)


def r_customer_leave(name, v):
    return sequence([bell(note(15), 0.25, 0.2, 0.6), bell(note(10), 0.5, 0.3, 0.6)], gap=-0.1)


def r_sparkle(name, v):
    gen = Noise(name + "/sparkle")
    out = silence(0.6)
    for _ in range(7):
        add(out, scale(bell(note(31 + int(8 * gen.unit())), 0.25, 0.08, 0.6), 0.5), 0.35 * gen.unit())
    return out


def r_item_cook(name, v):
    return bell(note(19 + 3 * v), 0.5, 0.22, 0.5)


def r_trash(name, v):
    crumple = highpass(noise(name, 0.3, 0.01, 0.1), 800)
    return add(add(scale(crumple, 0.7), crackle(name, 0.3, 80, 0.5)), thud(100 - 15 * v, 0.18), 0.12)


def r_item_placed(name, v):
    return add(thud(200 + 40 * v, 0.1), scale(click(1400, 0.03), 0.3))


def r_item_unlock(name, v):
    return add(arpeggio(12 + 2 * v, [0, 7, 12, 16, 19], 0.06, 0.2, 0.5), r_sparkle(name, v), 0.25)


def r_splash_video(name, v):
    """The splash video's sound: a pan sizzles under a rising fanfare, all within the 3 s clip."""
    out = scale(sizzle(name, 2.6, gain=0.5), 0.5)
    add(out, arpeggio(15, [0, 4, 7, 12, 16], 0.16, 0.3, 0.5), 0.2)
    final = silence(1.2)
    for s in (12, 16, 19, 24):
        add(final, bell(note(15 + s), 1.2, 0.5, 0.5))
    return add(out, final, 1.3)


# Voices: a glottal pulse train through three vowel formants, with a pitch contour per mood.
VOWELS = {"a": (750, 1200, 2500), "e": (500, 1800, 2500), "o": (450, 850, 2400), "m": (280, 1000, 2300),
          "u": (350, 700, 2300)}


def syllable(name, vowel, f0, seconds, contour, rough=0.0):
    src = tone(f0, seconds, "saw", attack=0.03, release=0.06, glide_to=f0 * contour, vibrato=5)
    if rough:
        src = [s * (1.0 - rough * (0.5 + 0.5 * math.sin(TAU * 30 * i / RATE))) for i, s in enumerate(src)]
    out = silence(seconds)
    for k, (f, gain) in enumerate(zip(VOWELS[vowel], (1.0, 0.5, 0.2))):
        add(out, scale(resonator(src, f, 80 + 40 * k), gain))
    return out


def voice_pitch(v, female):
    return (200.0 if female else 105.0) * 2.0 ** (v / 12.0 * (1.5 if female else 2.0))


def voice(name, v, female, kind):
    f0 = voice_pitch(v, female)
    if kind == "hello":
        return sequence([syllable(name, "e", f0 * 1.1, 0.14, 1.1), syllable(name, "o", f0 * 1.2, 0.24, 0.8)], gap=0.02)
    if kind == "happy":
        return sequence([syllable(name, "m", f0, 0.12, 1.0), syllable(name, "a", f0 * 1.1, 0.25, 1.35)], gap=0.03)
    if kind == "angry":
        return syllable(name, "u", f0 * 0.9, 0.35, 0.7, rough=0.5)
    return syllable(name, "m", f0, 0.45, 0.85)  # waiting: a long, falling hum


def voice_recipe(female, kind):
    return lambda name, v: voice(name, v, female, kind)


# For the customer figures' lists, the position picks the figure: the first ones are men, the later
# ones women (the index a figure passes is fixed by its tag).
def customer_voice(kind):
    return lambda name, v: voice(name, v, v >= 4, kind)


# ---- Music -------------------------------------------------------------------------------------

def loop_tune(name, bpm, root, progression, melody_style, bars=4):
    """A seamless loop: bars of four beats over a chord progression, with bass, chords, melody and a
    light beat. Notes that run past the end wrap round to the start."""
    beat = 60.0 / bpm
    total = n_samples(bars * 4 * beat)
    out = [0.0] * total
    gen = Noise(name + "/melody")

    def put(samples, at, gain):
        start = int(at * RATE)
        for i, s in enumerate(samples):
            out[(start + i) % total] += s * gain

    scale_steps = [0, 2, 4, 5, 7, 9, 11, 12]
    last = 4
    for bar in range(bars):
        chord_root = progression[bar % len(progression)]
        minor = chord_root in (2, 4, 9)
        triad = [0, 3 if minor else 4, 7]
        t0 = bar * 4 * beat
        for b in range(4):
            put(tone(note(root + chord_root - 24), beat * 0.9, "triangle", decay=beat * 0.8), t0 + b * beat, 0.5)
        for s in triad:
            put(tone(note(root + chord_root + s - 12), 4 * beat, "sine", attack=0.05, release=0.3), t0, 0.12)
        for b in range(8):
            put(lowpass(noise(name + str(bar * 8 + b), 0.04, 0.001, 0.01), 6000), t0 + b * beat / 2, 0.05)
        put(thud(70, 0.18), t0, 0.5)
        put(thud(70, 0.18), t0 + 2 * beat, 0.4)
        steps = 8 if melody_style == "busy" else 4
        for k in range(steps):
            if melody_style == "calm" and k % 2 == 1 and gen.unit() < 0.5:
                continue
            last = max(0, min(len(scale_steps) - 1, last + int(gen.unit() * 5) - 2))
            pitch = root + scale_steps[last]
            length = 4 * beat / steps
            put(bell(note(pitch), length * 1.6, length * 0.9, 0.35), t0 + k * length, 0.35)
    return out


MUSIC = {
    "gamePlayMusic": [
        dict(bpm=128, root=3, progression=[0, 5, 9, 7], melody_style="busy"),
        dict(bpm=120, root=5, progression=[0, 9, 5, 7], melody_style="busy"),
        dict(bpm=136, root=0, progression=[0, 7, 9, 5], melody_style="busy"),
        dict(bpm=124, root=-2, progression=[0, 5, 7, 5], melody_style="busy"),
    ],
    "mainMenuMusic": [dict(bpm=96, root=3, progression=[0, 9, 5, 7], melody_style="calm")],
    "levelSelectionMusic": [dict(bpm=110, root=7, progression=[0, 5, 0, 7], melody_style="calm")],
}

EFFECTS = {
    "coinsCount": r_coins_count, "coinsThrough": r_coins_through, "errorBuzz": r_error_buzz,
    "boxOpening": r_box_opening, "DrumSound": r_drum, "wafleSound": r_waffle, "microWaveSound": r_microwave,
    "orderGoing": r_order_going, "orderServe": r_order_serve, "cakeOrPiePlace": r_cake_place,
    "comboActive": r_combo_active, "powerUpActive": r_power_up, "levelButtonAppear": r_button_appear,
    "upgradeItem": r_upgrade, "placePlate": r_place_plate, "itemRecieve": r_item_receive,
    "itemBurnt": r_item_burnt, "itemPick": r_item_pick, "boiling": r_boiling,
    "Lobsterboiling": r_lobster_boiling, "fryingComplete": r_frying_complete, "frying": r_frying,
    "itemTap": r_item_tap, "wrongPick": r_wrong_pick, "pouring": r_pouring, "Teapouring": r_tea_pouring,
    "ovenDoorOpen": r_oven_open, "ovenDoorClose": r_oven_close, "oven": r_oven,
    "saucePouring": r_sauce_pouring, "itemThrow": r_item_throw, "golGappyMaking": r_golgappa,
    "typing": r_typing, "dosaMaking": r_dosa, "iceCream": r_ice_cream, "grilling": r_grilling,
    "fishGrilling": r_fish_grilling, "grinder": r_grinder, "chopping": r_chopping, "spining": r_spinning,
    "spinStoped": r_spin_stopped,
    "levelComplete": r_level_complete, "levelFail": r_level_fail, "popUp": r_pop_up, "popDown": r_pop_down,
    "comboSound": r_combo, "buttons": r_button, "coinsAdd": r_coins_add, "coinsSubtract": r_coins_subtract,
    "clock": r_clock, "customerEnter": r_customer_enter, "customerLeave": r_customer_leave,
    "sparckles": r_sparkle, "itemCook": r_item_cook, "trash": r_trash, "itemPlaced": r_item_placed,
    "itemUnlock": r_item_unlock,
    "maleWaiting": voice_recipe(False, "waiting"), "femaleHappy": voice_recipe(True, "happy"),
    "femaleAngry": voice_recipe(True, "angry"), "custHappy": customer_voice("happy"),
    "custAngry": customer_voice("angry"), "cusSayHello": customer_voice("hello"),
    "splashVideo": r_splash_video,
}

# Background noises (and the harsh buzz) sit under the rest of the mix; short signals are the loudest.
QUIET = {"errorBuzz", "frying", "grilling", "fishGrilling", "dosaMaking", "wafleSound", "boiling", "Lobsterboiling", "oven",
         "grinder", "microWaveSound", "pouring", "Teapouring", "saucePouring", "golGappyMaking"}


def make(field, name, variant):
    """The samples of one clip and their rate; nothing when the field has no recipe."""
    global RATE
    if field in MUSIC:
        # The tunes' highest partials stay below 5 kHz, so the loops, the bulk of the folder, are
        # made at a lower rate.
        RATE = MUSIC_RATE
        rows = MUSIC[field]
        samples = normalise(loop_tune(name, **rows[variant % len(rows)]), 0.6)
        RATE = EFFECT_RATE
        return samples, MUSIC_RATE
    recipe = EFFECTS.get(field)
    if recipe is None:
        return None, EFFECT_RATE
    peak = 0.5 if field in QUIET else 0.8
    return normalise(fade(recipe(name, variant)), peak), EFFECT_RATE


def write_wav(path, samples, rate):
    data = bytearray()
    for s in samples:
        data += struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(data))


def main():
    with open(SOUNDS_JSON, encoding="utf-8") as f:
        fields = json.load(f)
    os.makedirs(AUDIO_DIR, exist_ok=True)
    made = {}
    failed = False
    for field, value in fields.items():
        names = value if isinstance(value, list) else [value]
        for variant, name in enumerate(names):
            if not isinstance(name, str) or not name or "/" in name or name.startswith("."):
                print(f"gen_sounds: '{field}' holds '{name}', which is no clip name", file=sys.stderr)
                failed = True
                continue
            if name in made:  # a clip two fields share is made once, by the first
                continue
            samples, rate = make(field, name, variant)
            if samples is None:
                print(f"gen_sounds: no recipe for field '{field}'", file=sys.stderr)
                failed = True
                continue
            write_wav(os.path.join(AUDIO_DIR, name + ".wav"), samples, rate)
            made[name] = len(samples)
    for file in sorted(os.listdir(AUDIO_DIR)):
        if file.endswith(".wav") and file[:-4] not in made:
            os.remove(os.path.join(AUDIO_DIR, file))
            print(f"gen_sounds: removed {file}, which no field names")
    total = sum(os.path.getsize(os.path.join(AUDIO_DIR, n + ".wav")) for n in made)
    print(f"gen_sounds: {len(made)} clips, {total / 1e6:.2f} MB in {os.path.relpath(AUDIO_DIR, ROOT)}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
