#include "game/progress/SaveFailedNotice.h"

#include "engine/core/MainThread.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ui/PopupDialogCanvas.h"

namespace moonvale {

std::string SaveFailedMessage(const std::string& reason) {
    return "Your progress could not be saved. (" + reason + ")";
}

void ShowSaveFailuresToThePlayer() {
    mv::PlayerPrefs::SetSaveFailedHandler([](const std::string& reason) {
        // A save may be refused in the middle of a frame or a scene build: the popup
        // comes up at the start of the next frame, over whatever screen is showing.
        mv::MainThread::Post([message = SaveFailedMessage(reason)] {
            if (PopupDialogCanvas* popup = PopupDialogCanvas::Instance()) popup->Show(message);
        });
    });
}

}  // namespace moonvale
