// The shop's per-frame selection pass on the 15-cell skin grid, against the
// same pass reading the equipped id from the store once per cell; and the
// lobby's headless frame with the player's figure, four walking extras and two
// pets against the same ground without them.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "content/rig/Figure.h"
#include "content/shop/LobbyFigures.h"
#include "content/shop/ShopArt.h"
#include "content/shop/ShopScreen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ContentPaths.h"
#include "game/progress/PlayerDataManager.h"
#include "game/shop/ItemSkinShop.h"
#include "game/shop/ShopCharacter.h"
#include "game/shop/ShopContent.h"

using namespace moonvale;

namespace {

// Sets up an open shop with a store of its own, so the two selection benchmarks time the same
// grid. `data` and `pictures` are members because the shop is given their addresses and must find
// them valid through the timed loop.
struct ShopSetup {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "moonvale-shop-bench";
    mv::Engine engine;
    DataShop data = DataShop::Load(ContentPaths::DataFile("shop.json"));
    DataTextureSkin pictures;
    PlayerDataManager* store = nullptr;
    ShopCharacter* shop = nullptr;
    ShopSetup() {
        std::filesystem::create_directories(dir);
        // The folder name is fixed, so an interrupted run can leave saved values behind. They are
        // deleted before the store component is created, and both benchmarks start from the same
        // progress.
        mv::PlayerPrefs::Open(dir.string());
        mv::PlayerPrefs::DeleteAll();
        ShopArt::InstallPictures();
        pictures = ShopArt::MakeDataTextureSkin();
        store = mv::GameObject::Create("PlayerDataManager")->AddComponent<PlayerDataManager>();
        store->SetUnlockSkin(TypeEquipment::Skin, 0);
        auto* canvas = mv::GameObject::Create("Canvas");
        canvas->AddComponent<mv::RectTransform>();
        canvas->AddComponent<mv::Canvas>();
        shop = ShopScreen::Build(&canvas->transform(), &data);
        // The new components get one frame before Configure. The second RunFrames below takes the
        // first frame of the opened shop, so neither lands in a measurement.
        engine.RunFrames(1);
        shop->Configure(store, &pictures);
        shop->Show(true, true);
        engine.RunFrames(1);
    }
    ~ShopSetup() {
        // The prefs are closed before their folder is deleted.
        mv::PlayerPrefs::Close();
        std::filesystem::remove_all(dir);
    }
};

// Calls the pass directly without ticking the engine, so the figure holds no frame work such as
// layout or drawing.
void BM_SelectionPass(benchmark::State& state) {
    ShopSetup s;
    for (auto _ : state) s.shop->SetUpButton(TypeEquipment::Skin);
}

// The backgrounds as a pass that asks the store for the equipped id at every cell.
void BM_SelectionPassReadPerCell(benchmark::State& state) {
    ShopSetup s;
    // Looked up once outside the loop, which keeps the dictionary access out of the figure.
    const auto& cells = s.shop->shopContentsDictionary[TypeEquipment::Skin]->itemSkins;
    for (auto _ : state) {
        for (int idx = 0; idx < static_cast<int>(cells.size()); ++idx) {
            // A cell's position serves as its skin id, so at most one cell matches. The store is
            // asked again for each cell: 15 cells make 15 reads per pass.
            bool equipped = idx == s.store->GetIdEquipSkin(TypeEquipment::Skin);
            cells[idx]->SetBackground(equipped ? ItemSkinShop::Equipped : ItemSkinShop::Normal);
        }
    }
}

// Builds the ground in both cases and the figures only on request, so the difference between the
// two runs is what the figures cost. The random seed is set before anything is created, to make
// the draws repeat from run to run.
struct LobbySetup {
    mv::Engine engine;
    DataTextureSkin pictures;
    explicit LobbySetup(bool figures) {
        mv::Random::InitState(3);
        ShopArt::InstallPictures();
        pictures = ShopArt::MakeDataTextureSkin();
        auto* ground = mv::GameObject::Create("Ground");
        ground->AddComponent<mv::MeshRenderer>()->mesh = mv::Mesh::Plane({60, 60});
        ground->AddComponent<mv::NavMeshSource>();
        auto* floor = mv::GameObject::Create("Floor");
        // The box is 1 high and centred at -0.5, so its top lies at height 0, level with the
        // visible ground.
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<mv::BoxCollider>()->size = {60, 1, 60};
        if (figures) {
            std::vector<mv::GameObject*> points;
            for (int i = 0; i < 8; ++i) {
                auto* p = mv::GameObject::Create("Point" + std::to_string(i));
                // Two rows of four points: x is -12, -4, 4 or 12 and z is -7 or 7. For i = 5, i %
                // 4 = 1 gives x = -4 and the integer division i / 4 = 1 gives z = 7.
                p->transform().SetPosition({(i % 4) * 8.f - 12.f, 0.f, (i / 4) * 14.f - 7.f});
                points.push_back(p);
            }
            auto* player = mv::GameObject::Create("Player");
            Figure::Build(*player);
            LobbyFigures::AttachModelLobby(*player);
            // The extras stand in a line at x = -4.5, -1.5, 1.5 and 4.5, and i also goes in as the
            // last argument.
            for (int i = 0; i < 4; ++i)
                LobbyFigures::AddExtra(nullptr, points, {i * 3.f - 4.5f, 0.f, 2.f}, pictures, i);
            auto* villager = LobbyFigures::AddStallVillager(nullptr, {6.f, 0.f, 6.f}, 180.f, pictures);
            LobbyFigures::GiveDog(*villager, *LobbyFigures::AddPet(nullptr, Animals::Kind::Dog, {7.f, 0.f, 5.f}));
            LobbyFigures::AddPet(nullptr, Animals::Kind::Cat, {-6.f, 0.f, -4.f});
        }
        // Five untimed frames keep the work of the first ones out of the measurement.
        engine.RunFrames(5);
    }
};

void BM_LobbyFrame(benchmark::State& state) {
    LobbySetup s(state.range(0) != 0);
    for (auto _ : state) s.engine.RunFrames(1);
}

}  // namespace

BENCHMARK(BM_SelectionPass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectionPassReadPerCell)->Unit(benchmark::kMicrosecond);
// Argument 0 times the bare ground and 1 the ground with its figures.
BENCHMARK(BM_LobbyFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
