#ifdef __EMSCRIPTEN__
#include "app/WebMain.h"

#include "app/GameSession.h"
#include "engine/app/BrowserPage.h"

void RunInBrowser(std::unique_ptr<GameSession> session) {
    engine::BrowserPage::WatchVisibility();
    // Owned by the loop from here: main's stack frame is gone once the browser takes over.
    GameSession* running = session.release();
    running->Begin();
    engine::BrowserPage::RunFrames([running] { return running->Frame(); },
                                   [running] {
                                       running->End();
                                       delete running;
                                   });
}
#endif
