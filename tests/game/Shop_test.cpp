// The skin shop on the real main scene: grids and pages, the buttons a
// selection shows, buying, video unlocks and tabs.
#include <gtest/gtest.h>

#include "engine/automation/AutomationDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PagedScrollView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "game/core/GameManager.h"
#include "game/progress/PlayerDataManager.h"
#include "game/progress/Profile.h"
#include "game/shop/ItemSkinShop.h"
#include "game/shop/PageIndicator.h"
#include "game/shop/ShopCharacter.h"
#include "game/shop/ShopContent.h"
#include "game/shop/ShopTab.h"
#include "game/ui/UiController.h"
#include "tests/support/GameFixture.h"

using namespace moonvale;

namespace {

// Exercises the skin shop on the main scene, from grid layout to purchase. A test selects a cell,
// which decides the buttons on show; buying, watching videos or equipping then changes the stored
// unlocks, the equipped item and the look held by GameManager. The fixture replaces the shop's
// video hook, so a test decides whether a reward comes. Gold, unlocks and the current selection
// carry over between the steps of a test, so the order of those steps matters.
constexpr int kTabSkin = 0, kTabEye = 1, kTabCircle = 3;

class ShopTest : public mvtest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        mv::Input::SetScreenSize({1080, 1920});
        MainScene();
        shop = GameManager::Instance->UiController()->ShopCharacter.get();
        // A fatal failure here makes the framework skip the test body, so the tests can use the
        // pointer without checking it.
        ASSERT_NE(shop, nullptr);
        // Videos are granted or refused by the test, not by an ad network.
        shop->showRewardedVideo = [this](std::function<void()> onRewarded, const std::string& placement) {
            // Noted even when the video is refused, so the list holds requests, not rewards. The
            // reward callback runs before the hook returns, so a test can check the result right
            // after the tap.
            placements.push_back(placement);
            if (videoFills) onRewarded();
        };
        shop->Show(true, true);
        Frames(1);
    }
    PlayerDataManager& Store() { return *PlayerDataManager::Instance; }
    Profile& Gold() { return *GameManager::Instance->Profile(); }
    ShopContent& Grid(int tab) { return *shop->contents[tab]; }
    ItemSkinShop& Cell(int tab, int i) { return *Grid(tab).itemSkins[i]; }
    void Select(int tab, int i) {
        // The tab comes first, since changing tabs drops the current selection.
        shop->ActiveContentTab(tab);
        Cell(tab, i).OnClickBtnView();
        Frames(1);
    }
    // Which of Buy, Video, Equip, Equipped are shown, as "BVEQ" letters.
    std::string Buttons() const {
        std::string out;
        // The letters follow the order of listButton, so the two must change together. The result
        // keeps that order too: an item with both coin and video buttons always reads "BV".
        const char letters[] = "BVEQ";
        for (int i = 0; i < 4; ++i)
            if (shop->listButton[i]->gameObject()->activeSelf()) out += letters[i];
        return out;
    }
    // Runs one automation command, stepping the fixture's frames where the driver needs them.
    // Returns the error text, empty on success.
    std::string Run(const std::string& line) {
        mv::UiAutomation::Register();
        mv::AutomationDriver driver([this] { Frames(1); });
        std::string error;
        bool quit = false;
        driver.Execute(line, 1, error, quit);
        return error;
    }
    ShopCharacter* shop = nullptr;
    std::vector<std::string> placements;
    bool videoFills = true;
};

