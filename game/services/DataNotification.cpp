/*
 * Builds the built-in reminder titles and texts for two kinds of notification, as a fresh copy on
 * each call that the caller may change freely.
 */
#include "game/services/DataNotification.h"

namespace moonvale {

DataNotification DataNotification::Default() {
    DataNotification d;
    // The two inner lists fill ListTitles and ListContents by position, so swapping them would
    // still compile but exchange titles and texts.
    d.DictDataNoti[TypeNoti::Spin] = {
        {"The village needs you!", "A new night falls on Moonvale", "Your free spin is ready", "Someone is hiding a secret"},
        {"The werewolf struck again. Come back and find out who it is!",
         "New suspects are waiting in the square. Can you spot the culprit?",
         "Spin the lucky wheel for coins and new looks.",
         "A clue was left behind last night. Tap to investigate."}};
    d.DictDataNoti[TypeNoti::Open_App] = {
        {"Detective, are you there?", "The case is still open", "Moonvale misses you", "A mystery awaits"},
        {"The villagers are waiting for your verdict.",
         "Your next case is ready. Who is the werewolf this time?",
         "Collect your gift and crack a new case today.",
         "Strange footprints were found near the well. Come and look!"}};
    return d;
}

}  // namespace moonvale
