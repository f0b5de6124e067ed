#include "store/FlashStores.h"

#include "platform/Platform.h"

namespace {

std::string SettingsStoreBelow(const std::string& flashPlayerFolder) {
    const char sep = platform::PathSeparator;
    return flashPlayerFolder + sep + "macromedia.com" + sep + "support" + sep + "flashplayer" +
           sep + "sys";
}

}  // namespace

std::string SharedObjectStoreRoot() {
    return platform::FlashPlayerFolder() + platform::PathSeparator + "#SharedObjects";
}

std::string SettingsStoreRoot() {
    return SettingsStoreBelow(platform::FlashPlayerFolder());
}

std::string ViewSettingsStoreFolder() {
    return SettingsStoreBelow(platform::ViewFlashPlayerFolder());
}

std::vector<std::string> StoreRoots() {
    return {SharedObjectStoreRoot(), SettingsStoreRoot()};
}

std::vector<TFlashStore> DefaultStores() {
    return {{SharedObjectStoreRoot(), SharedObjectStoreLevel, "Flash Player"},
            {SettingsStoreRoot(), SettingsStoreLevel, "Flash Player"}};
}

bool StoreRootUsable(const std::string& root) {
    return !platform::LinkBelow(platform::GetSpecialFolderPath(platform::CSIDL_APPDATA), root) &&
           platform::KindOfPath(root) == platform::PathKind::Folder;
}
