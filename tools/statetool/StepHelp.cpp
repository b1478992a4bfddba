/*
 * Supplies the help for the script language as one block of text, grouped by subject. Nothing here
 * parses or runs a step, so the compiler cannot notice when the text and a step's behaviour drift
 * apart. Whoever changes a step's words, ranges or refusals has to change its entry as well. For
 * example, the entry "dungeon-skip KIND N" promises two arguments, and DungeonSkip in
 * TimedSteps.cpp accepts exactly three words, the step's name included.
 */
#include "StepHelp.h"

namespace statetool {

// One entry a step; a new step adds its line here.
std::string StepLanguageHelp() {
  // The raw literal prints spaces and line breaks just as typed, so a stray indent shows up in the
  // help. Descriptions start after 32 characters: "account" has 2 spaces before it and 23 behind
  // it. Longer entries, such as set-mission, push theirs to the right. The text ends at the first
  // closing parenthesis followed directly by a double quote, so no entry may contain that pair.
  // There is no line break after the last entry, so a caller that wants one adds it. Capitals
  // stand for values, brackets for optional words and bars for alternatives.
  return R"(SCRIPT holds one step a line, run under a manual clock on DIR; '#' starts a comment.
Uploads go to an offline transport that prints them. The steps marked (server) need --server URL.

Account
  account                       create the player on the game server (server.api_url and the cooperation server)
                                as the title's first start does: ids, password, starting gear, stamps, name, login
                                chain, cooperation account, creation-complete flag; first in a script, once a folder
Items and settings
  add ID COUNT [paid]           add an inventory item (paid: as bought gems)
  grant ID COUNT [real|game]    any item through the item-grant router: both amounts, the saved or the shown one
  use ID COUNT                  spend an item
  set-setting NAME VALUE        a user-status setter by its property: UserName, FavoriteCharacterId, IsSpeedUp,
                                IsShakeScreen, IsHighSpeedLevelUp, IsAutoEnergyConservation, IsGemProvidedDaily,
                                IsPossibleXFollowReward, BgmVolume, BattleSeVolume, UISeVolume, SelectBgm,
                                FriendInvitationRewardCount, SnsGameShareStatus, AccountLinkRewardStatus
Hero, weapons and armour
  hero-levelup TYPE N           buy up to N levels of a hero stat (Attack ... GuardianAttack) as the hero screen does
  levelup ID                    a weapon, armour, special move or tactic, its surplus exchanged
  alllevelup KIND               every item of a kind (weapon, armor, special-move, tactics)
  equip ID                      equip a weapon or armour
  itempoint-levelup KIND        one assault, heart, smash or strategy level (weapon, armor, special-move, tactics)
Special moves, tactics and treasures
  equip-sm ID SLOT              a special move into a slot (-1: the lowest empty one)
  unequip-sm ID                 a special move out of its slot
  swap-sm A B                   trade the special moves of two slots
  equip-tactic ID SLOT          a tactic into a slot (-1: the lowest empty one)
  collection-levelup ID         one level of a collection
  treasure-open ID              release a hidden treasure, paying in fragments
  treasure-levelup ID           one level of a hidden treasure, paying in fragments
  treasure-limitbreak ID        break a hidden treasure's limit at its maximum level
  treasure-equip ID             equip a hidden treasure (one a group)
  collector-levelup             one collector level
  box-drop STAGE                print and add the sacred boxes a first clear of STAGE gives
  box-open                      open every sacred box
Comrades, costumes and guardians
  comrade-open N                open comrade N, spending its opening gold
  comrade-levelup N COUNT       up to COUNT levels, each paid in matatabi while held
  comrade-evolve N K            the evolution battle K won
  knowledge N INDEX             knowledge INDEX into a free slot of comrade N
  bond-levelup ID               one level of an active bond node while the points cover it
  wear ID TYPE                  a costume for type 0 hero, 1-12 a comrade, 99 every unit its set dresses
  reset-costumes                every unit back to its default costume
  fashion-levelup               one fashion level
  costume-open                  the saved costume open flag set, read at the next restart
  set-mission TYPE TOKEN END REWARD  a costume mission handed to the next restart
  mission-reward                the boutique's claim of the reward set
  guardian-levelup ID           one level of an owned guardian below its cap, its orbs spent
  guardian-slot ID INDEX        open a sub slot
  place ID KEY                  place a guardian (0 the main position; a closed key takes the lowest free one)
  unplace ID                    take a guardian off
  swap-guardian A B             swap two placed guardians
  spirit-levelup                one spirit level
Battle, missions and quests
  kill N                        N enemies leave the battle
  clear-stage                   the current stage won
  mission-next                  a complete main mission's reward granted for free, then the next mission
  tutorial-complete TYPE        a tutorial by its number marked complete
  tutorial-complete all         every tutorial that takes the screen marked complete
  tutorial-reset TYPE           ... or reset
  quest-claim ID [pass]         a daily, repeat or beginner quest claimed (then a pass quest; pass: only those)
  pass-quests                   the day's pass quests drawn again, as the first login does
Shop, pass and summons
  purchase TYPE                 a store purchase of shop group TYPE the server confirmed, granted as paid
  buy TYPE [yes|no]...          the purchase gate; each question about a capped item takes the next answer
  ad                            a rewarded video played to its end
  set-season ID TOKEN END [NEXT]  a season record (and the next one's start) for the next restart
  rankup                        one pass rank, when the saved and shown points both reach it
  pass-claim RANK [premium]     a rank's free or premium reward granted and recorded
  draw POOL N                   N draws at summon pool 1 to 4
Mail, notices and start-up
  mark first-login|weekly|reincarnation  the mark a login leaves for a new day or week, or the title's reset applied
  reincarnate                   a reincarnation started, as its dialog does: the title's next visit applies it
  deliver-mail FILE             a JSON array of server mails appended to the mailbox, read at the next start
  mail-receive ID|all           a mail, or all receive-all takes, granted as the mailbox screen does
  offerwall REWARD              a scripted offerwall visit earning REWARD, credited as a gem mail
  set-notices FILE              a JSON array of server notices for the next start
  start                         a game-scene start: resets when marked, login bonus, gifts, daily gems, notices
  set-reincarnation N           the saved reincarnation count, read at the next restart
  offline                       print the offline rewards claimable now
  offline-claim free|ad         claim them, free or after an ad
Timed content and the league
  training-start ID             start training ID, paying its protein
  training-finish ID            level training ID up if its time is over (else print the rest)
  can-start TYPE                start can boost TYPE (1 attack, 2 cool time, 3 gold and matatabi)
  can TYPE                      print can boost TYPE: level, uses and the time left
  expedition-start ID A B       send comrades A and B on expedition ID
  expedition-finish ID          bring expedition ID's load home once it can be taken, granting it
  expedition-total N            raise the expedition total to N, as collections do (the areas it reaches open)
  dungeon-clear KIND            the selected level of dungeon KIND won, as its battle's end records it
  dungeon-skip KIND N           skip the selected, cleared level of dungeon KIND with N tickets
  lab-open                      open the research lab, as its release does
  research ID                   one research attempt on special move ID, paying its materials
  league-shop                   draw the league shop's lineup again and print it
League and cross-app missions
  league                        print the saved league record: class, entry, the last term, the change shown
  league-class-update           (server) the league and the own record fetched, then the class moved once a term
                                ended, as the league screen does; printed, saved at once
  coop-login                    (server) the title's cooperation login (the account made on a first visit), its
                                link and mission lists handed to a restarted state (saved first, no upload),
                                which reports this game's cleared missions; first of the coop steps in a run
  coop-report                   (server) report this game's cleared missions not reported yet
  coop-link APP USER            (server) apply for a link with USER of sister app APP, as the link dialog does
  coop-claim APP                (server) claim every claimable mission of app APP and grant the rewards of those
                                the server marked received, as the mission dialog does
  coop-missions                 print the links, the missions of the linked apps and the reported missions
Time and files
  advance SECONDS               move the clock on
  frames N                      N frames of 1/60 s (the combat point follows a quarter second after a change)
  save [not|normal|force]       write the save files
  restart                       read the save files again, as a new process does
  show                          print the state, as `statetool show` does)";
}

}  // namespace statetool
