#pragma once
// Driver commands of the platform services: "network on|off|os".
namespace mv {
void RegisterPlatformCommands();
}
