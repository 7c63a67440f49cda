// Ray casts, navigation mesh builds and crowd steps at the sizes of a level.
// Each group has a baseline measured in the same run (an empty world, a bare
// ground, a single agent).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

using namespace mv;

namespace {

std::unique_ptr<Engine> FreshEngine() {
    Debug::SetEcho(false);
    return std::make_unique<Engine>();
}

// 20 capsules in a 5 x 4 grid, 3 m apart; the ray hits one in the middle.
// `bullet` casts with Bullet's own ray test on every shape (the former path),
// otherwise the exact primitive tests run.
void RaycastAgainst(benchmark::State& state, int capsules, bool bullet) {
    auto engine = FreshEngine();
    for (int i = 0; i < capsules; ++i) {
        auto* go = GameObject::Create("Capsule");
        go->transform().SetPosition({(i % 5) * 3.f - 6.f, 1.f, (i / 5) * 3.f});
        go->AddComponent<CapsuleCollider>();
    }
    auto& world = engine->Module<PhysicsWorld>();
    const Ray ray{{0.1f, 1.f, -10.f}, {0.f, 0.f, 1.f}};
    RaycastHit hit;
    bool any = false;
    for (auto _ : state) {
        any = bullet ? world.RaycastWithBullet(ray, hit, Physics::kInfinity, Physics::DefaultRaycastLayers)
                     : Physics::Raycast(ray, hit);
        benchmark::DoNotOptimize(hit);
    }
    if (any != (capsules > 0)) state.SkipWithError("unexpected ray result");
}
void BM_RaycastEmptyWorld(benchmark::State& s) { RaycastAgainst(s, 0, false); }
void BM_Raycast20Capsules(benchmark::State& s) { RaycastAgainst(s, 20, false); }
void BM_Raycast20CapsulesBulletRayTest(benchmark::State& s) { RaycastAgainst(s, 20, true); }
BENCHMARK(BM_RaycastEmptyWorld);
BENCHMARK(BM_Raycast20Capsules);
BENCHMARK(BM_Raycast20CapsulesBulletRayTest);

// A 60 x 60 m ground with `boxes` 2 x 2 x 2 m obstacles spread over it.
NavMeshBuilder Level(int boxes) {
    NavMeshBuilder b;
    b.AddMesh(*Mesh::Plane({60, 60}), glm::mat4(1.f), true);
    for (int i = 0; i < boxes; ++i) {
        const glm::vec3 at((i % 5) * 10.f - 20.f, 1.f, (i / 5) * 12.f - 18.f);
        b.AddBox(at, {2, 2, 2}, glm::mat4(1.f), false);
    }
    return b;
}
void BuildLevel(benchmark::State& state, int boxes) {
    const NavMeshBuilder b = Level(boxes);
    for (auto _ : state) {
        NavMeshPtr mesh = b.Build();
        if (!mesh) state.SkipWithError("build failed");
        benchmark::DoNotOptimize(mesh.get());
    }
}
void BM_NavMeshBuildBareGround60m(benchmark::State& s) { BuildLevel(s, 0); }
void BM_NavMeshBuild60m20Boxes(benchmark::State& s) { BuildLevel(s, 20); }
BENCHMARK(BM_NavMeshBuildBareGround60m)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NavMeshBuild60m20Boxes)->Unit(benchmark::kMillisecond);

// Agents crossing the level back and forth; one crowd step per iteration.
void CrowdStep(benchmark::State& state, int agents) {
    auto engine = FreshEngine();
    auto* ground = GameObject::Create("Ground");
    ground->AddComponent<MeshRenderer>()->mesh = Mesh::Plane({60, 60});
    ground->AddComponent<NavMeshSource>();
    for (int i = 0; i < 20; ++i) {
        auto* box = GameObject::Create("Box");
        box->transform().SetPosition({(i % 5) * 10.f - 20.f, 1.f, (i / 5) * 12.f - 18.f});
        box->AddComponent<MeshRenderer>()->mesh = Mesh::Box({2, 2, 2});
        box->AddComponent<NavMeshSource>()->area = NavMeshArea::NotWalkable;
    }
    auto& world = engine->Module<NavMeshWorld>();
    world.Build();
    std::vector<NavMeshAgent*> list;
    for (int i = 0; i < agents; ++i) {
        auto* go = GameObject::Create("Agent");
        go->transform().SetPosition({-25.f, 0.f, i * 2.f - 20.f});
        list.push_back(go->AddComponent<NavMeshAgent>());
        list.back()->SetDestination({25.f, 0.f, 20.f - i * 2.f});
    }
    int steps = 0;
    for (auto _ : state) {
        world.Step(1.f / 60.f);
        if (++steps % 600 == 0)  // turn around every 10 s so they keep walking
            for (NavMeshAgent* a : list) a->SetDestination(-a->destination());
    }
}
void BM_Crowd1Agent(benchmark::State& s) { CrowdStep(s, 1); }
void BM_Crowd20Agents(benchmark::State& s) { CrowdStep(s, 20); }
BENCHMARK(BM_Crowd1Agent)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Crowd20Agents)->Unit(benchmark::kMicrosecond);

}  // namespace
