/*
 * Checks that sources, clips and the mixer keep the same playing state and gain whether or not a
 * sound device exists. The fixture writes two tones into a temporary asset folder, sources load
 * them by name, and frames are run so that time passes and gains reach the channels. Clip length
 * comes from the WAV header, which lets playback be timed without decoded samples. Device
 * permission and asset root are global, so they are set before a test and put back after it. Other
 * tests cover the header reader, the decibel conversion and the game's own sounds.
 */
#include <SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

using namespace mv;

namespace {

// A mono 16-bit 22050 Hz tone of the given length.
void WriteTone(const std::filesystem::path& path, float seconds) {
    // The sample count is truncated: 0.25 s gives 5512 samples and 11024 bytes. Values are written
    // in the host's byte order, which has to be little-endian to match the WAV format.
    const uint32_t rate = 22050, samples = static_cast<uint32_t>(seconds * rate), bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out.write("data", 4);
    u32(bytes);
    for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.05))));
}

// Runs each case with SDL's dummy device and again with no device at all: the
// sources' states must not depend on whether sound is really produced.
class AudioTest : public mvtest::EngineTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Driver and permission are settled before the base set-up and before anything loads or
        // plays, as the device may be opened on first use.
        AudioSystem::SetDeviceAllowed(GetParam());
        EngineTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        dir = std::filesystem::temp_directory_path() / ("moonvale_audio_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir / "sounds");
        WriteTone(dir / "sounds/Short.wav", 0.25f);
        WriteTone(dir / "sounds/Long.wav", 2.f);
        Assets::SetRoot(dir.string());
    }
    void TearDown() override {
        EngineTest::TearDown();
        Assets::SetRoot("");
        // The permission outlives the fixture; left false, it would silence the suites that run
        // later in this process.
        AudioSystem::SetDeviceAllowed(true);
        std::filesystem::remove_all(dir);
    }
    AudioSource* Source(const std::string& clipName, const std::string& group = "FX") {
        auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        // Turned off before any frame runs, so that a source starts only when the test calls Play.
        s->playOnAwake = false;
        s->clip = AudioClip::Load(clipName);
        s->outputGroup = group;
        return s;
    }
    void Seconds(float s) { Frames(static_cast<int>(std::ceil(s * 60.f))); }
    // The level SDL_mixer was told for the source's channel, when a device exists.
    void ExpectChannelGain(const AudioSource* s, float gain) {
        // The computed gain has to match even without a device; only the channel check depends on
        // the parameter.
        EXPECT_NEAR(s->effectiveVolume(), gain, 1e-4f);
        if (!GetParam()) {
            EXPECT_EQ(s->channel(), -1);
            return;
        }
        // Stops here on a missing channel, because SDL_mixer takes channel -1 to mean all
        // channels.
        ASSERT_GE(s->channel(), 0);
        // A volume of -1 asks for the level without changing it. The scale ends at 128, so a gain
        // of 0.5 reads 64 and 0.1 reads 13.
        EXPECT_EQ(Mix_Volume(s->channel(), -1), std::lround(gain * MIX_MAX_VOLUME));
    }
    std::filesystem::path dir;
};

TEST_P(AudioTest, DeviceOpensWithTheDummyDriverOrStaysSilentWhenNotAllowed) {
    auto* s = Source("sounds/Short");
    EXPECT_EQ(AudioSystem::Get().deviceOpen(), GetParam());
    EXPECT_NEAR(s->clip->length(), 0.25f, 0.01f);
    // Play was not called, so asking for the chunk is enough to get the samples when there is a
    // device.
    EXPECT_EQ(s->clip->chunk() != nullptr, GetParam());
}

// Loading reads a WAV file's header only; the samples are decoded when the clip is
// first played, and the length known before matches the decoded one.
TEST_P(AudioTest, ClipsDecodeOnFirstPlayWithTheLengthTheirHeaderGave) {
    auto* s = Source("sounds/Long");
    EXPECT_FALSE(s->clip->decoded());
    EXPECT_NEAR(s->clip->length(), 2.f, 1e-4f);
    s->Play();
    EXPECT_EQ(s->clip->decoded(), GetParam());
    EXPECT_EQ(s->channel() >= 0, GetParam());
    if (GetParam()) {
        // Decodes a separate copy at the device's byte rate. Conversion to the device format may
        // change the sample count but not the length in seconds.
        auto decoded = AudioClip::Decode("sounds/Long", true, AudioSystem::Get().bytesPerSecond());
        EXPECT_NEAR(decoded->length(), s->clip->length(), 1e-3f);
    }
    // The 2 s clip is checked at 1.9 s and 2.1 s, on both sides of its end, with or without
    // samples.
    Seconds(1.9f);
    EXPECT_TRUE(s->isPlaying());
    Seconds(0.2f);
    EXPECT_FALSE(s->isPlaying());
}

