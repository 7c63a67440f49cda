#pragma once
// The built-in player's script commands: autoplay N, autoplay-choose ...,
// autoplay-to NAME [SECONDS].
namespace moonvale {
void RegisterAutoplayCommands();
}
