#pragma once
// What the title asks of the servers once the player has an account: the mailbox into
// the save, the shop lineup, the season pass and the next season, the invitation count,
// the notices (kept for the game scene in the temporary storage), and the cooperation
// server's login with the linked apps and their missions. The server half of account
// creation runs the same chain; the state tools call it too, so a folder they prepare
// is one the title accepts.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/AwaitExtensions.h"
#include "platform/async/Task.h"
#include "store/records/MailboxRecords.h"

namespace Orvane::Utility {
class MasterDataManager;
}

namespace Orvane::Startup {

// Where the chain reports to its owner; either may be empty.
struct LoginHooks {
  // The game-server login of this visit has succeeded.
  std::function<void()> onLogin;
  // The login chain's server data is in (the gauge's OtherServer part).
  std::function<void()> onOtherServer;
  // Account creation saved the new account's ids and reloaded the user status.
  std::function<void()> onAccountSaved;
  // The game clock's time, saved as the new account's login time (empty: the app
  // root's clock).
  std::function<int64_t()> now;
};

// The keys beside the saved lists that make the two server exchanges safe to repeat.
inline constexpr const char* kTakenMessageIdsKey = "TakenMessageIdList";
inline constexpr const char* kCooperationCreatePendingKey = "CreatePending";

// The mailbox: listed mails are appended to the saved mailbox and their ids noted as
// taken, in one write, before the receipt is sent; a mail whose id is already taken is
// not appended again. The receipt names every listed id; once it is accepted those ids
// are forgotten. Exactly one of the two actions runs (either may be empty).
void MessageReceave(std::function<void()> onComplete, std::function<void(int32_t)> onError);
// The save side of the above, for the tests and tools: the mails to append given the
// list (the taken ids noted, those no longer listed dropped), and the ids forgotten
// after an accepted receipt.
std::vector<Data::Network::MessageData> TakeListedMessages(const std::vector<Data::Network::MessageData>& listed);
void ForgetTakenMessages(const std::vector<std::string>& acknowledged);
std::vector<std::string> TakenMessageIds();

// The chain after a game-server login: mailbox and shop, pass and next season,
// invitation count and notices, each pair in flight together, stored under their keys.
Utility::AwaitTask<> OnLoginTask(LoginHooks hooks);

// The cooperation login. A first visit makes the password once and saves it with a
// pending mark before the create; while the mark stands the create is sent again with
// that same password; a created account clears it.
Utility::AwaitTask<> LoginCooperation();
bool IsCooperationCreatePending();

// The default name's number for a user id: the app-wide generator seeded with the id,
// in [10001, 99999).
int32_t DefaultNameNumber(const std::string& userId);
std::string DefaultUserName(const std::string& userId);
// The name the server account is created with.
inline constexpr const char* kCreateUserName = "Player";

// Account creation from the server account on (or, with a saved user id, from the
// login on): ids and password saved, the starting weapon and armour, the first-login
// flag and the ownership stamps; login; the default name and the favourite character;
// the login chain; the cooperation login; the creation-complete flag last.
// (true, 0) on success, else (false, code).
platform::async::Task<std::pair<bool, int32_t>> CreateAccount(const Utility::MasterDataManager& master,
                                                             LoginHooks hooks);

}  // namespace Orvane::Startup
