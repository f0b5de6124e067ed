// The product web site's version answer: any answer is evaluated without harm and the
// evaluation agrees with itself. The input is the answer, or answer NUL running version.
#include <clocale>
#include <string>

#include "platform/Utf8.h"
#include "settings/SiteAddresses.h"
#include "settings/VersionAnswer.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

bool ValidUtf8(std::string_view text) {
    char32_t code;
    for (size_t pos = 0, length; pos < text.size(); pos += length)
        if ((length = platform::DecodeUtf8(text, pos, code)) == 0) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A UTF-8 locale, as the program has in a usual session: the answer is used as it is.
    std::setlocale(LC_ALL, "C.UTF-8");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view body = FuzzBytes(data, size);
    std::string current(ProgramVersion);
    if (const size_t nul = body.rfind('\0'); nul != std::string_view::npos) {
        current = body.substr(nul + 1);
        body = body.substr(0, nul);
    }

    const TVersionAnswer answer = EvaluateVersionAnswer(body, current);
    FuzzCheck(answer.NewVersion.find(',') == std::string::npos, "the new version has no comma");
    FuzzCheck(body.ends_with(answer.NewVersion), "the new version ends the answer");
    FuzzCheck(answer.UpdateAvailable == (answer.NewVersion != current),
              "an update is offered exactly when the versions differ");
    // Letter case is folded character by character: a running version that is not valid
    // UTF-8 (never so, it is the program's own) can stop matching bytes that it equals.
    if (body.find(current) != std::string_view::npos && ValidUtf8(current))
        FuzzCheck(!answer.ForceClose, "an answer that lists the running version keeps it");

    if (current.find(',') == std::string::npos) {
        const TVersionAnswer listed =
            EvaluateVersionAnswer(std::string(body) + "," + current, current);
        FuzzCheck(!listed.UpdateAvailable && !listed.ForceClose,
                  "an answer ending with the running version asks for nothing");
    }
    return 0;
}
