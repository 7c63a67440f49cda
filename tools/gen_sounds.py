#!/usr/bin/env python3
"""Generates Moonvale's sounds: short effects and music loops, written as mono 22050 Hz
16-bit WAV files to assets/sounds/, plus assets/sounds/README.md listing them.

Only the standard library: soft sine/triangle tones with attack and release, simple
chords, gentle percussion from filtered noise. Every file is normalised to -3 dBFS.
Music loops render their note tails around the end, so they repeat without a seam.

    python3 tools/gen_sounds.py [output_dir]
"""
import math
import os
import random
import struct
import sys
import wave

SR = 22050
TAU = 2 * math.pi
PEAK = 10 ** (-3 / 20)


def midi(n):
    return 440.0 * 2 ** ((n - 69) / 12)


def osc(shape, p):
    p %= 1.0
    if shape == "tri":
        return 4 * abs(p - 0.5) - 1
    if shape == "warm":  # sine with a soft second harmonic
        return 0.8 * math.sin(TAU * p) + 0.2 * math.sin(2 * TAU * p)
    return math.sin(TAU * p)


class Buffer:
    def __init__(self, seconds, loop=False):
        self.data = [0.0] * int(seconds * SR)
        self.loop = loop

    def add(self, index, value):
        n = len(self.data)
        if self.loop:
            self.data[index % n] += value
        elif 0 <= index < n:
            self.data[index] += value

    def tone(self, t0, dur, freq, amp=0.3, shape="sine", attack=0.01, release=0.08, decay=0.0,
             glide=None, vib=(0.0, 0.0)):
        """A note: attack ramp, optional exponential decay, linear release after dur."""
        start, total = int(t0 * SR), int((dur + release) * SR)
        phase = 0.0
        for i in range(total):
            t = i / SR
            f = freq if glide is None else freq + (glide - freq) * min(t / dur, 1.0)
            if vib[0]:
                f *= 1 + vib[1] * math.sin(TAU * vib[0] * t)
            phase += f / SR
            env = min(1.0, t / attack) if attack > 0 else 1.0
            if decay:
                env *= math.exp(-decay * t)
            if t > dur:
                env *= max(0.0, 1 - (t - dur) / release)
            self.add(start + i, amp * env * osc(shape, phase))

    def chord(self, t0, dur, notes, amp=0.2, **kw):
        for n in notes:
            self.tone(t0, dur, midi(n), amp / len(notes) ** 0.5, **kw)

    def noise(self, t0, dur, amp=0.2, lowpass=0.3, highpass=False, attack=0.003, decay=25.0, seed=1,
              wobble=0.0):
        """Filtered noise burst: lowpass for thuds and swishes, highpass for soft hats."""
        rng = random.Random(seed)
        start, total = int(t0 * SR), int(dur * SR)
        lp = 0.0
        for i in range(total):
            t = i / SR
            lp += lowpass * (rng.uniform(-1, 1) - lp)
            x = (rng.uniform(-1, 1) - lp) * 0.5 if highpass else lp
            env = min(1.0, t / attack) * math.exp(-decay * t) * max(0.0, 1 - t / dur)
            if wobble:
                env *= 0.6 + 0.4 * math.sin(TAU * wobble * t)
            self.add(start + i, amp * env * x)

    def kick(self, t0, amp=0.5):
        self.tone(t0, 0.18, 110, amp, attack=0.002, release=0.05, decay=18, glide=45)

    def samples(self):
        data = self.data
        if not self.loop:  # a short fade-out keeps the last sample from clicking
            fade = min(len(data), int(0.015 * SR))
            for i in range(fade):
                data[-1 - i] *= i / fade
        peak = max(abs(x) for x in data) or 1.0
        return [int(round(x * PEAK / peak * 32767)) for x in data]


def write_wav(path, buf):
    s = buf.samples()
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(struct.pack("<%dh" % len(s), *s))


# ---------------------------------------------------------------- effects

