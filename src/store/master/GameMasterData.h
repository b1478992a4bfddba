#pragma once
// The master data the game state and its texts read: one given here (tools and tests
// give their own), else the app root's.
namespace Orvane::Utility {

class MasterDataManager;

void SetGivenMasterData(const MasterDataManager* masterData);
// The given master data, else the app root's; none headless without either.
const MasterDataManager* GameMasterData();

}  // namespace Orvane::Utility
