// What the embedded browser (Qt WebEngine) needs before the QApplication exists.
#pragma once

class TWebEngineSetup {
public:
    // Shares OpenGL contexts (WebEngine asks for it); switches Chromium's sandbox off
    // only when running as root, where it cannot start; and, on the offscreen platform
    // (tests, screenshots), switches the GPU off.
    static void BeforeApplication();
};
