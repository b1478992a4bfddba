#pragma once
// A data folder of 44 master files in a temporary directory, each empty until a
// test writes it, with a loader and resource manager over it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Assets.h"
#include "shell/ResourceManager.h"
#include "store/master/MasterDataManager.h"
#include "support/TestBed.h"

class MasterFolder : public orvane_test::TestBed {
 protected:
  MasterFolder() : TestBed(false) {}
  void SetUp() override {
    TestBed::SetUp();
    dir_ = dataDir;
    std::filesystem::create_directories(dir_ / "master");
    for (const auto& [kind, name] : Orvane::Define::MasterData::MasterDataList()) Write(name, R"({"i": []})");
    loader_ = std::make_unique<platform::assets::AssetLoader>(dir_);
    loader_->SetLogSink([this](const std::string& m) { logged_.push_back(m); });
    resources_ = std::make_unique<Orvane::ResourceManager>(*loader_);
  }
  void TearDown() override {
    resources_.reset();
    loader_.reset();
    TestBed::TearDown();
  }

  void Write(const std::string& fileName, const std::string& text) {
    std::ofstream(dir_ / "master" / (fileName + ".json")) << text;
  }
  void Remove(const std::string& fileName) { std::filesystem::remove(dir_ / "master" / (fileName + ".json")); }
  // Runs frames until the resource queue is empty (bounded, so a stuck queue fails).
  void PumpUntilIdle() {
    for (int frame = 0; frame < 100 && (loader_->PendingCount() > 0 || resources_->RemainingCount() > 0); ++frame) {
      loader_->Pump();
    }
  }

  std::filesystem::path dir_;
  std::unique_ptr<platform::assets::AssetLoader> loader_;
  std::unique_ptr<Orvane::ResourceManager> resources_;
  std::vector<std::string> logged_;
};