def fx_click(b):
    b.tone(0, 0.03, 880, 0.5, "tri", attack=0.002, release=0.06, decay=30)
    b.tone(0, 0.02, 1320, 0.2, attack=0.002, release=0.04, decay=40)


def fx_accuse(b):
    for i, n in enumerate((67, 62)):
        b.tone(i * 0.16, 0.14, midi(n), 0.45, "tri", attack=0.01, release=0.18, decay=3)
    b.kick(0.0, 0.3)


def fx_reward(b):
    for i, n in enumerate((72, 76, 79, 84)):
        b.tone(i * 0.11, 0.1, midi(n), 0.35, attack=0.005, release=0.35, decay=4)
    b.tone(0.44, 0.2, midi(91), 0.12, attack=0.005, release=0.3, decay=6)


def fx_spin_wheel(b):
    t, gap = 0.0, 0.05
    while t < 1.35:  # ticks slow down as the wheel comes to rest
        b.noise(t, 0.03, 0.4, lowpass=0.25, decay=120, seed=int(t * 1000))
        b.tone(t, 0.01, 1500, 0.15, attack=0.001, release=0.02, decay=80)
        t += gap
        gap *= 1.09


def fx_spinning(b):
    b.noise(0, 1.2, 0.6, lowpass=0.08, attack=0.2, decay=0.8, wobble=6, seed=7)
    b.tone(0, 1.0, 300, 0.12, attack=0.2, release=0.2, glide=700)


def fx_revive(b):
    b.tone(0, 1.0, 300, 0.25, attack=0.05, release=0.2, glide=900)
    for i, n in enumerate((72, 76, 79, 84, 88)):
        b.tone(0.15 + i * 0.15, 0.1, midi(n), 0.18, attack=0.005, release=0.3, decay=5)


def fx_win(b):
    for i, n in enumerate((72, 76, 79)):
        b.tone(i * 0.13, 0.12, midi(n), 0.35, "tri", attack=0.005, release=0.1, decay=3)
    b.chord(0.42, 0.6, (72, 76, 79, 84), 0.45, shape="warm", attack=0.02, release=0.4)
    b.kick(0.42, 0.25)


def fx_lose(b):
    for i, n in enumerate((67, 66, 65)):
        b.tone(i * 0.3, 0.26, midi(n), 0.35, "tri", attack=0.02, release=0.1, vib=(5, 0.006))
    b.tone(0.9, 0.35, midi(62), 0.35, "tri", attack=0.02, release=0.2, vib=(5, 0.01))


def fx_footstep(b):
    for t in (0.0, 0.3):
        b.noise(t, 0.12, 0.6, lowpass=0.05, decay=35, seed=int(t * 10) + 3)
        b.tone(t, 0.05, 90, 0.3, attack=0.002, release=0.05, decay=40)


def ticks(b, count, period):
    for i in range(count):
        f = 1250 if i % 2 == 0 else 950  # tick, tock
        b.tone(i * period, 0.01, f, 0.4, attack=0.001, release=0.04, decay=70)
        b.noise(i * period, 0.02, 0.15, lowpass=0.3, decay=150, seed=i)


def fx_clock_tick(b): ticks(b, 2, 0.5)
def fx_clock_tick_fast(b): ticks(b, 4, 0.25)
def fx_clock_tick_faster(b): ticks(b, 8, 0.125)


def fx_reward_click(b):
    b.tone(0, 0.04, midi(91), 0.35, attack=0.002, release=0.1, decay=20)
    b.tone(0.05, 0.04, midi(96), 0.3, attack=0.002, release=0.12, decay=20)


def fx_time_over(b):
    for i, n in enumerate((76, 72, 67)):
        b.tone(i * 0.22, 0.2, midi(n), 0.35, "tri", attack=0.01, release=0.12)
    b.chord(0.66, 0.3, (55, 58), 0.3, shape="tri", attack=0.02, release=0.2)


def fx_more_time(b):
    b.tone(0, 0.12, midi(79), 0.35, attack=0.005, release=0.2, decay=4)
    b.tone(0.14, 0.2, midi(84), 0.35, attack=0.005, release=0.25, decay=4)


