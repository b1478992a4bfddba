// statetool and the game's --print-state as a user runs them: the state of an empty
// folder and of a folder with saves, scripts whose shows agree byte for byte across a
// restart, the folder left unchanged by a show, and no master data.
#include <cstdio>
#include <fstream>
#include <map>

#include "app/ProgramsFixture.h"

namespace programs_test {
namespace {

// Runs the built programs and judges them by exit code and printed text. A typical test makes a
// save folder under home_, hands statetool a script of steps, cuts the output into the blocks that
// the show steps printed, and compares the blocks on either side of a restart as whole strings.
// Picked lines then pin the values themselves, since two equal blocks could both be wrong. State
// passes from one program run to the next through the save folder, so the order of steps and runs
// matters. A step that the game's rules refuse is ordinary output and leaves the exit code at 0,
// while a step that cannot be read ends the run with code 2.
class StateToolTest : public ProgramsTest {
 protected:
  // Asking twice for the same name gives the same folder with whatever it already holds, because
  // create_directories accepts an existing directory. Tests that want a new player therefore rely
  // on home_ having no folder of that name yet.
  fs::path Folder(const std::string& name) {
    fs::path dir = home_ / name;
    fs::create_directories(dir);
    return dir;
  }
  // There is one script file per home_, and each call overwrites it. The returned path therefore
  // stands for the latest text only, so run a script before making the next one.
  fs::path Script(const std::string& text) {
    fs::path file = home_ / "script.txt";
    // The stream is a temporary that closes at the end of this statement, so the text is flushed
    // to disk before the path is handed to a program.
    std::ofstream(file) << text;
    return file;
  }
  std::string Tool() const { return Quote(Built("statetool").string()); }
  // Two calls with the same folder are two separate program runs: the second sees just what the
  // first left on disk. The reincarnation test at the end uses this to continue a saved state.
  Outcome RunSteps(const fs::path& dir, const std::string& steps) {
    return Run(Tool() + " run " + Quote(dir.string()) + " " + Quote(Script(steps).string()));
  }
  // Both the tool's show and the game's --print-state print `expected` for `dir`.
  void ExpectBothShow(const fs::path& dir, const std::string& expected) {
    // The tool goes first and the game second on the same folder, so anything the tool's show
    // wrote there would be in front of the game. The checks are EXPECT, not ASSERT, so a failure
    // in the tool still lets the game's result be reported.
    const Outcome tool = Run(Tool() + " show " + Quote(dir.string()));
    EXPECT_EQ(tool.code, 0) << tool.err;
    EXPECT_EQ(tool.out, expected);
    const Outcome game = Run(Quote(Built("orvane").string()) + " --print-state --data-dir " + Quote(dir.string()));
    EXPECT_EQ(game.code, 0) << game.err;
    EXPECT_EQ(game.out, expected) << game.err;
  }
  // Looks for each piece on its own from the start of the text, so neither the order of the pieces
  // nor how often one occurs is checked. Where order matters, the lines must be joined in one
  // piece, as in "> unequip-sm 400003\nunequipped\n> unequip-sm 400003\nnot equipped\n", which
  // also proves that the second answer follows the first.
  static void ExpectHas(const std::string& text, std::initializer_list<const char*> pieces) {
    for (const char* piece : pieces) EXPECT_NE(text.find(piece), std::string::npos) << piece << "\nin:\n" << text;
  }
  // Takes a snapshot of names and contents, so that two states of a folder can be compared with
  // ==. The map sorts by name, which removes the unspecified order of directory_iterator.
  // Subfolders are not entered and timestamps are not part of the result.
  static std::map<std::string, std::string> Files(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(dir)) files[e.path().filename().string()] = ReadText(e.path());
    return files;
  }
  // The blocks that the "show" steps printed, in order.
  static std::vector<std::string> Shows(const std::string& out) {
    // A show step without any lines after it still adds an empty string, so the size of the result
    // equals the number of "> show" echoes. Tests assert that size before they index into the
    // result.
    std::vector<std::string> shows;
    std::istringstream in(out);
    std::string line;
    // Points at the block being filled, or is null between blocks. Growing the vector may move its
    // strings, but the pointer is cleared before emplace_back and then set from the new element,
    // so it is not used after a move.
    std::string* current = nullptr;
    while (std::getline(in, line)) {
      // rfind with position 0 can match only at the start of the line, which makes it a prefix
      // test. An echoed step or an upload notice closes the open block. Without the upload case, a
      // notice printed after one show but not after the other would make equal states compare as
      // different.
      if (line.rfind("> ", 0) == 0 || line.rfind("upload ", 0) == 0) {
        current = nullptr;
        // The whole line has to match, so a step that merely begins with the word show opens no
        // block. Lines that follow any other step are dropped until the next show.
        if (line == "> show") current = &shows.emplace_back();
        continue;
      }
      // getline removed the newline, so it is put back. The block then equals the program's own
      // text, which lets a block cut from a run be compared with the complete output of a show
      // command.
      if (current) *current += line + "\n";
    }
    return shows;
  }
};

// The complete text for a new player. The adjacent literals join into one string, so a line ends
// only where \n is written: the costume lists and the notices line run on across several literals.
// The comparison is byte for byte, down to digits such as 3.3000002, so a new line in the state or
// a change in number formatting has to be made here too. "combat point: 22" is also the value that
// later tests require to be gone after progress.
constexpr const char* kEmptyState =
    "stage: 1\nhighest stage: 0\nreincarnations: 0\ngems: paid 0, free 0\nitems held: 0\n"
    "special statuses active: 0\n"
    "hero level: 1, gauge 0\n"
    "highest hero level: 1\n"
    "  Attack level 1 value 11 cost 10 open\n"
    "  HitPoint level 1 value 165 cost 10 open\n"
    "  HitPointRecovery level 1 value 1 cost 10 locked\n"
    "  AttackSpeed level 1 value 1 cost 10 locked\n"
    "  CriticalRate level 1 value 0.1 cost 10 locked\n"
    "  CriticalAttack level 1 value 1.5 cost 10 locked\n"
    "  SuperCriticalRate level 1 value 0.01 cost 10 locked\n"
    "  SuperCriticalAttack level 1 value 2 cost 10 locked\n"
    "  GuardianAttack level 1 value 11 cost 10 locked\n"
    "brilliance: level 0, rate 1\n"
    "level-up speed: 1 of 1\n"
    "  NormalAttack value 1\n"
    "  MoveSpeed value 60\n"
    "  AttackRange value 25\n"
    "  BossDamage value 1\n"
    "  SpecialMoveDamage value 1\n"
    "  SpecialMoveCoolTime value 1\n"
    "  DropGold value 1\n"
    "  DropMatatabi value 1\n"
    "  Defence value 1\n"
    "  EnemyMoveSpeed value 1\n"
    "  comrade 1 closed level 1 limit 50 evolution 0 attack 12 speed 2.1 matatabi 10 knowledge [-1 -1]\n"
    "  comrade 2 locked level 1 limit 50 evolution 0 attack 34 speed 3.3000002 matatabi 20 knowledge [-1 -1]\n"
    "  comrade 3 locked level 1 limit 50 evolution 0 attack 51 speed 1.15 matatabi 30 knowledge [-1 -1]\n"
    "  comrade 4 locked level 1 limit 50 evolution 0 attack 64 speed 2.4 matatabi 40 knowledge [-1 -1]\n"
    "  comrade 5 locked level 1 limit 50 evolution 0 attack 79 speed 3.75 matatabi 50 knowledge [-1 -1]\n"
    "  comrade 6 locked level 1 limit 50 evolution 0 attack 91 speed 1.3 matatabi 60 knowledge [-1 -1]\n"
    "  comrade 7 locked level 1 limit 50 evolution 0 attack 104 speed 2.7 matatabi 70 knowledge [-1 -1]\n"
    "  comrade 8 locked level 1 limit 50 evolution 0 attack 118 speed 4.2 matatabi 80 knowledge [-1 -1]\n"
    "  comrade 9 locked level 1 limit 50 evolution 0 attack 133 speed 1.45 matatabi 90 knowledge [-1 -1]\n"
    "  comrade 10 locked level 1 limit 50 evolution 0 attack 145 speed 3 matatabi 100 knowledge [-1 -1]\n"
    "  comrade 11 locked level 1 limit 50 evolution 0 attack 161 speed 4.6499996 matatabi 110 knowledge [-1 -1]\n"
    "  comrade 12 locked level 1 limit 50 evolution 0 attack 174 speed 1.6 matatabi 120 knowledge [-1 -1]\n"
    "bond points: 0 of 0, total level 0, board scale 1\n"
    "costume sets owned: [800199]\n"
    "costume pieces owned: [800100 800101 800102 800103 800104 800105 800106 800107 800108 800109 800110 800111 "
    "800112]\n"
    "costumes worn: 0:800100 1:800101 2:800102 3:800103 4:800104 5:800105 6:800106 7:800107 8:800108 9:800109 "
    "10:800110 11:800111 12:800112\n"
    "fashion: level 0, points 0, rate 1\n"
    "costume mission: type 0 (not held), today 0 of 0, total 0 of 0\n"
    "guardian placement: [], effective [], open positions 1\n"
    "spirit level: 0, attack rate 1, hit point rate 1\n"
    "guardian attack: 0, speed 1, status attack rate 1, status hit point rate 1\n"
    "combat point: 22\n"
    "heart point: 165\n"
    "user name: プレイヤー\n"
    "favourite character: 0\n"
    "settings: shake on, fast level-up on, power saving on, music track 0\n"
    "volumes: music 0.7, battle 1, interface 1\n"
    "speed-up: off, ends 0\n"
    "login bonus: count 0, receivable off, complete off\n"
    "next start: first login off, reincarnation first login off, weekly reset off, reincarnation gift off; "
    "notices remembered []\n"
    "flags: follow reward on, share Notice, account link None, daily gems off, invitation id off, "
    "invitation rewards 0\n"
    "skills held: 7\n"
    "  1 value 0 rate 1 multiplied rate 1\n"
    "  2 value 0 rate 1 multiplied rate 1\n"
    "  14 value 0 rate 1 multiplied rate 1\n"
    "  20 value 0 rate 1 multiplied rate 1\n"
    "  101005 value 0 rate 1 multiplied rate 1\n"
    "  401001 value 0 rate 1 multiplied rate 1\n"
    "  502001 value 0 rate 1 multiplied rate 1\n"
    "weapon equipped: 100001 level 1 attack 10 rate 1.1\n"
    "armour equipped: 200001 level 1 hit points 50 rate 1.5\n"
    "weapons owned: 0\n"
    "assault level 0 points 0 rate 1\n"
    "armours owned: 0\n"
    "heart level 0 points 0 rate 1.1\n"
    "special-move slots: 0 (1 open), auto on\n"
    "categories: CatPad 0, Wisdom 0, Fire 0, Sky 0, Magic 0\n"
    "special moves owned: 0\n"
    "smash level 0 points 0 rate 1\n"
    "tactic slots: 0 (1 open)\n"
    "tactics owned: 0\n"
    "strategy level 0 points 0 rate 1\n"
    "collections: 7\n"
    "  1 level 0 value 0\n"
    "  2 level 0 value 0\n"
    "  3 level 0 value 0\n"
    "  4 level 0 value 0\n"
    "  5 level 0 value 0\n"
    "  6 level 0 value 0\n"
    "  7 level 0 value 0\n"
    "hidden treasures owned: 0, next release costs 500\n"
    "collector level 0 points 0 rates attack 1 hit points 1\n"
    "sacred treasures owned: 0, unopened boxes: none\n"
    "mission: 1 type 10 value 0 of 3 reward 300002 x 300 open\n"
    "mission contents: weapons after 4 closed, special moves after 8 closed, tactics after 18 closed, comrades after "
    "6 closed, dungeons after 12 closed\n"
    "daily quest 1: type 35, value 0 of 1, released\n"
    "daily quest 2: type 10, value 0 of 100, released\n"
    "daily quest 3: type 41, value 0 of 5, released\n"
    "daily quest 4: type 36, value 0 of 3, released\n"
    "daily quest 5: type 11, value 0 of 1, not released\n"
    "daily quest 6: type 42, value 0 of 5, released\n"
    "repeat quest 101: type 10, value 0 of 500, released, claims 0\n"
    "repeat quest 102: type 41, value 0 of 10, not released, claims 0\n"
    "beginner quests: end 0, ended\n"
    "pass: season 0 token - end 0, no season; points saved 0 shown 0; rank 1 of 0; claims []\n"
    "pass quests active: []\n"
    "shop: [1: row 1 bought 0 buyable, 2: row 3 bought 0 of 1 buyable, 3: row 4 bought 0 of 3 buyable, "
    "4: row 5 bought 0 of 1 buyable, 5: row 6 bought 0 of 2 buyable, 7: row 9 bought 0 buyable]\n"
    "free gems to receive: shop yes, special yes, limited yes\n"
    "mailbox: []\n"
    "tutorial sets: main 0x0, kept 0x0, replayed 0x0; ever completed []; playing 0; tutorials on\n"
    "tutorials: 1 open, 3 open, 5 open, 6 open, 4 open, 7 open, 11 open, 12 open, 8 open, 9 open, 10 open, 2 open, 101 "
    "open, 102 open, 103 open, 200 open, 104 open; badges: name hidden, character hidden\n"
    "training: locked, shortenings today 0/3, zoom 1.0\n"
    "research: locked, level 0 points 0, attack x1 hit points x1\n"
    "dungeons: 6 kinds, notice off\n"
    "  gold locked: selected 1, cleared 0, skip off, tickets 0, entries 2/2, refill none\n"
    "  matatabi locked: selected 1, cleared 0, skip off, tickets 0, entries 2/2, refill none\n"
    "  treasure locked: selected 1, cleared 0, skip off, tickets 0, entries 2/2, refill none\n"
    "  boss-rush locked: selected 1, cleared 0, skip off, tickets 0, entries 2/2, refill none\n"
    "  challenge locked: selected 1, cleared 0, skip off, tickets 0, entries 1/1, refill none\n"
    "  previous-life open: selected 1, cleared 0, skip off, tickets 0, entries 0/0, refill none\n"
    "  challenge record: damage 0 at level 0\n"
    "expedition: level 1, total 0\n"
    "  area 1 open: members [0 0], idle, gathered 0 of 100, repetitions 0\n"
    "  area 2 closed: members [0 0], idle, gathered 0 of 200, repetitions 0\n"
    "  area 3 closed: members [0 0], idle, gathered 0 of 300, repetitions 0\n"
    "  area 4 closed: members [0 0], idle, gathered 0 of 400, repetitions 0\n"
    "  area 5 closed: members [0 0], idle, gathered 0 of 500, repetitions 0\n"
    "  area 6 closed: members [0 0], idle, gathered 0 of 600, repetitions 0\n"
    "ranking: class 1, highest class 1, entered this term no, entered last term no\n"
    "ranking battles today: ad battles left 0, gem battles 0, consecutive plays 0, challenge bonus 0\n"
    "ranking boost ends: 0\n"
    "ranking shop lineup: [2 4]\n"
    "menu settings: language Japanese, notifications on; reincarnation reset none\n"
    "friend invitation: count 0, steps granted 0, friend id entered no\n"
    "links:\n"
    "reported:\n";

TEST_F(StateToolTest, AnEmptyFolderShowsANewPlayer) {
  const fs::path dir = Folder("saves");
  ExpectBothShow(dir, kEmptyState);
  // Both programs have run by now, so this one check proves that neither of them writes first
  // saves while merely showing a folder.
  EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(StateToolTest, AScriptGrantsSpendsSavesAndRestartsToTheSameState) {
  const fs::path dir = Folder("saves");
  // Gems are held as paid and free. 500 paid and 120 free make 620, and spending 530 takes the 500
  // paid first and then 30 free, which leaves 0 and 90. Item 300003 was not added, so using one is
  // refused and the script goes on.
  const Outcome run = RunSteps(dir,
                               "# gems, gold and a lab pack\n"
                               "add 300001 500 paid\n"
                               "add 300001 120\n"
                               "add 300002 1e25\n"
                               "add 310004 2\n"
                               "use 300001 530\n"
                               "use 300003 1\n"
                               "advance 1\n"
                               "save\n"
                               "show\n"
                               "restart\n"
                               "show\n");
  ASSERT_EQ(run.code, 0) << run.err;
  const auto shows = Shows(run.out);
  // Stops the test here when a block is missing, since the next lines index shows[0] and shows[1].
  // The same guard stands before the indexing in the tests below.
  ASSERT_EQ(shows.size(), 2u) << run.out;
  EXPECT_EQ(shows[0], shows[1]);
  // 1e25 comes out as a 1 with 25 zeros, so large amounts must be printed in full and not in
  // exponent form. The two of item 310004 appear as 2 of item 300014: the pack is held as its
  // content.
  ExpectHas(shows[0], {"gems: paid 0, free 90\n",
                       "  300002 saved 10000000000000000000000000 shown 10000000000000000000000000\n",
                       "  300014 saved 2 shown 2\n"});
  ExpectHas(run.out, {"> use 300003 1\nrefused\n"});
  // The start, the save one second later and the restart each uploaded.
  EXPECT_EQ(Count(run.out, "upload /users/savedata/upload\n"), 3u) << run.out;

  // A show of the folder prints the same state and leaves the folder as it was.
  const auto before = Files(dir);
  // shows[0] was cut from a run, while this compares it with the whole output of both programs. It
  // therefore also proves that a show prints nothing besides the state.
  ExpectBothShow(dir, shows[0]);
  EXPECT_EQ(Files(dir), before);
}

TEST_F(StateToolTest, GrantsAndSettingsGoThroughTheStateAndSurviveARestart) {
  const fs::path dir = Folder("saves");
  // The time steps are chosen around the 3600 seconds of item 900005. The first show comes before
  // any time has passed and finds 3600 s remaining; after 3601 seconds the second finds it ended 1
  // s ago. Item 12345 is unknown to the grant, which reports that and does not stop the script.
  const Outcome run = RunSteps(dir,
                               "grant 300002 5000\n"
                               "grant 300001 300 real\n"
                               "grant 12345 1\n"
                               "grant 900005 3600\n"
                               "show\n"
                               "advance 3601\n"
                               "show\n"
                               "set-setting UserName Mika\n"
                               "set-setting BgmVolume 0.4\n"
                               "save\n"
                               "restart\n"
                               "show\n");
  ASSERT_EQ(run.code, 0) << run.err;
  ExpectHas(run.out, {"> grant 300001 300 real\ngranted 300001: 300 (before 0)\n", "> grant 12345 1\nnothing granted\n"});
  const auto shows = Shows(run.out);
  ASSERT_EQ(shows.size(), 3u) << run.out;
  // The saved and the shown amount are separate numbers. Right after the grant the 300 gems are
  // saved while the shown count is still 0.
  ExpectHas(shows[0], {"  300001 saved 300 shown 0\n", "special statuses active: 1\n  900005 remaining 3600 s\n"});
  ExpectHas(shows[1], {"special statuses active: 0\n  900005 ended 1 s ago\n"});
  // The piece about 900005 stops before the number of seconds, so the check does not depend on how
  // much time passes between the second show and the third. The settings were changed after the
  // second show, so finding them here proves that they came back from the saves.
  ExpectHas(shows[2], {"user name: Mika\n", "volumes: music 0.4, battle 1, interface 1\n",
                       "  300002 saved 5000 shown 5000\n", "  900005 ended"});
}

TEST_F(StateToolTest, HeroLevelsBoughtWithGoldSurviveARestart) {
  const fs::path dir = Folder("saves");
  // GuardianAttack is locked for a new player, so its purchase is turned down and adds no levels
  // to the total. The 20 frames come before the first show because the combat point follows with a
  // delay; without them that line could differ from the one after the restart.
  const Outcome run = RunSteps(dir,
                               "grant 300002 1e9\n"
                               "hero-levelup Attack 50\n"
                               "hero-levelup HitPoint 20\n"
                               "hero-levelup GuardianAttack 5\n"
                               "frames 20\n"  // the combat point's wait
                               "show\n"
                               "save\n"
                               "restart\n"
                               "show\n");
  ASSERT_EQ(run.code, 0) << run.err;
  ExpectHas(run.out, {"bought 50 levels of Attack\n", "bought 20 levels of HitPoint\n",
                      "> hero-levelup GuardianAttack 5\nGuardianAttack is locked\n"});
  const auto shows = Shows(run.out);
  ASSERT_EQ(shows.size(), 2u) << run.out;
  // Attack goes from level 1 to 51 and its base from 10 to 110, and 110 x 1.1 = 121. HitPoint goes
  // from level 1 to 21 and its base from 100 to 500, and 500 x 1.5 x 1.1 = 825. The gauge fits
  // square steps: 70 lies 6 past 8 x 8 = 64, and from there it is 17 to 9 x 9 = 81, so 6/17 =
  // 0.3529.
  EXPECT_EQ(shows[0], shows[1]);
  // 50 + 20 levels: S = 70, hero level 9 with the gauge at 6/17.
  // The base values times the starting weapon's 1.1 and the starting armour's 1.5 x 1.1.
  ExpectHas(shows[0], {"hero level: 9, gauge 0.3529", "  Attack level 51 value 121 ", "  HitPoint level 21 value 825 "});
}

TEST_F(StateToolTest, BadStepsAndMissingMasterDataStopWithAnError) {
  const fs::path dir = Folder("saves");
  const std::string tool = Tool();
  // Covers the ways a step can be malformed: a missing argument, a word where a number belongs, a
  // negative count, a name that does not exist, and a surplus word. Some forms are close to valid
  // ones: save takes "not" but no other word here, and equip-sm takes slot -1 where swap-sm does
  // not. A new kind of step should get its bad forms added to this list.
  for (const char* script :
       {"add 300001\n", "use x 1\n", "save sometimes\n", "fly 3\n", "advance -1\n", "frames -2\n", "grant 300001 1 twice\n",
        "set-setting Colour red\n", "set-setting IsShakeScreen maybe\n", "hero-levelup Wings 3\n",
        "hero-levelup Attack -1\n", "treasure-open\n", "treasure-equip x\n", "collector-levelup 2\n",
        "set-reincarnation -1\n", "box-drop\n", "box-open now\n", "alllevelup hats\n", "itempoint-levelup\n",
        "equip-sm 400001\n",
        "equip-tactic x 0\n", "unequip-sm\n", "swap-sm 0 -1\n", "collection-levelup one\n", "mission-next now\n",
        "tutorial-complete\n", "tutorial-reset x\n", "clear-stage 2\n", "draw 9 1\n", "draw 1 0\n",
        "quest-claim\n", "quest-claim x\n", "ad 1\n", "set-season 1 t\n", "set-season 1 t x\n", "rankup 2\n",
        "pass-claim\n", "pass-claim 1 gold\n"}) {
    const Outcome o = RunSteps(dir, script);
    EXPECT_EQ(o.code, 2) << script;
    EXPECT_NE(o.err.find("script.txt:1:"), std::string::npos) << o.err;
  }
  const fs::path empty = Folder("nodata");
  // The second argument of Run sets ORVANE_DATA for this one program run, here to a folder that
  // exists but is empty. The exit code is 1 and not the 2 of a bad step, so a caller can tell
  // missing data from bad input. The message has to name a table, ItemStatus, so that a user sees
  // what could not be loaded.
  const Outcome show = Run(tool + " show " + Quote(dir.string()), "ORVANE_DATA=" + Quote(empty.string()));
  EXPECT_EQ(show.code, 1);
  EXPECT_NE(show.err.find("ItemStatus"), std::string::npos) << show.err;
  const Outcome game = Run(Quote(Built("orvane").string()) + " --print-state --data-dir " + Quote(dir.string()),
                           "ORVANE_DATA=" + Quote(empty.string()));
  EXPECT_EQ(game.code, 1);
  // Standard output must stay empty on failure, so that a script reading the state does not take
  // half of one for a result.
  EXPECT_TRUE(game.out.empty());
}

TEST_F(StateToolTest, EquipmentIsLevelledExchangedEquippedAndKeptAcrossARestart) {
  const fs::path dir = Folder("saves");
  // The levelup after alllevelup proves that the bulk step left nothing to do for that weapon.
  // Weapon 100003 was not granted and no exchange has produced it, so equipping it is refused, and
  // 100002 is then worn in place of the starting weapon.
  const Outcome run = RunSteps(dir,
                               "grant 100001 800\n"
                               "grant 100002 50\n"
                               "grant 200001 10\n"
                               "alllevelup weapon\n"
                               "alllevelup armor\n"
                               "levelup 100001\n"
                               "equip 100003\n"
                               "equip 100002\n"
                               "itempoint-levelup weapon\n"
                               "itempoint-levelup armor\n"
                               "save\n"
                               "frames 20\n"  // the combat point's wait
                               "show\n"
                               "restart\n"
                               "show\n");
  ASSERT_EQ(run.code, 0) << run.err;
  // 800 copies take the first weapon to its maximum of 60 (794 copies) and one batch
  // of 5 surplus copies becomes a copy of the next weapon, which levels in the same run.
  ExpectHas(run.out, {"> alllevelup weapon\n100001 level 1 to 60\n100002 level 1 to 9\n100001 exchanged 1 into 100002\n",
                      "> levelup 100001\nnothing to level or exchange\n", "> equip 100003\nrefused\n",
                      "> itempoint-levelup weapon\nraised: level 1, points 200 of 400\n",
                      "> itempoint-levelup armor\nrefused: level 0, points 16 of 200\n"});
  const auto shows = Shows(run.out);
  ASSERT_EQ(shows.size(), 2u) << run.out;
  EXPECT_EQ(shows[0], shows[1]);
  // The copies line follows from the run: 800 less the 5 exchanged leaves 795, and 794 of those
  // are bound in level 60, so 1 of the 5 for another exchange is there. 100002 has its 50 granted
  // copies plus the exchanged one, 51. The long decimals are part of the contract, so a change in
  // the order or width of the arithmetic shows up here.
  ExpectHas(shows[0], {"weapon equipped: 100002 level 9 attack 536.39996 rate 6.364\n",
                       "armour equipped: 200001 level 4 hit points 1550 rate 16.5\n",
                       "  100001 level 60 (max) copies 795, 1 of 5 to the next exchange\n",
                       "  100002 level 9 copies 51, 7 of 10 to the next level\n",
                       "assault level 1 points 200 rate 1.11749999\n", "heart level 0 points 16 rate 1.1\n"});
}

TEST_F(StateToolTest, SpecialMovesTacticsAndCollectionsKeepSlotsMarkersAndTotalsAcrossARestart) {
  const fs::path dir = Folder("saves");
  // Slot -1 asks for a free slot: 400003 lands in slot 0, and once a second slot is open 400008
  // lands in slot 1. Six point level-ups are needed because the second slot opens at level 6.
  // Points are compared and not spent: they stand at 1596 after level 5 as after level 6. The 20
  // frames are repeated after the restart, so both shows are taken after the same wait.
  const Outcome run = RunSteps(dir,
                               "grant 400001 2000\n"
                               "grant 400003 2000\n"
                               "grant 400008 2000\n"
                               "grant 400005 2000\n"
                               "grant 500001 200\n"
                               "grant 500002 200\n"
                               "grant 100001 100\n"
                               "grant 100002 100\n"
                               "grant 200001 100\n"
                               "grant 200002 100\n"
                               "alllevelup special-move\n"
                               "alllevelup tactics\n"
                               "alllevelup weapon\n"
                               "alllevelup armor\n"
                               "levelup 400001\n"
                               "equip-sm 400003 -1\n"
                               "equip-sm 400023 -1\n"
                               "equip-sm 400008 -1\n"
                               "equip-tactic 500001 0\n"
                               "equip-tactic 500002 0\n"
                               "itempoint-levelup special-move\n"
                               "itempoint-levelup special-move\n"
                               "itempoint-levelup special-move\n"
                               "itempoint-levelup special-move\n"
                               "itempoint-levelup special-move\n"
                               "itempoint-levelup special-move\n"
                               "itempoint-levelup tactics\n"
                               "collection-levelup 1\n"
                               "collection-levelup 2\n"
                               "collection-levelup 99\n"
                               "save\n"
                               "frames 20\n"  // the combat point's wait
                               "show\n"
                               "restart\n"
                               "frames 20\n"
                               "show\n"
                               "equip-sm 400008 -1\n"
                               "swap-sm 0 1\n"
                               "unequip-sm 400003\n"
                               "unequip-sm 400003\n"
                               "save\n"
                               "restart\n"
                               "show\n");
  ASSERT_EQ(run.code, 0) << run.err;
  // The failing steps sit next to the succeeding ones on purpose: a special move that may not be
  // equipped by hand, a full row, a collection without enough progress and a collection that does
  // not exist each give their own answer, and none of them stops the script.
  ExpectHas(run.out, {"> alllevelup tactics\n500001 level 1 to 20\n500002 level 1 to 20\n",
                      "> levelup 400001\nnothing to level or exchange\n",
                      "> equip-sm 400003 -1\nequipped in slot 0\n",
                      // Skill-fired, then a full row.
                      "> equip-sm 400023 -1\nrefused\n", "> equip-sm 400008 -1\nrefused\n",
                      "> equip-tactic 500002 0\nequipped in slot 0\n",
                      "> itempoint-levelup special-move\nraised: level 5, points 1596 of 1200, slots 1\n",
                      "> itempoint-levelup special-move\nraised: level 6, points 1596 of 1400, slots 2\n",
                      "> itempoint-levelup tactics\nraised: level 1, points 216 of 400, slots 1\n",
                      "> collection-levelup 1\nlevel 0 to 1\n", "> collection-levelup 2\nrefused: level 0\n",
                      "> collection-levelup 99\nno collection 99\n", "> equip-sm 400008 -1\nequipped in slot 1\n",
                      "> unequip-sm 400003\nunequipped\n> unequip-sm 400003\nnot equipped\n"});
  const auto shows = Shows(run.out);
  // The third block is taken after the slots were changed again. They go from 400003 and never
  // set, to 400003 and 400008, then swapped to 400008 and 400003, and after the removal to 400008
  // and 0. Removing 400003 a second time must find nothing and change nothing.
  ASSERT_EQ(shows.size(), 3u) << run.out;
  EXPECT_EQ(shows[0], shows[1]);
  // The slot that opened at smash level 6 stays never set; 500002 took 500001's slot,
  // so only its line counts beside the collection's.
  ExpectHas(shows[0], {"special-move slots: 400003 -1 (2 open), auto on\n",
                       "categories: CatPad 0, Wisdom 0, Fire 1, Sky 1, Magic 0\n",
                       "smash level 6 points 1596 rate 1.26316436\n", "tactic slots: 500002 (1 open)\n",
                       "  500002 skill 0 open: HP <color=#ff360e>+11.5%</color>\n",
                       "  500002 skill 1 closed: Critical rate <color=#ff360e>+4.8%</color>\n",
                       "strategy level 1 points 216 rate 1.11749999\n",
                       "  1 value 1 rate 1.01 multiplied rate 1.00999999\n",
                       "  2 value 11.5 rate 1.115 multiplied rate 1.115\n", "  1 level 1 value 1 (can level up)\n",
                       "  2 level 0 value 0\n"});
  // Swapped into slot 1, then emptied: an emptied slot is saved as 0, not as never set.
  ExpectHas(shows[2], {"special-move slots: 400008 0 (2 open), auto on\n"});
}

TEST_F(StateToolTest, TreasuresAndSacredBoxesKeepTheirStateAcrossRestarts) {
  // Boxes up to stage 1000 for the first reincarnation.
  const fs::path data = home_ / "data";
  // Works on a private copy of the data folder, because the test edits a table. Writing to the
  // source tree would change the data for the other tests.
  fs::copy(fs::path(ORVANE_SOURCE_DIR) / "data", data, fs::copy_options::recursive);
  const fs::path rows = data / "master" / "ReincarnationData.json";
  std::string text = ReadText(rows);
  // The search is for literal text, including the spacing, so the row must be written exactly like
  // this in the table. The replacement raises only the value of c in the row whose a is 1.
  const std::string from = "{\"a\": 1, \"b\": 150, \"c\": 250,";
  const auto at = text.find(from);
  // Without this stop the run would go on with the unchanged table if the row's text ever changed,
  // and the box steps below would fail for a reason that is hard to see.
  ASSERT_NE(at, std::string::npos);
  text.replace(at, from.size(), "{\"a\": 1, \"b\": 150, \"c\": 1050,");
  std::ofstream(rows) << text;

  // The amount is large enough for all the purchases that follow, so a refusal in this script
  // comes from a rule and not from an empty purse.
  std::string steps = "grant 300004 100000000\n";
  for (int id = 1; id <= 12; ++id) steps += "treasure-open " + std::to_string(id) + "\n";
  // Four steps each take the twelve treasures from level 1 to 5. One treasure pays 10 + 13 + 16 +
  // 20 = 59, which is why the next level is listed at cost 25.
  for (int id = 1; id <= 12; ++id)
    for (int n = 0; n < 4; ++n) steps += "treasure-levelup " + std::to_string(id) + "\n";
  // Treasures 1 and 2 share group 1, so equipping 2 takes the place of 1, while 8 in group 4 stays
  // beside it. The second collector level-up is refused because 360 points are short of 600. The
  // first box is opened before the second drops, which leaves one treasure owned and one box
  // unopened to carry across the last restart.
  steps +=
      "treasure-open 4\n"
      "treasure-levelup 13\n"
      "treasure-limitbreak 1\n"
      "treasure-equip 1\n"
      "treasure-equip 2\n"
      "treasure-equip 4\n"
      "treasure-equip 8\n"
      "collector-levelup\n"
      "collector-levelup\n"
      "set-reincarnation 1\n"
      "save\n"
      "restart\n"
      "box-drop 95\n"
      "box-drop 100\n"
      "box-open\n"
      "box-drop 200\n"
      "save\n"
      "frames 20\n"  // the combat point's wait
      "show\n"
      "restart\n"
      "frames 20\n"
      "show\n";
  // Calls Run directly because RunSteps has no way to pass the environment that points the tool at
  // the edited data.
  const Outcome run = Run(Tool() + " run " + Quote(Folder("saves").string()) + " " + Quote(Script(steps).string()),
                          "ORVANE_DATA=" + Quote(data.string()));
  ASSERT_EQ(run.code, 0) << run.err;
  ExpectHas(run.out, {"> treasure-open 12\nreleased\n", "> treasure-levelup 12\nlevel 5\n",
                      "> treasure-open 4\nalready owned\n", "> treasure-levelup 13\nno hidden treasure 13\n",
                      "> treasure-limitbreak 1\nno limit break possible\n",
                      "> collector-levelup\nraised: level 1, points 360 of 600\n",
                      "> collector-levelup\nrefused: level 1, points 360 of 600\n",
                      "> box-drop 95\nboxes: none\n", "> box-drop 100\nboxes: 700001\n",
                      "> box-open\nopened 1 boxes, new: 700001\n", "> box-drop 200\nboxes: 700004\n"});
  const auto shows = Shows(run.out);
  ASSERT_EQ(shows.size(), 2u) << run.out;
  // The money line checks the whole price list at once. Releasing costs 500 x 4095 = 2047500 and
  // levelling 12 x 59 = 708, so 100000000 - 2048208 = 97951792. The steps that were refused must
  // have cost nothing, or the sum would be lower. The next release would cost 500 x 4096 =
  // 2048000.
  EXPECT_EQ(shows[0], shows[1]);
  // 500 x (2^12 - 1) released and 12 x (10 + 13 + 16 + 20) levelled.
  ExpectHas(shows[0], {"reincarnations: 1\n", "  300004 saved 97951792 shown 97951792\n",
                       "hidden treasures owned: 12, next release costs 2048000\n",
                       "  2 group 1 level 5 of 100 limit break 0 cost 25 equipped\n",
                       "  1 group 1 level 5 of 100 limit break 0 cost 25\n",
                       "  8 group 4 level 5 of 100 limit break 0 cost 25 equipped\n",
                       "collector level 1 points 360 rates attack 1.112 hit points 1.1065\n",
                       "sacred treasures owned: 1, unopened boxes: 700004\n", "  700001 level 1 copies 1 of 10\n"});
}

TEST_F(StateToolTest, TheMainRoadScriptGivesTheSameStateBeforeAndAfterARestart) {
  const fs::path dir = Folder("saves");
  // The steps live in a file of the source tree and not in this test, so a change to that script
  // has to be matched by the expected lines below. The script must keep its two show steps with a
  // restart between them.
  const fs::path script = fs::path(ORVANE_SOURCE_DIR) / "tests" / "app" / "scripts" / "main_road.txt";
  const Outcome run = Run(Quote(Built("statetool").string()) + " run " + Quote(dir.string()) + " " + Quote(script.string()));
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.out.find("> equip 100002\nequipped\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("> itempoint-levelup weapon\nraised: level 1"), std::string::npos) << run.out;
  const auto shows = Shows(run.out);
  ASSERT_EQ(shows.size(), 2u) << run.out;
  // Attack 640 can be traced: at two base points per level, as from 10 at level 1 to 110 at level
  // 51 in the hero level test, level 41 has 90, and 90 x 6.364 x 1.1175 is about 640.06. Leaving
  // out either rate would miss it by far.
  EXPECT_EQ(shows[0], shows[1]);
  // The weapon's rate 6.364 and the assault rate reach the hero's attack and the combat point.
  for (const char* line : {"gems: paid 100, free 500\n", "  Attack level 41 value 640 ",
                           "weapon equipped: 100002 level 9 attack 536.39996 rate 6.364\n",
                           "assault level 1 points 200 rate 1.11749999\n", "heart point: 660\n"})
    EXPECT_NE(shows[0].find(line), std::string::npos) << line << shows[0];
  // 22 is the new player's combat point. Two equal blocks could both still hold that stale number,
  // so it has to be ruled out separately.
  EXPECT_EQ(shows[0].find("combat point: 22\n"), std::string::npos) << shows[0];
}

TEST_F(StateToolTest, AComradeOpenedLevelledEvolvedAndABondNodeBoughtSurviveARestart) {
  const fs::path dir = Folder("comrades");
  const fs::path script = fs::path(ORVANE_SOURCE_DIR) / "tests" / "app" / "scripts" / "comrades.txt";
  const Outcome run = Run(Quote(Built("statetool").string()) + " run " + Quote(dir.string()) + " " + Quote(script.string()));
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.out.find("bought 60 levels of comrade 1\n"), std::string::npos) << run.out;
  // Sixty levels on top of level 1 give 61, which is possible only with the limit raised from 50
  // to 100 by the evolution. The points then come to 61 + 25 - 1 = 85, and the reserved one leaves
  // 84 to spend. Comrade 2 is checked as well, to show that it stayed locked at level 1.
  const auto shows = Shows(run.out);
  ASSERT_EQ(shows.size(), 2u) << run.out;
  EXPECT_EQ(shows[0], shows[1]);
  // Level 61 is past the first limit of 50; 61 + 50 / 2 - 1 points, one reserved by the node.
  for (const char* line : {"  comrade 1 open level 61 limit 100 evolution 1 ", " knowledge [1 -1]\n",
                           "  comrade 2 locked level 1 ", "bond points: 84 of 85, total level 1, board scale 1\n"})
    EXPECT_NE(shows[0].find(line), std::string::npos) << line << shows[0];
  EXPECT_EQ(shows[0].find("combat point: 22\n"), std::string::npos) << "the comrade's term counts" << shows[0];
}

TEST_F(StateToolTest, CostumesWornAFashionLevelAndAMissionAtItsDailyCapSurviveARestart) {
  const fs::path dir = Folder("costumes");
  const fs::path script = fs::path(ORVANE_SOURCE_DIR) / "tests" / "app" / "scripts" / "costumes.txt";
  const Outcome run = Run(Quote(Built("statetool").string()) + " run " + Quote(dir.string()) + " " + Quote(script.string()));
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.out.find("raised: fashion level 1, points 30 of "), std::string::npos) << run.out;
  const auto shows = Shows(run.out);
  ASSERT_EQ(shows.size(), 2u) << run.out;
  EXPECT_EQ(shows[0], shows[1]);
  // Wearing and owning are separate: 800500 and 800601 take positions 0 and 1, while the starting
  // pieces 800100 and 800101 stay in the owned list and position 2 keeps 800102. The mission line
  // holds two counters, and the daily one is full at 300 of 300 while the total has reached only
  // 300 of 3000.
  for (const char* line : {"costume sets owned: [800199 800599 800699]\n",
                           "costume pieces owned: [800100 800101 800102 800103 800104 800105 800106 800107 800108 "
                           "800109 800110 800111 800112 800500 800601]\n",
                           "costumes worn: 0:800500 1:800601 2:800102 ", "fashion: level 1, points 30, rate 1.1175\n",
                           "costume mission: type 8, today 300 of 300, total 300 of 3000\n"})
    EXPECT_NE(shows[0].find(line), std::string::npos) << line << shows[0];
}

TEST_F(StateToolTest, GuardiansPastTheirCapLevelledAndPlacedSurviveARestart) {
  const fs::path dir = Folder("guardians");
  const fs::path script = fs::path(ORVANE_SOURCE_DIR) / "tests" / "app" / "scripts" / "guardians.txt";
  const Outcome run = Run(Quote(Built("statetool").string()) + " run " + Quote(dir.string()) + " " + Quote(script.string()));
  // The payout happens inside the grant itself, so the lines about the limit break and the orbs
  // must directly follow the granted line. The 30 orbs match what the two levels of 600001 cost,
  // 10 + 20.
  ASSERT_EQ(run.code, 0) << run.err;
  // Nine copies: six fill the five limit breaks, three are paid out as ten orbs each.
  ExpectHas(run.out, {"granted 600001: 9 (before 0)\n  limit break 5 (was 0), the last\n"
                      "  paid out as 30 of item 300024\n",
                      "raised: spirit level 1, points 208 of 400\n"});
  // A level-up that is turned down does not change the exit code, so its message has to be looked
  // for; otherwise a guardian left at a lower level would be noticed only through the numbers
  // below.
  EXPECT_EQ(run.out.find("not levelled"), std::string::npos) << run.out;
  const auto shows = Shows(run.out);
  ASSERT_EQ(shows.size(), 2u) << run.out;
  EXPECT_EQ(shows[0], shows[1]);
  // Two levels bought with 10 and 20 orbs; the next costs 30.
  ExpectHas(shows[0], {"  guardian 600001 level 3 copies 6 limit break 5 of 5 next level orbs 30 slots [0] ",
                       "guardian placement: [0:600001 1:600002], effective [0:600001 1:600002], open positions 2\n",
                       "spirit level: 1, attack rate 1.12, hit point rate 1.11\n",
                       "guardian attack: 53.1A, speed 1.1, status attack rate 32, status hit point rate 485\n"});
}

TEST_F(StateToolTest, TheFirstMissionsArePlayedClaimedAndKeptAcrossARestart) {
  const fs::path dir = Folder("missions");
  const fs::path script = fs::path(ORVANE_SOURCE_DIR) / "tests" / "app" / "scripts" / "missions.txt";
  const Outcome run = Run(Quote(Built("statetool").string()) + " run " + Quote(dir.string()) + " " + Quote(script.string()));
  ASSERT_EQ(run.code, 0) << run.err;
  ExpectHas(run.out, {"> mission-next\nmission 1 cleared, now 2\n", "> mission-next\nmission 6 is not complete\n",
                      "> mission-next\nmission 7 cleared, now 8\n"});
  const auto shows = Shows(run.out);
  ASSERT_EQ(shows.size(), 3u) << run.out;
  // The first block shows the state before the missions are played, so the restart lies between
  // the second block and the third, and those two have to be equal.
  EXPECT_EQ(shows[1], shows[2]);
  // Mission contents open once their mission has been cleared, not when it is reached. In this
  // first block weapons are still closed; in the second the player stands at mission 8, so the
  // contents after 4 and 6 are open, while special moves after 8 are still closed.
  EXPECT_NE(shows[0].find("weapons after 4 closed"), std::string::npos) << shows[0];
  // Gem rewards: 300 each for missions 2 and 6, 50 for 4 and 100 for 7.
  for (const char* line : {"gems: paid 0, free 750\n", "mission: 8 type 10 value 0 of 50 reward 300005 x 2 open\n",
                           "mission contents: weapons after 4 open, special moves after 8 closed, tactics after 18 "
                           "closed, comrades after 6 open, dungeons after 12 closed\n",
                           "tutorial sets: main 0x2, kept 0x2, replayed 0x0; ever completed [1 101 200]; playing 0; "
                           "tutorials on\n"})
    EXPECT_NE(shows[1].find(line), std::string::npos) << line << shows[1];
}

TEST_F(StateToolTest, ADailyAndARepeatQuestAreEarnedClaimedAndKeptAcrossARestart) {
  const fs::path dir = Folder("quests");
  const fs::path script = fs::path(ORVANE_SOURCE_DIR) / "tests" / "app" / "scripts" / "quests.txt";
  const Outcome run = Run(Quote(Built("statetool").string()) + " run " + Quote(dir.string()) + " " + Quote(script.string()));
  ASSERT_EQ(run.code, 0) << run.err;
  // The refusal of quest 101 and its later claim frame the target: it asks for 500, and the 400
  // kills in between make up what was missing. The kill step prints no answer of its own, so the
  // next echo follows it at once.
  ExpectHas(run.out, {"> quest-claim 2\nquest 2 claimed: reward 300002 x 2000\n",
                      "> quest-claim 101\nquest 101 is not claimable\n",
                      "> kill 400\n> quest-claim 101\nquest 101 claimed: reward 300001 x 10\n",
                      "> quest-claim 3\nquest 3 claimed: reward 300001 x 30\n",
                      "> quest-claim 6\nquest 6 is not claimable\n", "> quest-claim 77\nno quest 77\n"});
  const auto shows = Shows(run.out);
  ASSERT_EQ(shows.size(), 2u) << run.out;
  // Daily and repeat quests treat progress differently. Daily quest 2 goes on counting past its
  // target, 500 of 100, and is marked claimed, while repeat quest 101 starts again at 0 and counts
  // the claim. The 40 gems are the rewards of quests 101 and 3, 10 + 30. Quest 102 has the same
  // type 41 as quest 3 but is not released, and it stays at 0.
  EXPECT_EQ(shows[0], shows[1]);
  // The guardian draws count for no daily quest; the claims for the DailyQuest one.
  ExpectHas(shows[0], {"gems: paid 0, free 40\n", "daily quest 2: type 10, value 500 of 100, released, claimed\n",
                       "daily quest 3: type 41, value 5 of 5, released, claimed\n",
                       "daily quest 4: type 36, value 1 of 3, released\n",
                       "daily quest 6: type 42, value 2 of 5, released\n",
                       "repeat quest 101: type 10, value 0 of 500, released, claims 1\n",
                       "repeat quest 102: type 41, value 0 of 10, not released, claims 0\n"});
}

TEST_F(StateToolTest, ASeasonsPointsRanksAndClaimsSurviveARestartAndANewTokenResetsThem) {
  const fs::path dir = Folder("pass");
  const fs::path script = fs::path(ORVANE_SOURCE_DIR) / "tests" / "app" / "scripts" / "pass.txt";
  const Outcome run = Run(Quote(Built("statetool").string()) + " run " + Quote(dir.string()) + " " + Quote(script.string()));
  ASSERT_EQ(run.code, 0) << run.err;
  // The third rankup must leave the rank at 3, and the second claim of reward 2 must give nothing,
  // so repeating a step gains nothing. The premium reward of rank 1 is refused even though rank 3
  // is reached, because rank alone does not open the premium row.
  ExpectHas(run.out, {"> rankup\nrank 2\n", "> rankup\nrank 3\n", "> rankup\nrank 3: no rank-up\n",
                      "> pass-claim 2\npass reward 2 taken: 300003 x 5000\n",
                      "> pass-claim 2\npass reward 2 cannot be taken\n",
                      "> pass-claim 1 premium\npass reward 1 premium cannot be taken\n"});
  const auto shows = Shows(run.out);
  ASSERT_EQ(shows.size(), 3u) << run.out;
  // The restart lies between the first two blocks. The third block follows a change of season, so
  // it is checked against its own values and not against the others.
  EXPECT_EQ(shows[0], shows[1]);
  ExpectHas(shows[0], {"pass: season 1 token s1 end 4102444800, running; points saved 160 shown 160; rank 3 of 60; "
                       "claims [2:free 3:free]\n"});
  // A new token clears points, rank and claims together. Points or claims left over from the old
  // season would let a player take the new season's rewards without playing for them. The highest
  // rank also changes, from 60 to 50, so it must be taken from the season and not kept from the
  // last one.
  ExpectHas(shows[2], {"pass: season 2 token s2 end 4102444800, running; points saved 0 shown 0; rank 1 of 50; "
                       "claims []\n"});
}

TEST_F(StateToolTest, ThePremiumPassBoughtThroughTheGateAndTheStoreSurvivesARestartAndEndsWithTheSeason) {
  const fs::path dir = Folder("shop");
  const fs::path script = fs::path(ORVANE_SOURCE_DIR) / "tests" / "app" / "scripts" / "shop.txt";
  const Outcome run = Run(Quote(Built("statetool").string()) + " run " + Quote(dir.string()) + " " + Quote(script.string()));
  ASSERT_EQ(run.code, 0) << run.err;
  // Buying takes two steps: "buy" only starts the store purchase, and "purchase" is what grants
  // the goods. The upload line begins with \n to tie it to the start of a line. Premium reward 1,
  // refused in the season test above, can now be taken. Shop group 1 is tried with both answers to
  // the question about the gem limit, and "no" must end it with nothing bought.
  ExpectHas(run.out, {"> quest-claim 3 pass\npass quest 3 claimed: 200 season points\n", "> rankup\nrank 3\n",
                      "> pass-claim 2\npass reward 2 taken: ",
                      "> buy 7\nstore purchase of shop group 7 started\n",
                      "> purchase 7\nshop group 7 granted: 300001 x 100, 900027 x ",
                      "\nupload /users/savedata/upload\n", "> pass-claim 1 premium\npass reward 1 premium taken: ",
                      // The row's paid gems alone push the gems over their cap.
                      "> buy 1 no\nasked: Gems would go over the holding limit. Buy anyway? -> no\n"
                      "shop group 1: nothing bought\n",
                      "-> yes\nstore purchase of shop group 1 started\n",
                      "> purchase 99\nshop group 99: nothing granted\n> frames 20\n"});
  const auto shows = Shows(run.out);
  ASSERT_EQ(shows.size(), 3u) << run.out;
  EXPECT_EQ(shows[0], shows[1]);
  // The pass bought is visible in three places that must agree: one active special status, the
  // premium claim of rank 1, and shop row 9, which cannot be bought a second time while the season
  // runs.
  ExpectHas(shows[0], {"special statuses active: 1\n",
                       "pass: season 1 token s1 end 4102444800, running; points saved 950 shown 950; rank 3 of 60; "
                       "claims [2:free 1:premium]\n",
                       "7: row 9 bought 1 not buyable]\n"});
  // When the season changes, the status ends and row 9 can be bought again although its count
  // stays at 1. Whether the pass is on sale is therefore not decided by the number of purchases
  // alone.
  ExpectHas(shows[2], {"special statuses active: 0\n",
                       "pass: season 2 token s2 end 4102444800, running; points saved 0 shown 0; rank 1 of 50; "
                       "claims []\n",
                       "7: row 9 bought 1 buyable]\n"});
}

TEST_F(StateToolTest, SkillTextsShowEverySkillRowAndNameWhatALanguageLacks) {
  // With no language given the tool prints English. "jp" chooses Japanese, and a language it does
  // not know is a usage error with code 2, like a bad step.
  const std::string tool = Tool();
  const Outcome english = Run(tool + " skill-texts");
  ASSERT_EQ(english.code, 0) << english.err;
  ExpectHas(english.out, {"CollectionData 2 skill 2: HP Up | HP <color=#ff360e>+1%</color>\n",
                          "every row has a name and a text in every language\n"});
  const Outcome japanese = Run(tool + " skill-texts jp");
  ASSERT_EQ(japanese.code, 0) << japanese.err;
  ExpectHas(japanese.out, {"CollectionData 2 skill 2: HPアップ | HP<color=#ff360e>+1%</color>\n"});
  EXPECT_EQ(Run(tool + " skill-texts Klingon").code, 2);

  // A data folder whose Korean texts of the HP skill are gone.
  const fs::path data = home_ / "data";
  // The copy keeps the edit away from the source tree, as in the treasure test.
  fs::copy(fs::path(ORVANE_SOURCE_DIR) / "data", data, fs::copy_options::recursive);
  const fs::path sheet = data / "l10n" / "sheets" / "Skill.json";
  std::string text = ReadText(sheet);
  // Both the text and the name of the skill are removed, so the report has to list both parts on
  // one line. The opening bracket belongs to the search text, so that the position lies directly
  // before the list of languages.
  for (const std::string term : {"\"Skill/Skill_2\": [", "\"Skill/SkillName_2\": ["}) {
    const auto at = text.find(term);
    ASSERT_NE(at, std::string::npos);
    // The four characters between two entries are a quote, a comma, a space and a quote. The inner
    // search finds the gap after the first text, the outer one starts one character later and so
    // finds the gap after the second, and adding 4 lands on the first character of the third.
    const auto korean = text.find("\", \"", text.find("\", \"", at) + 1) + 4;  // the third text
    // Cuts only the characters up to the closing quote and leaves the entry in its place, so the
    // file stays valid JSON and the languages behind it keep their positions. The text must hold
    // no escaped quote, since the first quote found ends the cut.
    text.replace(korean, text.find('"', korean) - korean, "");
  }
  std::ofstream(sheet) << text;
  // A missing translation is a finding and not a failure: the exit code stays 0 and the report
  // carries the result.
  const Outcome lacking = Run(tool + " skill-texts", "ORVANE_DATA=" + Quote(data.string()));
  ASSERT_EQ(lacking.code, 0) << lacking.err;
  ExpectHas(lacking.out,
            {"lacking:\n", "  Korean: CollectionData 2 skill 2: name (Skill/SkillName_2), text (Skill/Skill_2)\n"});
  // The gap must be reported for Korean alone, so English may not have a line in the list of what
  // is lacking.
  EXPECT_EQ(lacking.out.find("  English:"), std::string::npos) << lacking.out;
}

TEST_F(StateToolTest, OfflineClaimsAndAdViewsArePlayedAndKeptAcrossARestart) {
  const fs::path dir = Folder("offline");
  // 36000 seconds are 600 minutes, the length that the free claim pays out. The claim with an ad
  // is offered before any time has passed and pays a fixed 300 minutes. The second free claim
  // comes at once after the first, so no new time has built up for it.
  std::string steps = "offline\nadvance 36000\noffline-claim free\noffline-claim free\noffline-claim ad\n";
  for (int i = 0; i < 10; ++i) steps += "ad\n";
  // The last offline step runs after a restart, so it proves that both claims count as used in the
  // saves. If that were lost, restarting the game would be enough to claim again.
  const Outcome run = RunSteps(dir, steps + "save not\nrestart\noffline\n");
  ASSERT_EQ(run.code, 0) << run.err;
  ExpectHas(run.out, {"> offline\noffline free claim: not possible\noffline ad claim: 300 minutes, gold ",
                      "> offline-claim free\nclaimed 600 minutes: gold ",
                      "> offline-claim free\nthe free claim is not possible yet\n",
                      "> offline-claim ad\nclaimed 300 minutes: gold ",
                      "offline free claim: not possible\noffline ad claim: not possible\n"
                      "ad views: 10, level 1, hit point rate 1, attack rate 1\n"});
}

TEST_F(StateToolTest, ATrainingACanAndAnExpeditionStartedRunOnAcrossARestartAndFinish) {
  const fs::path dir = Folder("timed");
  // The clock moves only where the script advances it. Training 1 runs 600 s, and 100 s later it
  // has 500 s to go. The can and the expedition start after that, so the can still has its full
  // 1200 s after the restart. The 100000 s at the end are longer than any of the three. Five
  // tickets are added before the dungeon step, so its refusal comes from the uncleared level and
  // not from missing tickets.
  const Outcome run = RunSteps(dir,
                               "training-start 1\nadd 300013 100000\ntraining-start 1\ntraining-start 1\n"
                               "advance 100\ntraining-finish 1\ncan-start 1\ncan-start 1\n"
                               "expedition-start 1 1 2\nadd 300005 5\ndungeon-skip gold 2\nsave\nrestart\n"
                               "training-finish 1\ncan 1\nexpedition-finish 1\nadvance 100000\n"
                               "training-finish 1\ntraining-finish 1\ncan 1\nexpedition-finish 1\nleague-shop\n");
  ASSERT_EQ(run.code, 0) << run.err;
  // The repeated training-finish has to report that nothing runs and leave the level at 1;
  // otherwise one training could be collected twice. The expedition brings 100 items, the full
  // amount that area 1 shows for a new player.
  ExpectHas(run.out, {"> training-start 1\ntraining 1: 1 protein needed\n",
                      "> training-start 1\ntraining 1: level 0, 600 s to go\n> training-start 1\n"
                      "training 1 runs already\n",
                      "> training-finish 1\ntraining 1: 500 s to go\n",
                      "> can-start 1\ncan 1: level 0, uses 1, free 0, 1200 s to go\n> can-start 1\n"
                      "can 1 runs already\n",
                      "> expedition-start 1 1 2\nexpedition 1: under way\n",
                      "> dungeon-skip gold 2\ngold level 1 is not cleared yet\n",
                      // Reread from the saves: the same training, can and expedition run on.
                      "> training-finish 1\ntraining 1: 500 s to go\n> can 1\n"
                      "can 1: level 0, uses 1, free 0, 1200 s to go\n> expedition-finish 1\n"
                      "expedition 1: nothing to bring back yet",
                      "> training-finish 1\ntraining 1: finished, level 1\n> training-finish 1\n"
                      "training 1: not running, level 1\n> can 1\ncan 1: level 0, uses 1, free 0, not running\n"
                      "> expedition-finish 1\nexpedition 1: back with 100 of item 300014; expedition level 2\n",
                      "> league-shop\nleague shop: "});
  // An argument that cannot be read and a dungeon that does not exist are script errors with code
  // 2, unlike the refusals above, which left the run at code 0.
  EXPECT_EQ(RunSteps(dir, "training-start x\n").code, 2);
  EXPECT_EQ(RunSteps(dir, "dungeon-skip lava 1\n").code, 2);
}

// A cleared level, read back from the saves, is skipped with tickets: N tickets are N
// runs at once, the level's reward times N rounded down once; without the tickets
// nothing moves.
TEST_F(StateToolTest, AClearedDungeonLevelIsSkippedWithTicketsForAsManyRunsAfterARestart) {
  const fs::path dir = Folder("skip");
  // Six tickets are exactly enough for runs of 1, 2 and 3, so the last skip finds none and must be
  // refused. The restart before the first skip makes the cleared level come from the saves.
  const Outcome run = RunSteps(dir,
                               "add 300005 6\ndungeon-clear gold\nsave\nrestart\ndungeon-skip gold 1\n"
                               "dungeon-skip gold 2\ndungeon-skip gold 3\ndungeon-skip gold 1\n");
  ASSERT_EQ(run.code, 0) << run.err;
  ExpectHas(run.out, {"> dungeon-clear gold\ngold level 1 won, highest cleared 1\n",
                      "> dungeon-skip gold 1\n1 tickets are not held\n"});
  std::vector<double> granted;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    double count = 0;
    int item = 0, spent = 0;
    // sscanf returns 3 only when the amount, the item and the ticket count were all read, so any
    // other line of the output is passed over.
    if (std::sscanf(line.c_str(), "gold level 1 skipped: %lf of item %d granted, %d tickets spent", &count, &item,
                    &spent) == 3) {
      EXPECT_EQ(item, 300002) << line;
      // The skips are expected in the order 1, 2, 3. Before the amount is stored, the list holds
      // one entry fewer than the tickets this line should have spent.
      EXPECT_EQ(spent, static_cast<int>(granted.size()) + 1) << line;
      granted.push_back(count);
    }
  }
  ASSERT_EQ(granted.size(), 3u) << run.out;
  // A positive amount is needed to give the bounds below a meaning: with 0 for one ticket, 0 for
  // two would pass as well.
  EXPECT_GT(granted[0], 0);
  for (std::size_t n = 2; n <= 3; ++n) {
    // The exact reward of one run is not printed, only its rounded value, so the amount for n
    // tickets can only be bounded. With 10.6 per run, one ticket gives 10 and three give 31 from
    // 31.8, which lies between 3 x 10 = 30 and 3 x 11 = 33.
    EXPECT_GE(granted[n - 1], static_cast<double>(n) * granted[0]) << n << " tickets";
    EXPECT_LT(granted[n - 1], static_cast<double>(n) * (granted[0] + 1)) << n << " tickets";
  }
}