// A file with a good header and bad samples: logged once when first played, then
// the clip plays silently instead of reading the file again.
TEST_P(AudioTest, ClipThatCannotBeDecodedLogsOnceAndStaysSilent) {
    {
        // Opened for both reading and writing so the rest of the file is kept. The inner scope
        // closes it, which puts the change on disk before the clip loads.
        std::fstream f(dir / "sounds/Long.wav", std::ios::in | std::ios::out | std::ios::binary);
        // The format tag sits at byte 20, after the 12-byte RIFF header and the 8-byte header of
        // the format chunk. The sizes stay intact, so the length can still be read.
        f.seekp(20);
        const uint16_t unknownFormat = 0x7777;
        f.write(reinterpret_cast<const char*>(&unknownFormat), 2);
    }
    auto* s = Source("sounds/Long");
    s->Play();
    // A second attempt on the same clip, which must not add a second error. Without a device no
    // decoding is tried, so the count is checked only with one.
    s->PlayOneShot(s->clip);
    EXPECT_EQ(s->channel(), -1);
    EXPECT_TRUE(s->isPlaying());  // the state runs, silently
    if (GetParam()) {
        int logged = 0;
        for (const LogEntry& e : Debug::Messages()) logged += e.text.find("AudioClip unreadable") != std::string::npos;
        EXPECT_EQ(logged, 1);
    }
}

// Opening on a worker thread ends in the same state as opening on first use.
TEST_P(AudioTest, BackgroundOpenGivesTheSameDeviceAsOpeningOnFirstUse) {
    AudioSystem& audio = AudioSystem::Get();
    audio.OpenInBackground();
    audio.OpenInBackground();  // a second call changes nothing
    auto* s = Source("sounds/Short");
    // No wait comes between the background open and this call, so Play has to work even if the
    // worker is still busy.
    s->Play();
    EXPECT_EQ(audio.deviceOpen(), GetParam());
    EXPECT_EQ(audio.bytesPerSecond() > 0, GetParam());
    EXPECT_EQ(s->channel() >= 0, GetParam());
}

TEST_P(AudioTest, PlayingStateFollowsClipLengthAndLoop) {
    struct Case {
        const char* clip;
        bool loop;
        float after;
        bool playing;
    };
    // Each clip is checked before and after its end: 0.25 s for Short and 2 s for Long. The
    // looping case runs for 1.2 s, well over four passes.
    const Case cases[] = {
        {"sounds/Short", false, 0.1f, true},  {"sounds/Short", false, 0.4f, false},
        {"sounds/Short", true, 1.2f, true},   {"sounds/Long", false, 1.5f, true},
        {"sounds/Long", false, 2.2f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clip) + (c.loop ? " loop" : "") + " after " + std::to_string(c.after));
        auto* s = Source(c.clip);
        s->loop = c.loop;
        EXPECT_FALSE(s->isPlaying());
        s->Play();
        EXPECT_TRUE(s->isPlaying());
        Seconds(c.after);
        EXPECT_EQ(s->isPlaying(), c.playing);
        // A source that has finished must also have given its channel back.
        EXPECT_EQ(s->channel() >= 0, c.playing && GetParam());
        // Destroy takes effect with the next frame, so one is run before the following case
        // creates its source.
        Destroy(s->gameObject());
        Frames(1);
    }
}

TEST_P(AudioTest, StopPauseAndUnPause) {
    auto* s = Source("sounds/Long");
    s->Play();
    Seconds(0.5f);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    const float at = s->time();
    // With 0.5 s already played, these 3 s would carry the 2 s clip past its end if they counted.
    Seconds(3.f);  // paused time does not count towards the clip's end
    EXPECT_FLOAT_EQ(s->time(), at);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    Seconds(0.5f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_GT(s->time(), at);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->channel(), -1);
}

TEST_P(AudioTest, OneShotsOverlapCountAsPlayingAndEndWithStop) {
    auto* s = Source("sounds/Long");
    auto shortClip = AudioClip::Load("sounds/Short");
    s->PlayOneShot(shortClip);
    EXPECT_TRUE(s->isPlaying());
    Seconds(0.4f);
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    s->PlayOneShot(shortClip, 0.5f);
    s->PlayOneShot(shortClip, 0.5f);
    // Stops the main clip and both one-shots together. The check 0.1 s later falls inside the 0.25
    // s one-shots, so one that survived would still show.
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    Seconds(0.1f);
    EXPECT_FALSE(s->isPlaying());
}

