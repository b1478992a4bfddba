#pragma once
// Lets the UI builder (ui::Node::AddRig) make rig graphics by asset key, reading the rig
// data through the asset loader at once.
namespace platform::rig {

void InstallRigBuilder();

}  // namespace platform::rig