TEST_F(StateToolTest, ResearchAttemptsPayTheirMaterialsAndTheLevelReachedSurvivesARestart) {
  const fs::path dir = Folder("lab");
  // Each early attempt meets the next obstacle in turn: the lab is closed, then the move is not
  // held, then the material is missing. The messages therefore also fix the order in which the
  // conditions are checked.
  const Outcome run = RunSteps(dir,
                               "research 400001\nlab-open\nresearch 400001\ngrant 400001 1\nresearch 400001\n"
                               "add 300014 100\nadd 300002 100000\nresearch 400001\nresearch 400001\n"
                               "research 400001\nsave\nrestart\nresearch 400001\nresearch 400001\n");
  ASSERT_EQ(run.code, 0) << run.err;
  // The results name success or failure for each attempt, so the draws must come out the same on
  // every run of the script. The chance rises from 75% to 77% after the failure and is back at 75%
  // after the success that follows, which the attempt after the restart shows.
  ExpectHas(run.out, {"> research 400001\nthe lab is not open\n",
                      "> research 400001\nspecial move 400001 is not held\n",
                      "> research 400001\nresearch 400001: 10 of item 300014 needed\n",
                      // A failure raises the next chance.
                      "research 400001: success at 75%, level 1\n> research 400001\n"
                      "research 400001: failed at 75%, now 77%\n> research 400001\n"
                      "research 400001: success at 77%, level 2\n",
                      "> research 400001\nresearch 400001: success at 75%, level 3\n> research 400001\n"
                      "research 400001 is at its top level\n"});
  // A number that is no special move is a script error, while the move that was merely not held
  // was an ordinary refusal.
  EXPECT_EQ(RunSteps(dir, "research 1\n").code, 2);
}