TEST_F(ShopTest, GridsMakePagesForTheirItemsOnceAndDotsFollowThePage) {
    struct Case {
        int items, pages;
    };
    // A page holds six cells and the count rounds up: 13 items make 6 + 6 + 1 on three pages, 6
    // exactly fill one, and 7 spill a single cell onto a second.
    for (Case c : {Case{13, 3}, Case{6, 1}, Case{7, 2}}) {
        SCOPED_TRACE(c.items);
        auto* view = mv::RectTransform::Create("TestGrid", &shop->transform());
        view->sizeDelta = {1000.f, 620.f};
        auto* scroll = view->gameObject()->AddComponent<mv::PagedScrollView>();
        auto* grid = view->gameObject()->AddComponent<ShopContent>();
        grid->scrollViewController = scroll;
        // The templates are borrowed from the real skin tab, so the test grid builds the same
        // pages and cells as the shop.
        grid->pageTemplate = Grid(kTabSkin).pageTemplate;
        grid->itemTemplate = Grid(kTabSkin).itemTemplate;
        grid->ShopCharacter = shop;
        std::vector<DataShop::DataStore> items(c.items);
        for (int i = 0; i < c.items; ++i) items[i].idPlayer = i;
        grid->InitContent(items, true);
        ASSERT_EQ(static_cast<int>(grid->pages.size()), c.pages);
        for (int p = 0; p < c.pages; ++p) EXPECT_EQ(grid->pages[p]->name(), "Page_" + std::to_string(p + 1));
        ASSERT_EQ(static_cast<int>(grid->itemSkins.size()), c.items);
        EXPECT_EQ(grid->itemSkins.back()->gameObject()->name(), "Item_" + std::to_string(c.items - 1));
        // The last cell sits on the last page.
        EXPECT_TRUE(grid->itemSkins.back()->transform().IsChildOf(&grid->pages.back()->transform()));
        // A second, shorter list creates nothing.
        grid->InitContent(std::vector<DataShop::DataStore>(items.begin(), items.begin() + 2), true);
        EXPECT_EQ(static_cast<int>(grid->pages.size()), c.pages);
        EXPECT_EQ(static_cast<int>(grid->itemSkins.size()), c.items);
        // Removes this case's grid, with a frame to let that take effect, before the next case
        // creates one of the same name.
        mv::Destroy(view->gameObject());
        Frames(1);
    }
    // The skin tab's 15 items: three pages; the page with index 2 lights the third dot.
    shop->ActiveContentTab(kTabSkin);
    // The argument is a page index within the grid, not one of the shop's tabs.
    Grid(kTabSkin).ChangeTab(2);
    std::vector<bool> lit, shown;
    for (auto& dot : shop->listObjTabBottom) {
        lit.push_back(dot->IsLit());
        shown.push_back(dot->gameObject()->activeSelf());
    }
    EXPECT_EQ(lit, (std::vector<bool>{false, false, true, false, false}));
    // The five dots are shared by tabs of different lengths: three pages show the first three and
    // hide the rest.
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false}));
}

TEST_F(ShopTest, ASelectionShowsTheButtonsItsItemNeeds) {
    // Makes item 1 owned while item 0 is the equipped one, which the last two cases below depend
    // on.
    Store().SetUnlockSkin(TypeEquipment::Skin, 1);
    Store().SetIdEquipSkin(TypeEquipment::Skin, 0);
    struct Case {
        int item;
        std::string buttons, buy, video;
    };
    // Item 1 stays last on purpose: the steps after the loop need it to be the selected one.
    const Case cases[] = {
        {3, "BV", "BUY 500", "Get 0/3"},  // coins or videos
        {4, "V", "", "Get 0/2"},          // videos only
        {2, "B", "BUY 350", ""},          // coins only
        {5, "", "", ""},                  // the wheel only: no button
        {0, "Q", "", ""},                 // owned and equipped
        {1, "E", "", ""},                 // owned, not equipped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Select(kTabSkin, c.item);
        EXPECT_EQ(Buttons(), c.buttons);
        // An empty text marks a button that is not shown, whose caption may still be left over
        // from an earlier item.
        if (!c.buy.empty()) {
            EXPECT_EQ(shop->txtCoin->text(), c.buy);
        }
        if (!c.video.empty()) {
            EXPECT_EQ(shop->txtVideo->text(), c.video);
        }
        // Selection outranks the equipped mark: item 0 is equipped, yet its cell shows Selected
        // while it is the one chosen.
        EXPECT_EQ(Cell(kTabSkin, c.item).background(), ItemSkinShop::Selected);
    }
    // This button only states that the item is worn, so it must not react to taps.
    EXPECT_FALSE(shop->listButton[ShopCharacter::Equipped]->IsInteractable());
    // Item 1 is selected; cell 0 shows the equipped background until item 1 is equipped.
    EXPECT_EQ(Cell(kTabSkin, 0).background(), ItemSkinShop::Equipped);
    mv::GameObject* equip = shop->listButton[ShopCharacter::Equip]->gameObject();
    ASSERT_EQ(Run("tap ShopCharacter/Buttons/btnEquip"), "") << equip->name();
    EXPECT_EQ(Buttons(), "Q");
    Frames(1);
    EXPECT_EQ(Cell(kTabSkin, 0).background(), ItemSkinShop::Normal);
    EXPECT_EQ(Store().GetIdEquipSkin(TypeEquipment::Skin), 1);
    // Equipping has to reach the look the game uses, not just the stored id.
    EXPECT_EQ(GameManager::Instance->Skin, GameManager::Instance->DataTextureSkin.GetSkin(1));
}

