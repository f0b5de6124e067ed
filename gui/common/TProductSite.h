// The address of the product web site that the window program uses: the one set when
// the program was built, or the http/https address in the environment variable
// LORVANE_PRODUCT_WEB_SITE when that holds one (tests point it at a local server).
#pragma once

#include <QString>
#include <string_view>

class TProductSite {
public:
    static constexpr const char* EnvironmentVariable = "LORVANE_PRODUCT_WEB_SITE";

    // Scheme and host (and port), no trailing slash.
    static QString Address();
    // Address() followed by path.
    static QString At(std::string_view path);
    // The override's value when it is an absolute http or https address with a host,
    // without trailing slashes; empty otherwise.
    static QString Override(const QString& value);
};