TEST_F(StateToolTest, AFirstLoginOfANewWeekRefillsClaimsAndRemembersOnceADay) {
  const fs::path dir = Folder("login");
  const fs::path notices = home_ / "notices.json";
  // The notices are listed out of order and differ in their force flag. All three ids have to be
  // remembered, in ascending order, but only the two with force set open a page.
  std::ofstream(notices) << R"([{"id": 2, "force": true, "full": true, "pr": 2, "path": {"en": "new.html"}},
                                {"id": 1, "force": true, "pr": 1, "path": {"en": "seen.html"}},
                                {"id": 3, "force": false, "pr": 3, "path": {"en": "plain.html"}}])";
  // The same steps are used for both starts, so any difference between the two blocks comes from
  // the state and not from the script.
  const std::string start = "start\nframes 20\nshow\n";
  // The marks make the first login, the week and the reincarnation due by hand, so the test does
  // not have to wait for a change of day. Only the first start may use them up.
  const Outcome run = RunSteps(dir, "set-reincarnation 1\nsave\nmark first-login\nmark weekly\nmark reincarnation\n"
                                    "set-notices " + notices.string() + "\n" + start + "save not\n" + start);
  ASSERT_EQ(run.code, 0) << run.err;
  ExpectHas(run.out, {"3 notices for the next start\n",
                      "> start\nlogin bonus: day 1 received, count 1\nreincarnation gift: 300023 x 10\n"
                      "daily gems: nothing due\nnotice page: ",
                      "new.html (full window)\n",
                      "notices remembered: [1 2 3]\n"});
  // Saved, a second start the same day finds nothing due and changes nothing.
  ExpectHas(run.out, {"> start\nlogin bonus: nothing due\nreincarnation gift: nothing due\ndaily gems: nothing due\n"
                      "notices remembered: [1 2 3]\n"});
  // Counted over the whole run: two pages at the first start and none at the second. A page opened
  // again on the same day would raise the number.
  EXPECT_EQ(Count(run.out, "notice page: "), 2u) << run.out;
  const auto shows = Shows(run.out);
  ASSERT_EQ(shows.size(), 2u) << run.out;
  EXPECT_EQ(shows[0], shows[1]);
  // The marks are off again here, which is what keeps a second start from paying twice. The
  // message marked as an ad stays in the mailbox beside the plain one, since neither has been
  // received yet.
  ExpectHas(shows[0], {"  300005 saved 3 shown 3\n", "  300023 saved 10 shown 10\n", "gems: paid 0, free 30\n",
                       "login bonus: count 1, receivable off, complete off\n",
                       "mailbox: [-1: 300001 x300, -2 (ad): 300001 x1000]\n",
                       "next start: first login off, reincarnation first login off, weekly reset off, reincarnation "
                       "gift off; notices remembered [1 2 3]\n"});
}

