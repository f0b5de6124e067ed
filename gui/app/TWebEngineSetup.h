// What the embedded browser (Qt WebEngine) needs before the QApplication exists.
#pragma once

class TWebEngineSetup {
public:
    // Shares OpenGL contexts (WebEngine asks for it) when the splash screen may show: the
    // application then makes an OpenGL context at its start, which on a machine without a
    // GPU loads a software renderer of some 50 MB, for nothing when no browser shows.
    // Switches Chromium's sandbox off only when running as root, where it cannot start;
    // and, on the offscreen platform (tests, screenshots), switches the GPU off.
    static void BeforeApplication(bool splashMayShow = true);
};
