/*
 * Hands role data to the channel's activity, where the method name and the order of the arguments
 * must match, and fills in for a missing device id.
 */
#include "platform/sdk/ChannelAdapters.h"

namespace orvane {

void BindingChannel::bingRole(Text roleName, Text roleLevel, Text serverId, Text customInfo) {
    Call("bingRole", {roleName, roleLevel, serverId, customInfo});
}

void BindingChannel::CheckBingRole(Text roleName, Text roleLevel, Text serverId, Text customInfo) {
    Call("CheckBingRole", {roleName, roleLevel, serverId, customInfo});
}

void DEZUAndSDKHelper::SetCurRoleInfo(Text serverId, Text serverName, Text roleId, Text roleName, Text roleLevel) {
    Call("SetCurRoleInfo", {serverId, serverName, roleId, roleName, roleLevel});
}

std::string DEZUAndSDKHelper::GetDeviceId() {
    const std::string id = Call<std::string>("GetDeviceId");
    // Only an empty answer leads to the inherited id; an exception from the call reaches the
    // caller.
    return id.empty() ? BindingChannel::GetDeviceId() : id;
}

}  // namespace orvane