TEST_F(StateToolTest, MailReceiveGrantsAMessageAndReceiveAllSkipsTheVideoOne) {
  const fs::path dir = Folder("mail");
  const Outcome run = RunSteps(dir, "mark first-login\nstart\nmail-receive -1\nmail-receive -1\nmail-receive all\n"
                                    "frames 20\nshow\n");
  ASSERT_EQ(run.code, 0) << run.err;
  // The plain message pays 300 gems once. After that "all" finds nothing although the ad message
  // is still there: it leaves that one alone, so its 1000 gems are missing from the total and its
  // entry stays in the list.
  ExpectHas(run.out, {"> mail-receive -1\nreceived 1 messages: 300001 x300\n",
                      "> mail-receive -1\nno message to receive\n", "> mail-receive all\nno message to receive\n",
                      "gems: paid 0, free 300\n", "mailbox: [-2 (ad): 300001 x1000]\n"});
}

TEST_F(StateToolTest, ADeliveredPackMailIsReceivedWithItsContentsGranted) {
  const fs::path dir = Folder("pack");
  const fs::path mails = home_ / "mails.json";
  // Two of shop row 3 (10 gems and a gold ticket each) beside a loose ticket.
  std::ofstream(mails) << R"([{"id": "pack", "expDiff": 86400, "gt": 1700000000, "cr": true,
                               "item": [{"iid": 1000000003, "n": 2}, {"iid": 300005, "n": 1}]}])";
  // A delivered mail arrives only at the next start, so the script restarts before the first show.
  // The second restart comes after the mail was received and checks that it does not return.
  const Outcome run = RunSteps(dir, "deliver-mail " + mails.string() + "\nrestart\nshow\nmail-receive pack\n"
                                    "frames 20\nshow\nsave not\nrestart\nshow\n");
  ASSERT_EQ(run.code, 0) << run.err;
  ExpectHas(run.out, {"> deliver-mail ", "1 mails for the next start\n", "> mail-receive pack\nreceived 1 messages:"});
  const auto shows = Shows(run.out);
  ASSERT_EQ(shows.size(), 3u) << run.out;
  ExpectHas(shows[0], {"mailbox: [pack: "});
  // Two packs give 2 x 10 = 20 gems and two tickets, and the loose ticket makes three. Any other
  // sum would mean that the count of the pack entry was applied wrongly.
  ExpectHas(shows[1], {"mailbox: []\n", "  300005 saved 3 shown 3\n", "gems: paid 0, free 20\n"});
  EXPECT_EQ(shows[1], shows[2]);
}