def fx_over_time(b):
    b.chord(0, 1.0, (45, 52, 57, 64), 0.5, shape="warm", attack=0.005, release=0.45, decay=2.5)


def fx_start_crewmate(b):
    b.chord(0, 0.9, (60, 64, 67, 72), 0.5, shape="warm", attack=0.25, release=0.3)
    b.tone(0.3, 0.4, midi(84), 0.12, attack=0.01, release=0.3, decay=3)


def fx_start_impostor(b):
    b.chord(0, 1.0, (45, 48, 52, 57), 0.55, shape="tri", attack=0.3, release=0.35, vib=(4, 0.004))
    b.kick(0.0, 0.3)


def fx_wolf_attack(b):
    b.noise(0, 0.6, 0.5, lowpass=0.04, attack=0.08, decay=2, wobble=28, seed=11)  # growl
    b.tone(0, 0.55, 110, 0.25, "tri", attack=0.06, release=0.1, vib=(28, 0.05))
    b.noise(0.65, 0.4, 0.6, lowpass=0.25, attack=0.03, decay=6, seed=12)  # swipe
    b.kick(0.7, 0.35)


def fx_victim_wolf(b):
    b.tone(0, 0.7, 700, 0.35, "tri", attack=0.03, release=0.15, glide=300, vib=(6, 0.02))


def fx_witch_attack(b):
    for i, n in enumerate((69, 72, 76, 81, 84, 88)):
        b.tone(i * 0.06, 0.06, midi(n), 0.25, attack=0.003, release=0.2, decay=6)
    b.tone(0.35, 0.5, 1400, 0.15, attack=0.01, release=0.15, glide=350, vib=(12, 0.03))
    b.noise(0.35, 0.5, 0.25, highpass=True, attack=0.01, decay=5, seed=5)


def fx_witch_revive(b):
    b.chord(0, 1.0, (65, 69, 72, 77), 0.35, shape="warm", attack=0.3, release=0.35)
    for i, n in enumerate((84, 88, 91, 96)):
        b.tone(0.2 + i * 0.18, 0.08, midi(n), 0.15, attack=0.003, release=0.35, decay=6)


def fx_victim_witch(b):
    b.tone(0, 0.8, 800, 0.3, "tri", attack=0.02, release=0.15, glide=250, vib=(9, 0.04))
    b.tone(0.1, 0.3, midi(96), 0.08, attack=0.005, release=0.3, decay=8)


def fx_wolf_lose(b):
    for t, f in ((0.0, 620), (0.5, 520)):
        b.tone(t, 0.4, f, 0.35, "tri", attack=0.03, release=0.15, glide=f * 0.6, vib=(7, 0.02))


def fx_fruit_drop(b):
    b.tone(0, 0.3, 900, 0.3, attack=0.005, release=0.05, glide=300)
    b.noise(0.32, 0.12, 0.5, lowpass=0.06, decay=30, seed=9)
    b.tone(0.32, 0.05, 120, 0.3, attack=0.002, release=0.06, decay=30)


def fx_fruit_catch(b):
    b.tone(0, 0.08, 500, 0.3, attack=0.003, release=0.04, glide=1000)
    b.tone(0.1, 0.08, midi(88), 0.25, attack=0.003, release=0.15, decay=10)


def fx_role_appear(b):
    b.noise(0, 0.7, 0.35, lowpass=0.05, attack=0.5, decay=0.5, seed=21)
    b.tone(0, 0.6, 200, 0.12, attack=0.4, release=0.1, glide=600)
    b.chord(0.6, 0.4, (62, 66, 69, 74), 0.45, shape="warm", attack=0.01, release=0.3, decay=2)


def fx_seer(b):
    for i, n in enumerate((74, 79, 81, 86, 81, 79)):
        b.tone(i * 0.16, 0.12, midi(n), 0.22, attack=0.005, release=0.4, decay=4, vib=(5, 0.005))
    b.chord(0, 1.1, (62, 67, 69), 0.25, shape="tri", attack=0.3, release=0.3)