TEST_F(ShopTest, BuyingSpendsTheExactPriceOrShowsTheMessageAndChangesNothing) {
    shop->OnClickBuyBtn();  // nothing selected yet
    EXPECT_EQ(Gold().GetGold(), 0);
    EXPECT_FALSE(shop->notEnoughGold->gameObject()->activeSelf());

    Select(kTabCircle, 1);  // 100 coins
    // One coin short of the price, to test the limit from below.
    Gold().AddGold(99, "test");
    shop->OnClickBuyBtn();
    EXPECT_TRUE(shop->notEnoughGold->gameObject()->activeSelf());
    EXPECT_EQ(Gold().GetGold(), 99);
    EXPECT_FALSE(Store().GetUnlockSkin(TypeEquipment::Circle, 1));
    EXPECT_EQ(Buttons(), "B");
    // Thirty frames fall in the middle of the message; 35 more bring it past its end, when it must
    // be hidden and back at scale 1 so that the next showing does not start enlarged.
    Frames(30);
    EXPECT_GT(shop->notEnoughGold->transform().localScale().x, 1.1f) << "the message grows while it shows";
    Frames(35);
    EXPECT_FALSE(shop->notEnoughGold->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(shop->notEnoughGold->transform().localScale().x, 1.f);

    // Brings the gold to exactly 100. The full price is enough, with nothing to spare, and leaves
    // 0.
    Gold().AddGold(1, "test");
    shop->OnClickBuyBtn();
    EXPECT_EQ(Gold().GetGold(), 0);
    EXPECT_TRUE(Store().GetUnlockSkin(TypeEquipment::Circle, 1));
    // A purchase also equips the item, which is why the Equipped button follows directly and not
    // Equip.
    EXPECT_EQ(Store().GetIdEquipSkin(TypeEquipment::Circle), 1);
    EXPECT_EQ(GameManager::Instance->Circle, GameManager::Instance->DataTextureSkin.GetIcon(TypeEquipment::Circle, 1));
    EXPECT_EQ(Buttons(), "Q");
    // A second tap cannot charge for it again.
    Gold().AddGold(500, "test");
    // Calls the handler itself, since the Buy button is hidden by now. The 500 coins would cover
    // the price again, so only the ownership check can keep them.
    shop->OnClickBuyBtn();
    EXPECT_EQ(Gold().GetGold(), 500);
}

TEST_F(ShopTest, VideosCountUpShowTheNewCountAndUnlockWithTheLook) {
    Select(kTabSkin, 3);  // 3 videos
    const char* captions[] = {"Get 1/3", "Get 2/3"};
    for (int watched = 1; watched <= 3; ++watched) {
        SCOPED_TRACE(watched);
        ASSERT_EQ(Run("tap ShopCharacter/Buttons/btnVideoUnlock"), "");
        EXPECT_EQ(Store().GetVideoSkinCount(TypeEquipment::Skin, 3), watched);
        // The third video completes the unlock, so there is no next caption and the video button
        // gives way to Equipped.
        if (watched < 3) {
            EXPECT_EQ(shop->txtVideo->text(), captions[watched - 1]);
            EXPECT_EQ(Buttons(), "BV");
        }
    }
    // The placement ends in the name of the item's type, so each kind of item reports its videos
    // separately.
    EXPECT_EQ(placements.back(), "video_shop_Skin");
    EXPECT_EQ(Buttons(), "Q");
    EXPECT_TRUE(Store().GetUnlockSkin(TypeEquipment::Skin, 3));
    EXPECT_EQ(Store().GetIdEquipSkin(TypeEquipment::Skin), 3);
    EXPECT_EQ(GameManager::Instance->Skin, GameManager::Instance->DataTextureSkin.GetSkin(3));

    // A video that is not shown gives nothing.
    videoFills = false;
    Select(kTabSkin, 4);
    shop->OnClickVideoBtn();
    EXPECT_EQ(Store().GetVideoSkinCount(TypeEquipment::Skin, 4), 0);
    EXPECT_EQ(shop->txtVideo->text(), "Get 0/2");
}

TEST_F(ShopTest, ATabChangeHidesTheButtonsAndForgetsTheSelection) {
    Gold().AddGold(1000, "test");
    Select(kTabSkin, 2);
    ASSERT_EQ(Buttons(), "B");
    ASSERT_EQ(Run("tap ShopCharacter/Tabs/TabEye"), "");
    EXPECT_EQ(shop->IDTab, kTabEye);
    EXPECT_EQ(Buttons(), "");
    // There is gold enough for item 2 at 350, so an unchanged 1000 shows that the selection was
    // dropped and not that the price was too high.
    shop->OnClickBuyBtn();
    EXPECT_EQ(Gold().GetGold(), 1000);
    EXPECT_FALSE(Store().GetUnlockSkin(TypeEquipment::Skin, 2));
    // Every tab stays tappable after switching, the active one included.
    for (const char* tab : {"TabCircle", "TabSkin", "TabSkin", "TabMouth"})
        ASSERT_EQ(Run(std::string("tap ShopCharacter/Tabs/") + tab), "") << tab;
    EXPECT_EQ(shop->IDTab, 2);
    EXPECT_TRUE(Grid(2).gameObject()->activeSelf());
    EXPECT_FALSE(Grid(kTabSkin).gameObject()->activeSelf());

    // Reopening on the tab shown keeps the selection.
    Select(kTabSkin, 2);
    shop->Show(false, true);
    shop->Show(true, true);
    Frames(1);
    EXPECT_EQ(Buttons(), "B");
    shop->OnClickBuyBtn();
    // 1000 less the 350 for item 2: the purchase works without selecting again, so the selection
    // itself survived and not just its button.
    EXPECT_EQ(Gold().GetGold(), 650);
}

TEST_F(ShopTest, CellsTellHowAnItemIsObtained) {
    // Circle 4 sells for coins or videos: the coin tag wins; 3 is videos only; 9 the wheel.
    auto shown = [this](int i) {
        ItemSkinShop& c = Cell(kTabCircle, i);
        std::string out;
        if (c.tagCoin->activeSelf()) out += "coin ";
        if (c.tagVideo->activeSelf()) out += "video ";
        if (c.tagSpin->activeSelf()) out += "spin ";
        if (c.tagOwned->activeSelf()) out += "owned ";
        return out;
    };
    EXPECT_EQ(shown(0), "owned ");
    EXPECT_EQ(shown(4), "coin ");
    EXPECT_EQ(Cell(kTabCircle, 4).txtCoin->text(), "300");
    EXPECT_EQ(shown(3), "video ");
    EXPECT_EQ(shown(9), "spin ");
    Select(kTabCircle, 3);
    shop->OnClickVideoBtn();
    shop->OnClickVideoBtn();
    // The second video completes the unlock, and the owned tag must replace the video tag rather
    // than join it.
    EXPECT_EQ(shown(3), "owned ");
}

}  // namespace