TEST_F(StateToolTest, AnOfferwallVisitIsCreditedAsAGemMailOnDiskAtOnce) {
  const fs::path dir = Folder("offerwall");
  // No save between the visit and the restart: the mail is written when it is made.
  const Outcome run = RunSteps(dir, "offerwall 40\nofferwall 0\nrestart\nshow\nmail-receive -3\nshow\n");
  ASSERT_EQ(run.code, 0) << run.err;
  // A visit that pays nothing must not create a mail. The balance at the service is back at 0
  // after the paid visit, so the same 40 gems cannot be credited a second time.
  ExpectHas(run.out, {"> offerwall 40\nofferwall paid 40 gems: mail -3\nbalance at the service: 0\n",
                      "> offerwall 0\nofferwall paid nothing\nbalance at the service: 0\n",
                      "> mail-receive -3\nreceived 1 messages: 300001 x40\n"});
  const auto shows = Shows(run.out);
  ASSERT_EQ(shows.size(), 2u) << run.out;
  ExpectHas(shows[0], {"mailbox: [-3: 300001 x40]\n"});
  // The gems are added when the mail is received, not when the offerwall pays, and the mail is
  // gone afterwards.
  ExpectHas(shows[1], {"mailbox: []\n", "gems: paid 0, free 40\n"});
}