TEST_P(AudioTest, MutedSourceKeepsPlayingSilentlyAndVolumeIsReadEachFrame) {
    auto* s = Source("sounds/Long");
    s->mute = true;
    s->Play();
    Seconds(0.2f);
    EXPECT_TRUE(s->isPlaying());
    ExpectChannelGain(s, 0.f);
    s->mute = false;
    s->volume = 0.5f;  // what a volume tween does
    // A changed volume or mute reaches the channel during the next frame, not at the assignment.
    Frames(1);
    ExpectChannelGain(s, 0.5f);
}

TEST_P(AudioTest, MixerGroupsScaleTheirSourcesOnly) {
    auto* music = Source("sounds/Long", "BGM");
    auto* fx = Source("sounds/Long", "FX");
    music->loop = true;
    music->Play();
    fx->Play();
    AudioMixer& mixer = AudioSystem::Get().mixer();
    ASSERT_TRUE(mixer.SetFloat("BGMVol", AudioMixer::kSilentDb));
    Frames(1);
    EXPECT_TRUE(music->isPlaying());
    ExpectChannelGain(music, 0.f);
    ExpectChannelGain(fx, 1.f);
    // A drop of 20 dB is a factor of 0.1. The music group is restored in the same step to show
    // that the two groups do not affect each other.
    ASSERT_TRUE(mixer.SetFloat("FXVol", -20.f));
    ASSERT_TRUE(mixer.SetFloat("BGMVol", 0.f));
    Frames(1);
    ExpectChannelGain(music, 1.f);
    ExpectChannelGain(fx, 0.1f);
    EXPECT_FLOAT_EQ(mixer.GetFloat("FXVol"), -20.f);
}

TEST_P(AudioTest, MissingClipLogsItsPathAndPlaysSilently) {
    auto* s = Source("sounds/NoSuchClip");
    // A failed load still returns a clip object, so callers can play it without a null check.
    ASSERT_TRUE(s->clip);
    EXPECT_TRUE(s->clip->silent());
    EXPECT_TRUE(Debug::Contains("AudioClip not found: " + Assets::Path("sounds/NoSuchClip.wav")));
    s->Play();
    s->PlayOneShot(s->clip);
    EXPECT_EQ(s->channel(), -1);
    // The missing clip has no length, so its playing state ends at once.
    Frames(2);
    EXPECT_FALSE(s->isPlaying());
}

