#pragma once
// The preference store's facade: one getter and one setter per stored value.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/economy/DataLuckyWheel.h"
#include "game/progress/TypeEquipment.h"
#include "game/progress/TypeItem.h"
#include "game/shop/DataTexture.h"
#include "game/shop/IDataSkin.h"

namespace moonvale {

class MevaltDataLevel;
class LevelConstraint;

class PlayerDataManager : public mv::Component, public IDataSkin {
public:
    static PlayerDataManager* Instance;

    mv::Event<TypeItem> actionUITop;
    // Currency icons shared by the screens (scene data).
    moonvale::DataTexture DataTexture;
    // The lucky wheel's pieces, milestones and video spins a day.
    moonvale::DataLuckyWheel DataLuckyWheel;

    // The record last loaded or saved.
    std::unique_ptr<MevaltDataLevel> mevaltDataLevel;
    std::vector<int> listIdSkin;

    PlayerDataManager();
    ~PlayerDataManager() override;
    void Awake() override;
    void OnDestroy() override;

    // Reads "DataLevel"; an unreadable text is kept under "DataLevel.corrupt" and a
    // fresh record saved in its place. The store keeps the record; callers borrow it.
    MevaltDataLevel* GetDataLevel(const LevelConstraint& levelConstraint);
    void SetDataLevel(MevaltDataLevel* record);

    bool GetUnlockSkin(TypeEquipment kind, int id) const override;
    void SetUnlockSkin(TypeEquipment kind, int id) override;
    int GetIdEquipSkin(TypeEquipment kind) const override;
    void SetIdEquipSkin(TypeEquipment kind, int id) override;
    int GetVideoSkinCount(TypeEquipment kind, int id) const override;
    void SetVideoSkinCount(TypeEquipment kind, int id, int number) override;

    int GetGold() const;
    void SetGold(int count);
    int GetKey() const;
    void SetKey(int count);
    int GetCurrentIndexRewardEndGame() const;
    void SetCurrentIndexRewardEndGame(int index);
    int GetProcessReceiveRewardEndGame() const;
    void SetProcessReceiveRewardEndGame(int number);
    int GetNumberWatchDailyVideo() const;
    void SetNumberWatchDailyVideo(int number);
    bool GetFreeSpin() const;
    void SetFreeSpin(bool value);
    int GetNumberWatchVideoSpin() const;
    void SetNumberWatchVideoSpin(int count);
    std::string GetTimeLoginSpinFreeWheel() const;
    void SetTimeLoginSpinFreeWheel(const std::string& time);
    std::string GetTimeLoginSpinVideo() const;
    void SetTimeLoginSpinVideo(const std::string& time);
    bool GetSoundSetting() const;
    void SetSoundSetting(bool on);
    bool GetMusicSetting() const;
    void SetMusicSetting(bool on);
    bool GetVibraSetting() const;
    void SetVibraSetting(bool on);
    std::string GetTimeLoginOpenGift() const;
    void SetTimeLoginOpenGift(const std::string& time);
    int GetIDPicture() const;
    void SetIDPicture(int id);
    int GetNumberPlay() const;
    void SetNumberPlay(int num);
    int GetMaxLevelReached() const;

    int GetIdSkinOtherPlayer();
    void ClearListIdSkin();
};

}  // namespace moonvale