def fx_card_open(b):
    b.noise(0, 0.12, 0.5, lowpass=0.35, attack=0.02, decay=20, seed=31)
    b.tone(0.1, 0.05, midi(79), 0.3, "tri", attack=0.003, release=0.12, decay=12)


def fx_card_found(b):
    b.tone(0, 0.1, midi(88), 0.3, attack=0.004, release=0.3, decay=5)
    b.tone(0.14, 0.15, midi(95), 0.3, attack=0.004, release=0.4, decay=4)
    b.noise(0.14, 0.3, 0.08, highpass=True, decay=10, seed=41)


def fx_answer_wrong(b):
    b.tone(0, 0.16, 220, 0.35, "tri", attack=0.01, release=0.06)
    b.tone(0.2, 0.26, 185, 0.35, "tri", attack=0.01, release=0.12)


def fx_answer_right(b):
    b.tone(0, 0.1, midi(84), 0.35, attack=0.004, release=0.2, decay=6)
    b.tone(0.12, 0.2, midi(91), 0.35, attack=0.004, release=0.3, decay=4)


# (clip name, seconds, generator, what it is)
EFFECTS = [
    ("AudioClickBtn", 0.15, fx_click, "button press"),
    ("AudioAccuseBtn", 0.55, fx_accuse, "accuse button: two falling notes"),
    ("AudioReward", 0.9, fx_reward, "reward: rising arpeggio"),
    ("AudioSpinWheel", 1.5, fx_spin_wheel, "lucky wheel: slowing ticks"),
    ("AudioRevive", 1.3, fx_revive, "revive: rising sweep and chimes"),
    ("AudioWin", 1.5, fx_win, "level won: fanfare"),
    ("AudioLose", 1.5, fx_lose, "level lost: falling notes"),
    ("AudioFootStep", 0.6, fx_footstep, "footsteps (two, loopable)"),
    ("AudioClockTick", 1.0, fx_clock_tick, "clock tick-tock (loopable)"),
    ("AudioClockTickFast", 1.0, fx_clock_tick_fast, "clock ticking faster (loopable)"),
    ("AudioClockTickFaster", 1.0, fx_clock_tick_faster, "clock ticking fastest (loopable)"),
    ("AudioRewardClick", 0.3, fx_reward_click, "coin blip"),
    ("AudioTimeOver", 1.2, fx_time_over, "time is up"),
    ("AudioMoreTime", 0.6, fx_more_time, "more time granted"),
    ("AudioOverTime", 1.5, fx_over_time, "overtime gong"),
    ("AudioStartCrewmate", 1.3, fx_start_crewmate, "villager role start: major swell"),
    ("AudioStartImpostor", 1.4, fx_start_impostor, "wolf role start: minor swell"),
    ("WolfAttack", 1.2, fx_wolf_attack, "wolf growl and swipe"),
    ("VictimWolf", 0.9, fx_victim_wolf, "victim of the wolf: falling cry"),
    ("WitchAttack", 1.0, fx_witch_attack, "witch spell: sparkling zap"),
    ("WitchRevive", 1.4, fx_witch_revive, "witch revives: warm chord and chimes"),
    ("VictimWitch", 1.0, fx_victim_witch, "victim of the witch: wobbling fall"),
    ("WolfLose", 1.1, fx_wolf_lose, "wolf caught: whimper"),
    ("Fruit_drop", 0.5, fx_fruit_drop, "fruit falls and lands"),
    ("Fruit_catch", 0.35, fx_fruit_catch, "fruit caught: pop"),
    ("Role_Appear", 1.3, fx_role_appear, "role reveal: swell and chord"),
    ("spinning", 1.2, fx_spinning, "whoosh of a spin"),
    ("Seer", 1.5, fx_seer, "seer's vision: crystal chimes"),
    ("Card_Open", 0.35, fx_card_open, "card flip"),
    ("Card_Found", 0.8, fx_card_found, "card found: chime"),
    ("AnswerWrong", 0.6, fx_answer_wrong, "wrong answer: two low tones"),
    ("AnswerRight", 0.6, fx_answer_right, "right answer: ding-ding"),
]


