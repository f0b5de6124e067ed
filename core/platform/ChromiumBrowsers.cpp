// The Chromium-family browsers whose own Flash kept stores, one row each, for both systems.
#include "platform/ProgramFolders.h"

namespace platform {

const std::vector<ChromiumBrowser>& ChromiumBrowsers() {
    // Linux: below the configuration folder; Windows: below the local application data, or
    // the roaming one where marked. Empty: the browser does not exist on that system.
    static const std::vector<ChromiumBrowser> Browsers = {
        {"Chrome", "google-chrome", "Google\\Chrome\\User Data", false, ProfileRule::Profiles,
         "com.google.Chrome"},
        {"Chrome Beta", "google-chrome-beta", "Google\\Chrome Beta\\User Data"},
        {"Chrome Dev", "google-chrome-unstable", "Google\\Chrome Dev\\User Data", false,
         ProfileRule::Profiles, "com.google.ChromeDev"},
        {"Chrome Canary", "google-chrome-canary", "Google\\Chrome SxS\\User Data"},
        {"Chromium", "chromium", "Chromium\\User Data", false, ProfileRule::Profiles,
         "org.chromium.Chromium"},
        {"Brave", "BraveSoftware/Brave-Browser", "BraveSoftware\\Brave-Browser\\User Data", false,
         ProfileRule::Profiles, "com.brave.Browser"},
        {"Brave Beta", "BraveSoftware/Brave-Browser-Beta",
         "BraveSoftware\\Brave-Browser-Beta\\User Data"},
        {"Brave Nightly", "BraveSoftware/Brave-Browser-Nightly",
         "BraveSoftware\\Brave-Browser-Nightly\\User Data"},
        {"Vivaldi", "vivaldi", "Vivaldi\\User Data", false, ProfileRule::Profiles,
         "com.vivaldi.Vivaldi"},
        {"Vivaldi Snapshot", "vivaldi-snapshot", ""},
        {"Opera", "opera", "Opera Software\\Opera Stable", true, ProfileRule::ItsOwnProfile,
         "com.opera.Opera"},
        {"Opera GX", "", "Opera Software\\Opera GX Stable", true, ProfileRule::ItsOwnProfile},
        {"Edge", "microsoft-edge", "Microsoft\\Edge\\User Data", false, ProfileRule::Profiles,
         "com.microsoft.Edge"},
        {"Edge Beta", "microsoft-edge-beta", "Microsoft\\Edge Beta\\User Data"},
        {"Edge Dev", "microsoft-edge-dev", "Microsoft\\Edge Dev\\User Data"},
        {"Edge Canary", "", "Microsoft\\Edge SxS\\User Data"},
        {"Yandex", "yandex-browser", "Yandex\\YandexBrowser\\User Data", false,
         ProfileRule::Profiles, "ru.yandex.Browser"},
    };
    return Browsers;
}

}  // namespace platform
