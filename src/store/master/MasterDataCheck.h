#pragma once
// Consistency of a loaded master data set: every id one table names exists in the
// table it points to, every skill id decodes, and the rows the game starts from
// are there. Used by the data check of the tests and by the master tool.
#include <filesystem>
#include <string>
#include <vector>

#include "store/master/MasterDataManager.h"

namespace Orvane::Data {

// One line per problem; empty when the set is consistent.
std::vector<std::string> CheckMasterData(const Utility::MasterDataManager& master);

// The battle rigs the rows name (each costume's battle unit, each enemy, each guardian)
// exist under `dataDir` and carry what the battle reads of them: the bones Main,
// Center, Shoot and HPBone, a Collision slot showing a bounding box, a Weapon slot,
// and the animations Run, Attack (with its "Attack" event) and Death. One line per
// problem.
std::vector<std::string> CheckRigData(const Utility::MasterDataManager& master, const std::filesystem::path& dataDir);

// The name and description texts the rows ask for that have no text in `language`
// (a language name of the translation data; empty: the current one), one term a line.
std::vector<std::string> MissingMasterTexts(const Utility::MasterDataManager& master, const std::string& language = {});

}  // namespace Orvane::Data
