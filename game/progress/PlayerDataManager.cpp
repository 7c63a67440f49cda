/*
 * Reads and writes the game's saved values in PlayerPrefs under fixed key strings, with a default
 * for a key that was never written. Two things are also held in memory: the level record, parsed
 * into mevaltDataLevel, and listIdSkin, a pool of skin ids. GetDataLevel loads the record, and the
 * record's own Save comes back through SetDataLevel. The key strings are the save format, so
 * renaming one abandons the value stored under it.
 */
#include "game/progress/PlayerDataManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/progress/MevaltDataLevel.h"
#include "game/progress/StoredText.h"

namespace moonvale {

using mv::PlayerPrefs;

PlayerDataManager* PlayerDataManager::Instance = nullptr;

namespace {
const char kDataLevel[] = "DataLevel";
std::string Kind(TypeEquipment k) { return TypeEquipmentName(k); }
int Flag(bool b) { return b ? 1 : 0; }
}  // namespace

// Defined here, where MevaltDataLevel is complete, because the header only declares it and
// unique_ptr needs the full type to delete it.
PlayerDataManager::PlayerDataManager() = default;
PlayerDataManager::~PlayerDataManager() = default;

void PlayerDataManager::Awake() {
    Instance = this;
    mevaltDataLevel.reset();
}

void PlayerDataManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// Each call parses the text again and replaces the held record, so a pointer from an earlier call
// is dead afterwards. The constraint is used for checking only: the caller still has to pass one
// to SetLevelConstraint before the record counts levels.
MevaltDataLevel* PlayerDataManager::GetDataLevel(const LevelConstraint& levelConstraint) {
    std::string text = PlayerPrefs::GetString(kDataLevel, "");
    std::unique_ptr<MevaltDataLevel> record;
    if (text.empty()) {
        // The fresh record is not stored until something saves it.
        record = std::make_unique<MevaltDataLevel>();
    } else {
        std::string why;
        try {
            record = MevaltDataLevel::FromJson(text);
        } catch (const std::exception& e) {
            why = e.what();
            record = nullptr;
        }
        // A readable record naming what the constraint lacks is as damaged as unreadable text.
        if (record && !record->FitsConstraint(levelConstraint, why)) record = nullptr;
        // Null here means the text failed to parse, was not a JSON object (why is then empty) or
        // did not fit the constraint.
        if (!record) {
            mv::Debug::LogError("\"DataLevel\" is damaged: " + why);
            // Keep the damaged text, then store a fresh record in its place.
            KeepUnreadableText(kDataLevel, text);
            record = std::make_unique<MevaltDataLevel>();
            mevaltDataLevel = std::move(record);
            // Stored at once, so the next call finds a readable text instead of reporting the same
            // damage again.
            PlayerPrefs::SetString(kDataLevel, mevaltDataLevel->ToJson().dump());
            return mevaltDataLevel.get();
        }
    }
    mevaltDataLevel = std::move(record);
    return mevaltDataLevel.get();
}

void PlayerDataManager::SetDataLevel(MevaltDataLevel* record) {
    // When the held record saves itself the pointers match and no copy is made; replacing it would
    // destroy the object whose Save is still running.
    if (record != mevaltDataLevel.get()) {
        // Remember a copy of a record the store does not hold yet.
        auto copy = std::make_unique<MevaltDataLevel>(*record);
        mevaltDataLevel = std::move(copy);
    }
    PlayerPrefs::SetString(kDataLevel, record->ToJson().dump());
}

bool PlayerDataManager::GetUnlockSkin(TypeEquipment k, int id) const {
    // The key joins prefix, kind name and id, so the text from TypeEquipmentName must stay stable
    // for old unlocks to be found.
    return PlayerPrefs::GetInt("DataTypeSkin" + Kind(k) + std::to_string(id), 0) != 0;
}
void PlayerDataManager::SetUnlockSkin(TypeEquipment k, int id) {
    // There is no way back to locked here, and unlocking also equips the skin.
    PlayerPrefs::SetInt("DataTypeSkin" + Kind(k) + std::to_string(id), 1);
    SetIdEquipSkin(k, id);
}
int PlayerDataManager::GetIdEquipSkin(TypeEquipment k) const { return PlayerPrefs::GetInt("DataEquipSkin" + Kind(k), -1); }
void PlayerDataManager::SetIdEquipSkin(TypeEquipment k, int id) { PlayerPrefs::SetInt("DataEquipSkin" + Kind(k), id); }
int PlayerDataManager::GetVideoSkinCount(TypeEquipment k, int id) const {
    return PlayerPrefs::GetInt("DataNumberWatchVideo" + Kind(k) + std::to_string(id), 0);
}
void PlayerDataManager::SetVideoSkinCount(TypeEquipment k, int id, int number) {
    PlayerPrefs::SetInt("DataNumberWatchVideo" + Kind(k) + std::to_string(id), number);
}

int PlayerDataManager::GetGold() const { return PlayerPrefs::GetInt("GOLD", 0); }
void PlayerDataManager::SetGold(int count) { PlayerPrefs::SetInt("GOLD", count); }
int PlayerDataManager::GetKey() const { return PlayerPrefs::GetInt("KEY", 0); }
void PlayerDataManager::SetKey(int count) { PlayerPrefs::SetInt("KEY", count); }
int PlayerDataManager::GetCurrentIndexRewardEndGame() const { return PlayerPrefs::GetInt("CurrentRewardEndGame", 0); }
void PlayerDataManager::SetCurrentIndexRewardEndGame(int i) { PlayerPrefs::SetInt("CurrentRewardEndGame", i); }
int PlayerDataManager::GetProcessReceiveRewardEndGame() const { return PlayerPrefs::GetInt("ProcessReceiveEndGame", 0); }
void PlayerDataManager::SetProcessReceiveRewardEndGame(int n) { PlayerPrefs::SetInt("ProcessReceiveEndGame", n); }
int PlayerDataManager::GetNumberWatchDailyVideo() const {
    // Until a first write, the full daily number from the wheel data applies.
    return PlayerPrefs::GetInt("NumberWatchDailyVideo", DataLuckyWheel.NumberSpinDaily);
}
void PlayerDataManager::SetNumberWatchDailyVideo(int n) { PlayerPrefs::SetInt("NumberWatchDailyVideo", n); }
bool PlayerDataManager::GetFreeSpin() const { return PlayerPrefs::GetInt("FreeSpin", 1) > 0; }
void PlayerDataManager::SetFreeSpin(bool v) { PlayerPrefs::SetInt("FreeSpin", Flag(v)); }
int PlayerDataManager::GetNumberWatchVideoSpin() const { return PlayerPrefs::GetInt("NumberWatchVideoSpin", 0); }
void PlayerDataManager::SetNumberWatchVideoSpin(int c) { PlayerPrefs::SetInt("NumberWatchVideoSpin", c); }
std::string PlayerDataManager::GetTimeLoginSpinFreeWheel() const { return PlayerPrefs::GetString("TimeSpinFreeWheel", ""); }
void PlayerDataManager::SetTimeLoginSpinFreeWheel(const std::string& t) { PlayerPrefs::SetString("TimeSpinFreeWheel", t); }
std::string PlayerDataManager::GetTimeLoginSpinVideo() const { return PlayerPrefs::GetString("TimeLoginSpinVideo", ""); }
void PlayerDataManager::SetTimeLoginSpinVideo(const std::string& t) { PlayerPrefs::SetString("TimeLoginSpinVideo", t); }
// Sound, music and vibration start switched on, and a stored value other than 1 reads as off.
bool PlayerDataManager::GetSoundSetting() const { return PlayerPrefs::GetInt("SoundSetting", 1) == 1; }
void PlayerDataManager::SetSoundSetting(bool on) { PlayerPrefs::SetInt("SoundSetting", Flag(on)); }
bool PlayerDataManager::GetMusicSetting() const { return PlayerPrefs::GetInt("MusicSetting", 1) == 1; }
void PlayerDataManager::SetMusicSetting(bool on) { PlayerPrefs::SetInt("MusicSetting", Flag(on)); }
bool PlayerDataManager::GetVibraSetting() const { return PlayerPrefs::GetInt("VibraSetting", 1) == 1; }
void PlayerDataManager::SetVibraSetting(bool on) { PlayerPrefs::SetInt("VibraSetting", Flag(on)); }
std::string PlayerDataManager::GetTimeLoginOpenGift() const { return PlayerPrefs::GetString("TimeLoginOpenGift", ""); }
void PlayerDataManager::SetTimeLoginOpenGift(const std::string& t) { PlayerPrefs::SetString("TimeLoginOpenGift", t); }
int PlayerDataManager::GetIDPicture() const { return PlayerPrefs::GetInt("IDPicture", 0); }
void PlayerDataManager::SetIDPicture(int id) { PlayerPrefs::SetInt("IDPicture", id); }
int PlayerDataManager::GetNumberPlay() const { return PlayerPrefs::GetInt("NumberPlay", 0); }
void PlayerDataManager::SetNumberPlay(int n) { PlayerPrefs::SetInt("NumberPlay", n); }
int PlayerDataManager::GetMaxLevelReached() const { return PlayerPrefs::GetInt("DataMaxLevelReached", 1); }

// Draws skin ids without repeats until the pool runs out, then refills it on the next call. If
// kSkinCount were 4, the pool would be 1, 2, 3; drawing index 1 returns 2 and leaves 1 and 3. Id 0
// is never put in.
int PlayerDataManager::GetIdSkinOtherPlayer() {
    if (listIdSkin.empty())
        for (int id = 1; id < kSkinCount; ++id) listIdSkin.push_back(id);
    // The result is used as an index directly, so this relies on the upper bound being exclusive.
    int index = mv::Random::Range(0, static_cast<int>(listIdSkin.size()));
    int id = listIdSkin[index];
    listIdSkin.erase(listIdSkin.begin() + index);
    return id;
}

// Makes the next draw start from the full pool, so ids already handed out can come up again.
void PlayerDataManager::ClearListIdSkin() { listIdSkin.clear(); }

}  // namespace moonvale