# ---------------------------------------------------------------- music

def song(b, bpm, chords, arp, bass="root", drums="soft", lead=None, pad_shape="warm", arp_shape="tri"):
    """One chord a bar: a soft pad, an arpeggio, a bass line, light percussion."""
    beat = 60.0 / bpm
    bar = 4 * beat
    for k, ch in enumerate(chords):
        t0 = k * bar
        b.chord(t0, bar * 0.95, [n + 12 for n in ch], 0.22, shape=pad_shape, attack=0.4, release=0.4)
        for i, step in enumerate(arp):
            if step is not None:
                note = ch[step % len(ch)] + 24 + 12 * (step // len(ch))
                b.tone(t0 + i * beat / 2, beat * 0.4, midi(note), 0.11, arp_shape, attack=0.005,
                       release=0.2, decay=4)
        bass_steps = {"root": [0, 2], "pulse": range(8), "drive": range(16), "drone": [0]}[bass]
        step_len = {"root": 2 * beat, "pulse": beat / 2, "drive": beat / 4, "drone": bar}[bass]
        for i in bass_steps:
            b.tone(t0 + i * step_len, step_len * 0.8, midi(ch[0] - 12), 0.3, "tri", attack=0.01,
                   release=0.08, decay=1.5 if bass != "drone" else 0.0)
        for i in range(8):
            t = t0 + i * beat / 2
            if drums in ("soft", "drive") and i % 4 == 0:
                b.kick(t, 0.35)
            if drums == "drive" and i % 2 == 1:
                b.noise(t, 0.06, 0.12, highpass=True, decay=60, seed=i + 7 * k)
            if drums == "soft" and i % 2 == 1:
                b.noise(t, 0.05, 0.07, highpass=True, decay=70, seed=i + 7 * k)
            if drums == "heart" and i in (0, 1):
                b.kick(t + (0.18 if i else 0), 0.4 if i == 0 else 0.25)
            if drums == "tick":
                b.noise(t, 0.02, 0.08, lowpass=0.3, decay=150, seed=i)
    for start, dur, note in lead or []:
        b.tone(start * beat, dur * beat, midi(note), 0.14, "warm", attack=0.03, release=0.25, vib=(5, 0.004))


def mu_lobby(b):
    song(b, 80, [(48, 52, 55), (45, 48, 52), (41, 45, 48), (43, 47, 50)], [0, 1, 2, 3, 2, 1, 0, None],
         lead=[(0, 1.5, 76), (2, 2, 79), (4, 1.5, 76), (6, 2, 72), (8, 3, 77), (12, 1.5, 74), (14, 2, 71)])


def mu_bgs(b):
    song(b, 120, [(41, 45, 48), (46, 50, 53), (48, 52, 55), (41, 45, 48)], [0, 2, 1, 2, 0, 2, 1, 3])


def mu_witch(b):
    song(b, 120, [(45, 48, 52), (41, 45, 48), (44, 47, 52), (45, 48, 52)], [0, 1, 2, 4, 2, 1, 0, 1],
         drums="tick", lead=[(0, 3, 81), (4, 3, 77), (8, 3, 80), (12, 3, 76)])


def mu_hunter(b):
    song(b, 120, [(38, 41, 45), (38, 41, 45), (34, 38, 41), (36, 40, 43)], [0, None, 2, None, 0, None, 1, None],
         bass="pulse", drums="soft", pad_shape="tri")


def mu_hunter_run(b):
    song(b, 150, [(38, 41, 45), (34, 38, 41), (36, 40, 43), (33, 37, 40), (38, 41, 45)],
         [0, 1, 2, 1, 0, 1, 2, 3], bass="drive", drums="drive", pad_shape="tri")


def mu_lycan(b):
    song(b, 90, [(40, 43, 47), (40, 43, 48), (40, 43, 47)], [0, None, None, 2, None, None, 1, None],
         bass="drone", drums="heart", pad_shape="tri")
    for t in (1.0, 5.0):  # a distant howl
        b.tone(t, 1.2, midi(64), 0.1, "warm", attack=0.3, release=0.4, glide=midi(71), vib=(5, 0.01))


def mu_round_ask(b):
    song(b, 100, [(45, 48, 52, 55), (38, 41, 45, 48), (43, 47, 50, 53), (48, 52, 55, 59), (45, 48, 52, 55)],
         [0, None, 2, None, 3, None, 1, None], drums="tick",
         lead=[(2, 1, 76), (3, 1, 74), (6, 2, 72), (10, 1, 77), (11, 1, 76), (14, 2, 74)])


def mu_coffin(b):
    # A slow, solemn march with a tolling bell: plays over the game when it falls silent.
    song(b, 60, [(38, 41, 45), (34, 38, 41)], [0, None, 1, None, 2, None, 1, None], bass="root",
         drums="heart", pad_shape="warm", lead=[(0, 1, 74), (1, 1, 72), (2, 2, 69), (4, 1.5, 70), (6, 2, 69)])
    for t in (0.0, 4.0):
        b.tone(t, 0.05, midi(62), 0.12, attack=0.002, release=1.8, decay=1.2)


# (clip name, seconds, generator, what it is); lengths are whole bars of each tempo.
MUSIC = [
    ("AudiosLobby", 12.0, mu_lobby, "lobby music, C major, 80 bpm"),
    ("AudioBgs", 8.0, mu_bgs, "in-game background music, F major, 120 bpm"),
    ("WitchAttackBGM", 8.0, mu_witch, "witch's turn, A minor arpeggios, 120 bpm"),
    ("Hunter", 8.0, mu_hunter, "hunter's turn, D minor pulse, 120 bpm"),
    ("HunterRun", 8.0, mu_hunter_run, "hunter's chase, D minor drive, 150 bpm"),
    ("LycanBGM", 8.0, mu_lycan, "wolf's night, E minor drone and heartbeat, 90 bpm"),
    ("RoundAskBGM", 12.0, mu_round_ask, "interrogation, A minor sevenths, 100 bpm"),
    ("CoffinTheme", 8.0, mu_coffin, "coffin theme, D minor march and bell, 60 bpm"),
]


def write_readme(out):
    lines = ["# Sounds", "",
             "Generated by `tools/gen_sounds.py` (mono, 22050 Hz, 16-bit WAV, peaks at -3 dBFS).",
             "Run `python3 tools/gen_sounds.py` to write them again.", "",
             "Files are named after the sound data's clips. The `GameSound` values without a clip",
             "of their own use: `BGM` -> `AudioBgs`, `Footstep` -> `AudioFootStep`, `Spin` ->",
             "`AudioSpinWheel`, `Lobby` -> `AudiosLobby`, `ClockTick` -> `AudioClockTick`,",
             "`RewardClick` -> `AudioRewardClick`; every other value has the file of its own name.",
             "`CoffinTheme` is the sound manager's coffin-theme source, not a clip of the sound data.", "",
             "## Effects (one-shots, at most 1.5 s)", "", "| Clip | Seconds | Sound |", "|---|---|---|"]
    lines += ["| `%s` | %.2f | %s |" % (n, s, d) for n, s, _, d in EFFECTS]
    lines += ["", "## Music (seamless loops)", "", "| Clip | Seconds | Sound |", "|---|---|---|"]
    lines += ["| `%s` | %.1f | %s |" % (n, s, d) for n, s, _, d in MUSIC]
    with open(os.path.join(out, "README.md"), "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "sounds")
    os.makedirs(out, exist_ok=True)
    for table, loop in ((EFFECTS, False), (MUSIC, True)):
        for name, seconds, gen, _ in table:
            b = Buffer(seconds, loop)
            gen(b)
            write_wav(os.path.join(out, name + ".wav"), b)
    write_readme(out)


if __name__ == "__main__":
    main()
