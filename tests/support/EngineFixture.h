#pragma once
// A fresh engine per test, with the log kept quiet and cleared.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace mvtest {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        mv::Debug::SetEcho(false);
        mv::Debug::ClearMessages();
        mv::SceneManager::ClearRegistry();
        engine = std::make_unique<mv::Engine>();
    }
    void TearDown() override {
        engine.reset();
        mv::SceneManager::ClearRegistry();
    }
    void Frames(int n) { engine->RunFrames(n); }
    std::unique_ptr<mv::Engine> engine;
};

}  // namespace mvtest
