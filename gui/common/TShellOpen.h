// The platform's "open": web addresses in the user's browser, folders in the file
// manager, through Qt's desktop services (never a shell command line).
#pragma once

#include <QString>
#include <string_view>

class TShellOpen {
public:
    // Opens an absolute web address; the result is not examined.
    static void Address(const QString& address);
    // Opens a folder, given as the file system's own bytes.
    static void Folder(std::string_view path);
    // The address made of a site's address and a path on it.
    static QString SiteAddress(std::string_view site, std::string_view path = {});
};
