#pragma once
// calltool ad VIDEO, calltool consent and calltool offerwall: the rewarded-video, consent
// and offerwall flows headless, through the app root's own services and the SDK
// stand-ins, on the stand-ins' state files in a data folder.
#include <string>

namespace calltool {

struct AdFlow {
  std::string command;  // ad | consent | offerwall
  std::string video;    // ad: the use of the video (SpeedUp, Message, ...)
  std::string dataDir;
};

// Exit status 0 when the flow ran to its end (whatever its outcome); 2 for an unknown
// video name.
int RunAdFlow(const AdFlow& flow);

}  // namespace calltool
