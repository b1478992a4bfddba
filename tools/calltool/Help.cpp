#include "Help.h"

#include <map>

namespace calltool {

std::string SubcommandFooter(const std::string& name) {
  static const std::map<std::string, std::string> footers = {
      {"send",
       "Sends one request through the game's request layer in a headless engine and prints the reply's status,\n"
       "code and payload, the exception with its code (exit 1), or the dialog that leads back to Splash.\n"
       "--server is the root address (\"/prod\", \"/prod-v3\" and the identity paths below it); without it a\n"
       "loopback server is started for the call (playing --faults FILE when given), and a login or id token is\n"
       "issued for --jwt and --auth-token. JSON is the body (for GET, the query).\n"
       "Example: calltool send GET /time"},
      {"app",
       "Logs in first where the operation needs a login token (a started server makes the account).\n"
       "Login tokens are never printed. Example: calltool app appdata"},
      {"user",
       "create makes the account as the title's first start does (starting gear, stamps, default name, login\n"
       "chain, cooperation account) and stores it in DIR, then gives it --name when one is set; the others\n"
       "log in with them (or --user and --password). upload sends the cloud copy, download restores it into\n"
       "DIR, transfer prints a transfer id and with --user ID --transfer-id TID moves that account into DIR.\n"
       "Example, against one running gameserver (--server URL): user create and user upload on one folder,\n"
       "then user transfer and user download on a fresh one restore the same save (savetool dump shows it)."},
      {"debug", "The debug save server's slots and backups; the server answers only with secrets.debug_api_key set."},
      {"buy",
       "The whole store purchase of TYPE (default ShopGem600) headless: the store stand-in takes the payment\n"
       "(setting sdk.store.outcome: approve, cancel, decline, defer, fail:REASON), the receipt goes to the\n"
       "server, the order is confirmed and the shop grants into the save files of DIR. Each run first settles\n"
       "what an interrupted run left; 'settle' does only that. Unconfirmed orders stay in store_orders.json,\n"
       "accepted ones in purchases.ledger, both in DIR."},
      {"receipt", "ARGS: PRODUCT. A signed receipt checked twice: accepted, then answered 40025."},
      {"invite", "ARGS: CODE to enter an invitation code, or count for the players invited."},
      {"ranking", "ARGS: class | league [CLASS] | ranking [CLASS] | own | entry [CLASS] | update [CLASS] |\n"
                  "refresh [CLASS] | maintenance. Runs after a login."},
      {"coop", "ARGS: login | apps | list | missions | create NAME | rename NAME | link APP USER | accept APP USER |\n"
               "reject APP USER | release APP USER | name APP USER | clear TYPE ID DEADLINE | reward APP.\n"
               "Logs in at both servers. Example: calltool coop link 802 sister-802\n"
               "--app ID acts as the --user account of the sister app ID (one of the server's\n"
               "gameserver.sister_apps), never a game-server account: create NAME makes that app's account (with\n"
               "the API key alone, then logs in), the others log in at the cooperation server only. Its link\n"
               "requests name that app as the applicant and the missions it clears are that app's. Against a\n"
               "running server (--server URL), a player's cooperation road:\n"
               "  calltool coop --app 201 --user 222333444 --password pw create Kin\n"
               "  calltool coop --app 201 --user 222333444 --password pw link 801 PLAYER_ID\n"
               "  calltool coop --app 201 --user 222333444 --password pw clear 12 3 4102444800"},
      {"link",
       "Logs in, opens the identity server's sign-in page in the following browser (setting os.browser =\n"
       "follow), takes the \"mellowfinch://oauth2\" link it redirects to as a deep link, exchanges the code and\n"
       "links the account, then prints every link of the account."},
      {"ad",
       "Runs headless through the app root's services and the SDK stand-ins (no server) and prints the outcome,\n"
       "the dialogs, the tracked events, the log, and the volumes and time scale before, during and after.\n"
       "The stand-ins answer from the settings sdk.ads.* and keep their state in DIR/sdk/."},
      {"consent", "As ad, with the settings sdk.consent.* (state: DIR/sdk/consent.json)."},
      {"offerwall", "As ad, with the settings sdk.offerwall.* (state: DIR/sdk/offerwall.json)."},
  };
  const auto it = footers.find(name);
  return it == footers.end() ? std::string() : it->second;
}

}  // namespace calltool