// The recipe of the later issues: an account made by the tool, then the title's second
// start, which asks nothing and shows no abnormality, straight into the game.
TEST_F(StateToolTest, AFolderMadeByTheAccountStepPassesTheRealTitleStraightToTheGame) {
  const fs::path dir = Folder("account");
  // The account step comes first and the folder is saved before the tool ends, because the game
  // that runs next finds its account only in that folder.
  const fs::path steps = Script("account\nset-setting BgmVolume 0.5\nsave not\n");
  const fs::path ui = fs::path(ORVANE_SOURCE_DIR) / "tools" / "ui-scripts" / "second-start.txt";
  // Both programs run in one shell script, so they talk to the same server. The raw strings hand
  // "${server[@]}" to bash unchanged, where it expands into the server arguments. The && starts
  // the game only when the tool succeeded, so a failed account step also shows in the final exit
  // code.
  const fs::path script = ScriptWithServer(
      "", Tool() + R"( "${server[@]}" run )" + Quote(dir.string()) + " " + Quote(steps.string()) + " && " +
              Quote(Built("orvane").string()) + " --headless --frames 6000 --data-dir " + Quote(dir.string()) +
              " --ui-script " + Quote(ui.string()) + R"( "${server[@]}")");
  const Outcome o = Run("bash " + Quote(script.string()));
  EXPECT_EQ(o.code, 0) << o.out << o.err;
  // The scenes are checked as one piece, so an extra scene between the splash and the game, such
  // as a stop for a question, would fail the test.
  ExpectHas(o.out, {"> account", " created", "ui script", "scenes run: Splash, GameLoading, ResourceCheck, GameScene"});
  // Runs after the game has ended, so it checks the folder as both programs left it: the ownership
  // stamps still have to match after the game has opened the saves.
  const Outcome check = Run(Quote(Built("savetool").string()) + " check " + Quote(dir.string()));
  ExpectHas(check.out, {"ownership stamps: all 14 match"});
}