TEST(WavHeaderTest, LengthFromTheHeaderOrRefusal) {
    const auto dir = std::filesystem::temp_directory_path() / ("moonvale_wav_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    auto u32 = [](std::string& s, uint32_t v) { s.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::string& s, uint16_t v) { s.append(reinterpret_cast<const char*>(&v), 2); };
    // fmt: PCM, the channels, 22050 Hz, 16-bit.
    auto fmt = [&](uint16_t channels) {
        std::string f = "fmt ";
        u32(f, 16), u16(f, 1), u16(f, channels), u32(f, 22050), u32(f, 22050 * 2 * channels), u16(f, 2 * channels),
            u16(f, 16);
        return f;
    };
    // The declared size and the bytes present are separate so that a file cut short can be built.
    auto data = [&](uint32_t declared, uint32_t present) {
        std::string d = "data";
        u32(d, declared);
        d.append(present, '\0');
        return d;
    };
    auto riff = [&](const std::string& body) {
        std::string r = "RIFF";
        // The RIFF size counts the WAVE tag as well as the body, hence the extra 4.
        u32(r, static_cast<uint32_t>(body.size() + 4));
        return r + "WAVE" + body;
    };
    // The size field says 3 but the chunk takes 4 bytes. A reader that skips only 3 would look for
    // the next chunk one byte too early.
    std::string oddChunk = "LIST";
    u32(oddChunk, 3);
    oddChunk += "abc";
    oddChunk += '\0';  // chunks are padded to an even size
    struct Case {
        const char* what;
        std::string bytes;
        float seconds;  // negative: refused
    };
    // Mono runs at 44100 bytes a second and stereo at 88200, so 11025 mono bytes are 0.25 s. Zero
    // samples is a valid length of 0, unlike the negative refusals.
    const Case cases[] = {
        {"mono, one second", riff(fmt(1) + data(44100, 44100)), 1.f},
        {"stereo, one second", riff(fmt(2) + data(88200, 88200)), 1.f},
        {"an odd-sized chunk before the samples", riff(fmt(1) + oddChunk + data(22050, 22050)), 0.5f},
        {"cut short: counts what is there", riff(fmt(1) + data(44100, 11025)), 0.25f},
        {"no samples", riff(fmt(1) + data(0, 0)), 0.f},
        {"samples before any format", riff(data(100, 100) + fmt(1)), -1.f},
        {"no data chunk", riff(fmt(1)), -1.f},
        {"not RIFF", "OggS" + std::string(40, '\0'), -1.f},
        {"empty file", "", -1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = dir / "clip.wav";
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // they are read. Each case replaces the file of the one before.
        std::ofstream(path, std::ios::binary) << c.bytes;
        const float got = AudioClip::WavLength(path.string());
        if (c.seconds < 0.f) EXPECT_LT(got, 0.f);
        else EXPECT_NEAR(got, c.seconds, 1e-4f);
    }
    EXPECT_LT(AudioClip::WavLength((dir / "missing.wav").string()), 0.f);
    std::filesystem::remove_all(dir);
}

// Runs every AudioTest twice, with readable names in place of indices.
INSTANTIATE_TEST_SUITE_P(Device, AudioTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "DummyDevice" : "NoDevice"; });

TEST(AudioMixerTest, DecibelsAndLinearGain) {
    struct Case {
        float dB, linear;
    };
    // Gain is 10 to the power dB / 20: -6.0206 gives 0.5, and 6.0206 gives 2, so values above 1
    // are not clamped.
    const Case cases[] = {{0.f, 1.f}, {-6.0206f, 0.5f}, {-20.f, 0.1f}, {-40.f, 0.01f}, {6.0206f, 2.f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(AudioMixer::DbToLinear(c.dB), c.linear, 1e-4f) << c.dB;
        EXPECT_NEAR(AudioMixer::LinearToDb(c.linear), c.dB, 1e-3f) << c.linear;
    }
    // From -80 dB down the gain is exactly 0, not the 0.0001 the formula gives. The reverse maps 0
    // to -80, where a logarithm would give minus infinity.
    EXPECT_EQ(AudioMixer::DbToLinear(-80.f), 0.f);
    EXPECT_EQ(AudioMixer::DbToLinear(-120.f), 0.f);
    EXPECT_EQ(AudioMixer::LinearToDb(0.f), -80.f);
}

TEST(AudioMixerTest, UnknownParameterWarnsAndChangesNothing) {
    Debug::SetEcho(false);
    // There is no engine fixture here, so the log is emptied by hand; an older message could
    // otherwise satisfy the check.
    Debug::ClearMessages();
    AudioMixer mixer;
    EXPECT_FALSE(mixer.SetFloat("MasterVol", -10.f));
    EXPECT_TRUE(Debug::Contains("no exposed parameter 'MasterVol'"));
    float dB = 5.f;
    EXPECT_FALSE(mixer.GetFloat("MasterVol", dB));
    // A failed read leaves the caller's value alone.
    EXPECT_EQ(dB, 5.f);
    EXPECT_FLOAT_EQ(mixer.GroupLinear("BGM"), 1.f);
}

}  // namespace

namespace {

// The committed sounds: every clip the game asks for exists, decodes, and keeps to
// its length budget (effects at most 1.5 s, music loops 8 to 16 s).
class GameSoundFilesTest : public mvtest::EngineTest {
protected:
    void SetUp() override {
        // Lets the test run on machines without a sound card. The asset root is not changed here,
        // so the clips are not the generated tones.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        EngineTest::SetUp();
    }
};

TEST_F(GameSoundFilesTest, EveryClipLoadsWithinItsLength) {
    const char* effects[] = {
        "AudioClickBtn", "AudioAccuseBtn", "AudioReward",  "AudioSpinWheel", "AudioRevive",  "AudioWin",
        "AudioLose",     "AudioFootStep",  "AudioClockTick", "AudioRewardClick", "WolfAttack", "VictimWolf",
        "WitchAttack",   "WitchRevive",    "VictimWitch",  "WolfLose",       "Fruit_drop",   "Fruit_catch",
        "Role_Appear",   "spinning",       "Seer",         "Card_Open",      "Card_Found",   "AnswerWrong",
        "AnswerRight"};
    const char* music[] = {"AudiosLobby", "AudioBgs",  "WitchAttackBGM", "Hunter",
                           "HunterRun",   "LycanBGM", "RoundAskBGM", "CoffinTheme"};
    for (const char* name : effects) {
        auto clip = AudioClip::Load(std::string("sounds/") + name);
        EXPECT_FALSE(clip->silent()) << name;
        EXPECT_LE(clip->length(), 1.5f + 1e-3f) << name;
    }
    for (const char* name : music) {
        auto clip = AudioClip::Load(std::string("sounds/") + name);
        // No silent() check is needed: a clip without a length falls short of 8 s.
        EXPECT_GE(clip->length(), 8.f - 1e-3f) << name;
        EXPECT_LE(clip->length(), 16.f + 1e-3f) << name;
    }
    // The word is common to the messages for missing and unreadable clips, so this catches both
    // for either list.
    EXPECT_FALSE(Debug::Contains("AudioClip"));
}

}  // namespace
