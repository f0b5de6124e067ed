/*
 * Decides from the web site's answer whether a newer version exists and whether the running one is
 * still listed.
 */
#include "settings/VersionAnswer.h"

#include "platform/TextConversion.h"

TVersionAnswer EvaluateVersionAnswer(std::string_view body, const std::string& currentVersion) {
    const std::string answer = platform::ConvertText(body, platform::LocaleCharset(), "UTF-8");
    TVersionAnswer result;
    // Containment without regard to letter case.
    result.ForceClose =
        platform::FoldCase(answer).find(platform::FoldCase(currentVersion)) == std::string::npos;
    // Example: "1.0,1.1" with current "1.0" gives NewVersion "1.1", an update, no forced close.
    const size_t comma = answer.rfind(',');
    result.NewVersion = comma == std::string::npos ? answer : answer.substr(comma + 1);
    result.UpdateAvailable = result.NewVersion != currentVersion;
    return result;
}