// "reincarnate" only asks, as the game's dialog does; "mark reincarnation" applies the
// title's reset: stage 1, the count raised, gems kept, gold gone, the old life recorded.
TEST_F(StateToolTest, AReincarnationIsAskedForThenAppliedByTheTitlesReset) {
  const fs::path dir = Folder("reincarnate");
  // Two cleared stages lead from stage 1 to 3. The restart in this script is not a title visit, so
  // the show after it must still find stage 3 and no reincarnation: the request alone resets
  // nothing.
  const Outcome asked = RunSteps(dir, "add 300001 50\nadd 300002 1000\ngrant 100008 2\nclear-stage\nclear-stage\n"
                                      "reincarnate\nrestart\nshow\n");
  ASSERT_EQ(asked.code, 0) << asked.err;
  ExpectHas(asked.out, {"reincarnation 1 starts at the next title visit\n", "stage: 3\n", "reincarnations: 0\n"});
  // A second program run on the same folder, with a new script written over the first. It has to
  // find the stage, the items and the request in the saves.
  const Outcome applied = RunSteps(dir, "mark reincarnation\nshow\n");
  ASSERT_EQ(applied.code, 0) << applied.err;
  ExpectHas(applied.out, {"reincarnation 1 applied\n", "stage: 1\nhighest stage: 0\nreincarnations: 1\n",
                          "previous life: weapons [100008:2] armour [] moves [] tactics [] treasures [] trainings [] "
                          "items []\n",
                          "gems: paid 0, free 50\n"});
  // The state prints no line for gold once none is held, so the reset is proved by the missing
  // line and not by a line with 0.
  EXPECT_EQ(applied.out.find("  300002 saved"), std::string::npos) << applied.out;
}

}  // namespace
}  // namespace programs_test
